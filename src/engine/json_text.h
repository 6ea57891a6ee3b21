#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The one way the app reads JSON it did not build in this run: files, replies, remote values,
// stored texts. A text nested deeper than MaxDepth is refused before it is parsed, as an
// unreadable one is: code that walks or prints a document recurses once per level, so a deep
// enough one would end the process. No document the app reads comes near the limit.
class JsonText {
public:
  static constexpr int MaxDepth = 64;

  // Throws nlohmann::json::parse_error for an unreadable or too deeply nested text.
  static nlohmann::json Parse(std::string_view text);
  // Keeps the members of each object in the order the text lists them.
  static nlohmann::ordered_json ParseOrdered(std::string_view text);
  // A discarded value (is_discarded()) where Parse would throw.
  static nlohmann::json TryParse(std::string_view text);
  static nlohmann::ordered_json TryParseOrdered(std::string_view text);

  // Whether arrays and objects, counted outside strings, nest deeper than depth.
  static bool NestsDeeperThan(std::string_view text, int depth);
};

}  // namespace engine
