/*
 * Writes the credentials as one JSON object and reads them back under the same five keys, so Build
 * restores what SerializeToJSON wrote.
 */
#include "services/web/login_credentials.h"
#include "engine/json_text.h"

#include <nlohmann/json.hpp>

std::string LoginCredentials::SerializeToJSON() const {
  nlohmann::ordered_json json;
  json["username"] = username;
  json["password"] = password;
  json["isFacebook"] = isFacebook;
  json["isApple"] = isApple;
  json["socialId"] = socialId;
  return json.dump();
}

std::optional<LoginCredentials> LoginCredentials::Build(const std::string& text) {
  // Empty text yields blank credentials, for which IsValid is false, not none.
  if (text.empty()) return LoginCredentials{};
  const auto json = engine::JsonText::TryParse(text);
  if (!json.is_object()) return std::nullopt;
  try {
    LoginCredentials credentials;
    // A missing key takes its default, but a value of another type, such as a number for username,
    // throws and the whole text gives none.
    credentials.username = json.value("username", std::string{});
    credentials.password = json.value("password", std::string{});
    credentials.isFacebook = json.value("isFacebook", false);
    credentials.isApple = json.value("isApple", false);
    credentials.socialId = json.value("socialId", std::string{});
    return credentials;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}
