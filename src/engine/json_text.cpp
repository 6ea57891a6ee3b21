/*
 * Measures nesting in a flat scan before the text goes to the recursive-free check's successor,
 * the nlohmann parser. The scan uses a counter rather than recursion, so deep input costs no
 * stack. The throwing and the discarding readers share it and differ only in how they report a
 * refusal.
 */
#include "engine/json_text.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The byte at which nesting first passes MaxDepth, or none.
std::optional<std::size_t> TooDeepAt(std::string_view text, int depth) {
  int open = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++at;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // For "[[[" and depth 2 the third bracket makes 3, and its index 2 is returned.
      if (++open > depth) return at;
    } else if ((c == ']' || c == '}') && open > 0) {
      // Bracket kinds are not matched here; that is left to the parser. A stray closer cannot push
      // the count below zero and so hide later levels.
      --open;
    }
  }
  return std::nullopt;
}

template <typename Json>
Json ParseGuarded(std::string_view text) {
  // 101 is the library's own id for a syntax error, and its byte positions count from 1, hence the
  // + 1.
  if (const auto at = TooDeepAt(text, JsonText::MaxDepth))
    throw nlohmann::json::parse_error::create(
        101, *at + 1, "nested deeper than " + std::to_string(JsonText::MaxDepth) + " levels", nullptr);
  return Json::parse(text);
}

template <typename Json>
Json TryParseGuarded(std::string_view text) {
  if (TooDeepAt(text, JsonText::MaxDepth)) return Json(nlohmann::detail::value_t::discarded);
  // No callback, and false turns exceptions off, so a syntax error gives a discarded value too.
  return Json::parse(text, nullptr, false);
}

}  // namespace

nlohmann::json JsonText::Parse(std::string_view text) { return ParseGuarded<nlohmann::json>(text); }

nlohmann::ordered_json JsonText::ParseOrdered(std::string_view text) {
  return ParseGuarded<nlohmann::ordered_json>(text);
}

nlohmann::json JsonText::TryParse(std::string_view text) { return TryParseGuarded<nlohmann::json>(text); }

nlohmann::ordered_json JsonText::TryParseOrdered(std::string_view text) {
  return TryParseGuarded<nlohmann::ordered_json>(text);
}

bool JsonText::NestsDeeperThan(std::string_view text, int depth) { return TooDeepAt(text, depth).has_value(); }

}  // namespace engine
