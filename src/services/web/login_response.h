#pragma once

#include <string>

#include "services/web/user_details_response.h"

// The single sign-on's reply: the account's record, a new login token and the login stamp.
struct LoginResponse : UserDetailsResponse {
  static constexpr const char* TypeName = "LoginResponse";
  // The reply carries the login token, so an unreadable one is never logged.
  static constexpr bool LogTextWhenUnreadable = false;
  std::string msg;
  std::string token;
  int loginStamp = 0;
  std::string usernote;
  // Set by the coordinator, never read from the wire: the player declined the account merge.
  bool mergeDeclined = false;

  // The log form; the token is never part of it.
  std::string ToString() const {
    return std::string("Success: ") + (success ? "True" : "False") + "\nMsg: " + msg + "\nKWID: " +
           std::to_string(kwid) + "\nLoginStamp: " + std::to_string(loginStamp);
  }
};

inline void ReadJson(const nlohmann::json& json, LoginResponse& reply) {
  ReadJson(json, static_cast<UserDetailsResponse&>(reply));
  web_json::Read(json, "msg", reply.msg);
  web_json::Read(json, "token", reply.token);
  web_json::Read(json, "loginStamp", reply.loginStamp);
  web_json::Read(json, "usernote", reply.usernote);
}
