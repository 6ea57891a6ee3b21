/*
 * Decides when a guest is asked for an e-mail address, shows the dialog and posts the answer. A
 * start-up routine and a check after the bonus dialogs both lead to AskWhenSignInIsReady, which
 * applies ShouldAsk. The dialog passes an address on or, when closed without one, records a
 * dismissal. Stored settings keep the outcome: a confirmed sign-up ends both checks, while a
 * dismissal only stops the questions after the last listed session.
 */
#include "lobby/email_signup_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/input_validation.h"
#include "shell/log_manager.h"

#include "engine/stored_settings.h"
#include "services/web/api_endpoints.h"
#include "services/web/api_requests.h"
#include "services/web/api_response.h"
#include "services/web/network_request.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "engine/json_text.h"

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

bool SignedUp() { return engine::StoredSettings::GetInt(std::string(Keys::EmailProvidedPrefsKey), 0) != 0; }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched word
  // is not replaced again. The searched word must not be empty, as an empty match would be found
  // without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

bool EmailSignupManager::ShouldAsk(const std::vector<int>& sessions, int session, bool dismissedBefore,
                                   bool signedIn) {
  // The empty test also guards max_element below, whose result must not be dereferenced for an
  // empty list.
  if (signedIn || sessions.empty()) return false;
  // With sessions {2, 6}, sessions 2 and 6 ask even after a dismissal, 4 does not ask, and 7 asks
  // until the dialog has once been dismissed.
  if (std::find(sessions.begin(), sessions.end(), session) != sessions.end()) return true;
  return session > *std::max_element(sessions.begin(), sessions.end()) && !dismissedBefore;
}

void EmailSignupManager::OnEmailProvided(const std::string& address) {
  // The reply handler holds its own copy of the address, because the dialog that supplied it
  // closes without waiting for the reply.
  NetworkRequest::SendPostRequest(
      APIEndpoints::GetUrl(APIEndpoints::EmailSignup()), EmailSignupRequest(address), [address](const std::string& text) {
        const auto reply = APIResponse::Build<EmailSignupResponse>(text);
        if (reply.success) {
          // Spans both writes, so that the flag and its address go together. It has to be a named
          // object to last until the end of the block.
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
  // The text names the poker apps' games; the keno apps offer their own news.
  if (AppConstants::IsKenoApp()) ReplaceAll(text, "Video Poker", "Keno");
  return text;
}

std::optional<EmailSignupManager::EmailSignupConfig> EmailSignupManager::ReadConfig() {
  const nlohmann::json json = engine::JsonText::TryParse(RemoteConfigManager::GetJson(ConfigKey));
  // Anything but an object, a list for example, counts as no configuration: the start-up check
  // then uses the fallback and the after-bonus check does not ask.
  if (!json.is_object()) return std::nullopt;
  try {
    EmailSignupConfig config;
    // The default covers only a missing key. A value of the wrong type, such as a text for the
    // reward, throws, so the whole configuration is refused and not half used.
    config.sessions = json.value("sessions", std::vector<int>{});
    config.reward = json.value("reward", 0);
    return config;
  } catch (const nlohmann::json::exception& error) {
    LogManager::LogError(std::string("email_signup is unreadable: ") + error.what());
    return std::nullopt;
  }
}

void EmailSignupManager::Awake() {
  instance_ = this;
  afterBonus_ = DailyBonusController::OnPostBonusDialogs().Subscribe([] { CheckEmailSignupAfterBonus(); });
}

void EmailSignupManager::Start() { StartRoutine(CheckOnStart()); }

void EmailSignupManager::OnDestroy() {
  // A manager that is no longer the current instance must not clear the newer one's pointer.
  if (instance_ == this) instance_ = nullptr;
}

engine::Routine EmailSignupManager::CheckOnStart() {
  engine::Until configReady = RemoteConfigManager::WaitUntilReady();
  co_await configReady;
  engine::Routine clockReady = DailyBonusSystem::WaitForInitialisation({});
  co_await std::move(clockReady);
  // Tested after both waits, since whether a bonus is due depends on the clock that the second one
  // waits for.
  if (DailyBonusSystem::IsBonusReady() || SignedUp()) co_return;
  AskWhenSignInIsReady(ReadConfig().value_or(FallbackConfig()));
}

void EmailSignupManager::CheckEmailSignupAfterBonus() {
  if (SignedUp()) return;
  const std::optional<EmailSignupConfig> config = ReadConfig();
  if (config) AskWhenSignInIsReady(*config);
}

void EmailSignupManager::AskWhenSignInIsReady(const EmailSignupConfig& config) {
  // The configuration is copied, as the callback may run after the caller's temporary is gone.
  // Dismissal, session count and sign-in state are read when it runs, not when the check began.
  FederatedUserSystem::CallWhenInitialised([config] {
    const bool dismissed = engine::StoredSettings::GetInt(std::string(Keys::EmailNotProvidedPrefsKey), 0) != 0;
    if (ShouldAsk(config.sessions, UserData::GetSessionCount(), dismissed, FederatedUserSystem::IsSignedIn()))
      ShowEmailSignupDialog(config.reward);
  });
}

void EmailSignupManager::ShowEmailSignupDialog(int reward) {
  DialogSystem::Push<EmailSignupDialog>(DialogSystem::OpenMethod::Queue,
                                        [reward](EmailSignupDialog& dialog) { dialog.SetReward(reward); });
}

void EmailSignupDialog::Start() {
  if (submitBtn) submitClick_ = submitBtn->onClick.Subscribe([this] { Submit(); });
  SetEmailValidationActive(false);
  Velkrin::LogEmailSignUpPopup();
}

void EmailSignupDialog::SetReward(int reward) {
  // The filled-in text replaces the one with the placeholder, so a second call finds nothing to
  // fill and the first reward stays.
  if (description) description->SetText(EmailSignupDescription(description->text, reward));
}

void EmailSignupDialog::SetEmailValidationActive(bool active) {
  if (emailValidationMessage) emailValidationMessage->SetActive(active);
}

void EmailSignupDialog::Submit() {
  // One dialog posts at most one address, however often the button is pressed.
  if (emailSubmitted) return;
  const std::string address = emailInput ? emailInput->GetText() : std::string();
  // The length counts bytes, not characters, and is tested first, so an overlong text never
  // reaches the validator.
  if (address.size() > MaxAddressLength || !InputValidation::IsValidEmail(address))
    return SetEmailValidationActive(true);
  SetEmailValidationActive(false);
  // Has to be set before Close: OnBeforeClose takes an unset flag for a dismissal and would store
  // one.
  emailSubmitted = true;
  EmailSignupManager::OnEmailProvided(address);
  Velkrin::LogEmailSignUpSubmitted();
  Close();
}

void EmailSignupDialog::OnBeforeClose() {
  if (!emailSubmitted) EmailSignupManager::OnEmailDialogDismissed();
}
