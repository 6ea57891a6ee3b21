#pragma once

#include <optional>
#include <string>

#include "services/web/api_request.h"

// The web account's e-mail and password. Stored, never sent; never written to a log.
class LoginCredentials : public APIRequest {
public:
  std::string username;
  std::string password;
  bool isFacebook = false;
  bool isApple = false;
  std::string socialId;

  bool IsValid() const { return !username.empty() && (!password.empty() || isFacebook || isApple); }

  std::string SerializeToJSON() const;
  // Nullopt for a text that is not a credentials object.
  static std::optional<LoginCredentials> Build(const std::string& json);
};
