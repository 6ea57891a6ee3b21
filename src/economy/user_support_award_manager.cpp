/*
 * Sends support codes to the server, counts the attempts and locks the player out for a while
 * after too many. CheckSupportCode consults the time-out, then the count, and only then posts the
 * form; refusals made here have the same shape as a server answer, so the callback handles both
 * alike. The count and the end of the time-out are kept in stored settings and so outlast a
 * restart.
 */
#include "economy/user_support_award_manager.h"

#include <nlohmann/json.hpp>

#include "economy/timer_utils.h"
#include "engine/parse_number.h"
#include "engine/stored_settings.h"
#include "services/web/api_endpoints.h"
#include "services/web/federated_user_system.h"
#include "services/web/network_request.h"
#include "services/web/persistence.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

using engine::StoredSettings;

namespace {

const std::string TimeoutKey(AppConstants::SettingsKeys::SupportTimeout);

UserSupportAwardResponse Refusal(const std::string& message) {
  UserSupportAwardResponse response;
  response.success = false;
  response.msg = message;
  return response;
}

// The number fields arrive as text; a number is taken as its text.
std::string FieldText(const nlohmann::json& json, const char* name) {
  const auto found = json.find(name);
  // Absent and null both read as empty text, which stands for no award of that kind.
  if (found == json.end() || found->is_null()) return {};
  if (found->is_string()) return found->get<std::string>();
  // So 50 and "50" both give "50". A fraction, a boolean or an object throws below, and
  // ParseResponse then rejects the whole reply.
  if (found->is_number_integer()) return found->dump();
  throw nlohmann::json::type_error::create(302, std::string(name) + " is not a text", nullptr);
}

NetworkRequest::FormFields SupportCodeForm(const std::string& code) {
  NetworkRequest::FormFields fields;
  const auto add = [&fields](const char* name, const std::string& value) {
    // Empty values are left out of the form, such as the token when there is none.
    if (!value.empty()) fields.emplace_back(name, value);
  };
  add("code", code);
  add("token", Persistence::LoginToken());
  add("kwid", std::to_string(FederatedUserSystem::GetUser().kwid));
  add("kw_app", AppConstants::APIAppkey());
  return fields;
}

}  // namespace

void UserSupportAwardManager::Awake() {
  // The first instance stays in charge. The second destroys itself, and the test in OnDestroy
  // keeps it from clearing the pointer.
  if (instance_ && instance_ != this) {
    LogManager::LogError("2 Instances of User Support Award Manager");
    Destroy();
    return;
  }
  instance_ = this;
}

void UserSupportAwardManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

int UserSupportAwardManager::Attempts() const { return StoredSettings::GetInt(AttemptsKey, 0); }

void UserSupportAwardManager::CheckSupportCode(const std::string& supportCode, Callback callback) {
  // This must come before the count is read: once an old time-out has run out, the call also
  // resets the count, and a full count would otherwise start a new time-out.
  if (IsUserTimedOut()) return callback(Refusal(TIMEOUT_MESSAGE));
  // MaxAttempts codes are let through; the next call is the one that starts the time-out.
  if (Attempts() >= MaxAttempts) {
    TimeoutUser();
    return callback(Refusal(TIMEOUT_MESSAGE));
  }
  // Counted before sending, so a request that fails or is cut off by a restart still uses an
  // attempt.
  StoredSettings::SetInt(AttemptsKey, Attempts() + 1);
  NetworkRequest::SendPostRequest(
      APIEndpoints::GetUrl(EndpointPath), SupportCodeForm(supportCode),
      [callback = std::move(callback)](const std::string& reply) {
        if (reply == NetworkRequest::FailedReply) {
          LogManager::Log("User Support Award: request failed");
          return callback(Refusal("Request failed, please try again later"));
        }
        const std::optional<UserSupportAwardResponse> response = ParseResponse(reply);
        if (!response) {
          LogManager::Log("User Support Award: failed to parse response");
          return callback(Refusal("Request failed, please contact support"));
        }
        callback(*response);
      });
}

bool UserSupportAwardManager::IsUserTimedOut() {
  const std::string stored = StoredSettings::GetString(TimeoutKey);
  if (stored.empty()) return false;
  const std::optional<std::int64_t> until = engine::ParseNumber<std::int64_t>(stored);
  // An end time that cannot be read does not lock the player out.
  if (!until) return false;
  // The comparison is strict, so the time-out is over in the very second it names.
  if (*until > TimerUtils::ToUnixTimestamp(engine::Clock::UtcNow())) return true;
  // Count and end time are reset together; if only the time went, the full count would lock the
  // player out again on the next code.
  StoredSettings::Transaction transaction;
  StoredSettings::SetInt(AttemptsKey, 0);
  StoredSettings::SetString(TimeoutKey, "");
  return false;
}

void UserSupportAwardManager::TimeoutUser() {
  const auto until = engine::Clock::UtcNow() + std::chrono::seconds(TimeoutSeconds);
  StoredSettings::SetString(TimeoutKey, std::to_string(TimerUtils::ToUnixTimestamp(until)));
}

std::optional<UserSupportAwardResponse> UserSupportAwardManager::ParseResponse(const std::string& reply) {
  const nlohmann::json json = engine::JsonText::TryParse(reply);
  if (!json.is_object()) return std::nullopt;
  try {
    UserSupportAwardResponse response;
    // value() uses the default only for a missing key; a value of the wrong type throws and makes
    // the reply unreadable.
    response.success = json.value("success", false);
    response.coins = FieldText(json, "coins");
    response.streak = FieldText(json, "streak");
    response.vip = FieldText(json, "vip");
    response.msg = json.value("msg", std::string());
    return response;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}
