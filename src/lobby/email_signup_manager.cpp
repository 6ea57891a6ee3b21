#include "lobby/email_signup_manager.h"

#include <algorithm>

#include "engine/stored_settings.h"
#include "services/web/api_endpoints.h"
#include "services/web/api_requests.h"
#include "services/web/api_response.h"
#include "services/web/network_request.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

using Keys = AppConstants::SettingsKeys::EmailSignup;

struct EmailSignupResponse : APIResponse {
  static constexpr const char* TypeName = "EmailSignupResponse";
  static constexpr bool LogTextWhenUnreadable = false;
  bool success = false;
  bool maint = false;
  std::string msg;
};

void ReadJson(const nlohmann::json& json, EmailSignupResponse& reply) {
  web_json::Read(json, "success", reply.success);
  web_json::Read(json, "maint", reply.maint);
  web_json::Read(json, "msg", reply.msg);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

bool EmailSignupManager::ShouldAsk(const std::vector<int>& sessions, int session, bool dismissedBefore,
                                   bool signedIn) {
  if (signedIn || sessions.empty()) return false;
  if (std::find(sessions.begin(), sessions.end(), session) != sessions.end()) return true;
  return session > *std::max_element(sessions.begin(), sessions.end()) && !dismissedBefore;
}

void EmailSignupManager::OnEmailProvided(const std::string& address) {
  NetworkRequest::SendPostRequest(
      APIEndpoints::GetUrl(APIEndpoints::EmailSignup()), EmailSignupRequest(address), [address](const std::string& text) {
        const auto reply = APIResponse::Build<EmailSignupResponse>(text);
        if (reply.success) {
          const engine::StoredSettings::Transaction transaction;
          engine::StoredSettings::SetInt(std::string(Keys::EmailProvidedPrefsKey), 1);
          engine::StoredSettings::SetString(std::string(Keys::EmailSignupResponse), address);
        }
        if (!reply.msg.empty()) DialogSystem::OpenGenericDialog("Email Signup", reply.msg);
      });
}

void EmailSignupManager::OnEmailDialogDismissed() {
  engine::StoredSettings::SetInt(std::string(Keys::EmailNotProvidedPrefsKey), 1);
}

std::string EmailSignupDescription(std::string text, int reward) {
  ReplaceAll(text, "{COIN_VALUE}", std::to_string(reward));
  ReplaceAll(text, "Video Poker", "Keno");
  return text;
}
