#pragma once

#include <optional>
#include <string>

namespace engine {

// Standard alphabet, padded with "=".
std::string ToBase64(const std::string& bytes);
// Nullopt for text that is not padded standard Base64.
std::optional<std::string> FromBase64(const std::string& text);
// The URL-safe alphabet ("-", "_"), padding optional, as signed tokens carry it.
std::optional<std::string> FromBase64Url(std::string text);

}  // namespace engine
