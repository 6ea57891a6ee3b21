/*
 * Turns numbers, or text holding a number, into grouped display text. The numeric overloads differ
 * only in how many decimals they ask of engine::Format. The text overload first runs one of two
 * strict parsers, which accept the whole trimmed text or nothing, and then passes the result, or
 * zero, to the matching numeric overload.
 */
#include "shell/number_extensions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/formats.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Leading sign and surrounding white space only.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a leading "-" but no "+", so the plus is removed by hand. Without the check
  // for a following "-", "+-5" would then be read as -5.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value past 32 bits sets ec, and an end short of the text means leftover characters: "12.5"
  // stops at the point and "1,234" at the comma, so neither parses.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A sign, digits with "," group separators, a "." fraction and an exponent, as the en-US
// culture reads a double.
std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  // Collects the number without its commas, since strtod would stop at the first one: "1,234.5"
  // becomes "1234.5".
  std::string plain;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
  bool digits = false;
  // A comma counts only after a digit, so ",5" fails. Group sizes are not checked: "1,2" reads as
  // 12.
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits)); ++i) {
    if (text[i] == ',') continue;
    plain.push_back(text[i]);
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    plain.push_back(text[i++]);
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      plain.push_back(text[i]);
      digits = true;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" parse, a lone "." or sign does
  // not.
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain.push_back(text[i++]);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    for (; i < text.size() && IsDigit(text[i]); ++i) plain.push_back(text[i]);
  }
  // Anything left over refuses the whole text: "1.2.3" stops at its second point.
  if (i != text.size()) return std::nullopt;
  const double value = std::strtod(plain.c_str(), nullptr);
  // strtod reports overflow as infinity, so "1e999" counts as unparsable.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string NumberExtensions::ToCommaSeparated(std::int32_t number) {
  return engine::Format::Number(number);
}

std::string NumberExtensions::ToCommaSeparated(std::int64_t number) {
  return engine::Format::Number(number);
}

std::string NumberExtensions::ToCommaSeparated(double number) {
  return engine::Format::Number(number, 2);
}

std::string NumberExtensions::ToCommaSeparated(float number, bool isDecimal) {
  return engine::Format::Number(number, isDecimal ? 2 : 0);
}

std::string NumberExtensions::ToCommaSeparated(const std::string& number, bool isDecimal) {
  if (isDecimal) return ToCommaSeparated(ParseDouble(number).value_or(0.0));
  return ToCommaSeparated(ParseInt(number).value_or(0));
}
