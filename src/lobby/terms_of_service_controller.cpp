#include "lobby/terms_of_service_controller.h"

#include <string>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "lobby/legal_text_dialog.h"
#include "platform/url_opener.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/responsible_play_dialog.h"
#include "services/web/terms_of_service_dialog.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

using Keys = AppConstants::SettingsKeys::TermsOfService;

std::string Key(std::string_view key) { return std::string(key); }
const std::string kTosVersion(AppConstants::TosVersion);

template <typename T>
engine::Routine PushWhenDialogsLoaded(TermsOfServiceController::Callback stalled,
                                      TermsOfServiceController::Callback complete) {
  if (!DialogSystem::dialogsInitialised) {
    if (stalled) stalled();
    // Named: GCC 12 frees a capturing temporary awaited in place too early.
    engine::Until loaded([] { return DialogSystem::dialogsInitialised.load(); });
    co_await loaded;
  }
  DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack, [complete](T&) {
    if (complete) complete();
  });
}

// With the switch off the page opens in the browser and the routine ends.
template <typename T>
engine::Routine OpenLegalText(std::string page, TermsOfServiceController::Callback stalled,
                              TermsOfServiceController::Callback complete) {
  if (!TermsOfServiceController::AlternativeTermsOfServiceDialog()) {
    platform::UrlOpener::Current().Open(page);
    co_return;
  }
  engine::Routine push = PushWhenDialogsLoaded<T>(std::move(stalled), std::move(complete));
  co_await std::move(push);
}

int& Opened() {
  static int count = 0;
  return count;
}

bool AcceptedVersionIsCurrent() {
  return engine::StoredSettings::HasKey(Key(Keys::CurrentVersion)) &&
         engine::StoredSettings::GetString(Key(Keys::CurrentVersion)) == kTosVersion;
}

}  // namespace

bool TermsOfServiceController::AlternativeTermsOfServiceDialog() {
  return RemoteConfigManager::GetBool("alternative_terms_of_service", false);
}

void TermsOfServiceController::OpenTermsOfServiceDialog(bool enableAcceptButton) {
  if (AcceptedVersionIsCurrent()) return;
  ++Opened();
  if (AlternativeTermsOfServiceDialog()) {
    DialogSystem::Push<::AlternativeTermsOfServiceDialog>(
        DialogSystem::OpenMethod::Stack,
        [enableAcceptButton](::AlternativeTermsOfServiceDialog& dialog) { dialog.InitialiseDisplay(enableAcceptButton); });
    return;
  }
  DialogSystem::Push<TermsOfServiceDialog>(DialogSystem::OpenMethod::Stack);
}

void TermsOfServiceController::OpenDialog() {
  if (AlternativeTermsOfServiceDialog())
    DialogSystem::Push<::AlternativeTermsOfServiceDialog>(DialogSystem::OpenMethod::Stack);
  else
    DialogSystem::Push<TermsOfServiceDialog>(DialogSystem::OpenMethod::Stack);
}

void TermsOfServiceController::AcceptTOS() {
  const engine::DateTime today = engine::DateTime::FromSystemTime(engine::Clock::UtcNow());
  const std::string accepted = kTosVersion + "+" + engine::Format::DateTimeText(today, "MM-dd-yyyy");
  {
    // The three keys land together.
    const engine::StoredSettings::Transaction transaction;
    if (!engine::StoredSettings::HasKey(Key(Keys::FirstDate)))
      engine::StoredSettings::SetString(Key(Keys::FirstDate), accepted);
    engine::StoredSettings::SetString(Key(Keys::CurrentDate), accepted);
    engine::StoredSettings::SetString(Key(Keys::CurrentVersion), kTosVersion);
  }
  Velkrin::LogTosAccepted(kTosVersion);
}

bool TermsOfServiceController::IsTOSCurrent() {
  if (!engine::StoredSettings::HasKey(Key(Keys::CurrentDate))) return true;
  return AcceptedVersionIsCurrent();
}

engine::Routine TermsOfServiceController::OpenTermsAndConditionsDialog(Callback stalled, Callback complete) {
  return OpenLegalText<TermsAndConditionsDialog>(AppConstants::Urls::TermsOfService(), std::move(stalled),
                                                 std::move(complete));
}

engine::Routine TermsOfServiceController::OpenPrivacyPolicyDialog(Callback stalled, Callback complete) {
  return OpenLegalText<PrivacyPolicyDialog>(AppConstants::Urls::PrivacyPolicy(), std::move(stalled), std::move(complete));
}

engine::Routine TermsOfServiceController::OpenCCPADialog(Callback stalled, Callback complete) {
  return OpenLegalText<CCPADialog>(AppConstants::Urls::CCPA(), std::move(stalled), std::move(complete));
}

engine::Routine TermsOfServiceController::OpenResponsiblePlayDialog(Callback stalled, Callback complete) {
  return PushWhenDialogsLoaded<ResponsiblePlayDialog>(std::move(stalled), std::move(complete));
}

int TermsOfServiceController::OpenCount() { return Opened(); }

void TermsOfServiceController::ResetForTests() {
  Opened() = 0;
  TermsOfServiceDialog::ResetForTests();
}
