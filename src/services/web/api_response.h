#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "shell/log_manager.h"
#include "engine/json_text.h"

// Base of every reply record of the web service: set when there was no usable reply.
struct APIResponse {
  bool requestFailed = false;

  // The reply text as a record: "FAIL", an empty text or one that does not read as the record
  // gives a record with requestFailed set and every other field at zero. A key not given keeps
  // its field at zero; other keys are ignored. Each record type has a ReadJson overload.
  // logUnreadable false leaves the log line of an unreadable text to the caller.
  template <typename Reply>
  static Reply Build(const std::string& text, bool logUnreadable = true);
};

struct SuccessValidationResponse : APIResponse {
  static constexpr const char* TypeName = "SuccessValidationResponse";
  // Replies that can carry a secret are logged without their text when unreadable.
  static constexpr bool LogTextWhenUnreadable = true;
  bool success = false;
  bool maint = false;
};

namespace web_json {

template <typename Field>
void Read(const nlohmann::json& json, const char* key, Field& field) {
  if (const auto found = json.find(key); found != json.end() && !found->is_null()) field = found->get<Field>();
}

}  // namespace web_json

inline void ReadJson(const nlohmann::json& json, SuccessValidationResponse& reply) {
  web_json::Read(json, "success", reply.success);
  web_json::Read(json, "maint", reply.maint);
}

template <typename Reply>
Reply APIResponse::Build(const std::string& text, bool logUnreadable) {
  Reply failed;
  failed.requestFailed = true;
  if (text.empty() || text == "FAIL") return failed;
  try {
    const nlohmann::json json = engine::JsonText::Parse(text);
    if (!json.is_object()) throw std::invalid_argument("not an object");
    Reply reply;
    ReadJson(json, reply);
    return reply;
  } catch (const std::exception&) {
    if (!logUnreadable) return failed;
    LogManager::LogError(std::string("Error building APIResponse from json\ntype: ") + Reply::TypeName +
                         "\nJSON: " + (Reply::LogTextWhenUnreadable ? text : std::string("(not logged)")));
    return failed;
  }
}
