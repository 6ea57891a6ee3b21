/*
 * Runs the dialog of support details and legal links, plus two for players who cannot simply play
 * on: one suspended, one needing an update. AboutDialog's start step writes the texts, subscribes
 * the buttons and then hides links if asked. BannedPlayerDialog inherits all of that and takes
 * over the close button in its creation step. ForcedUpgradeDialog stands apart: it completes its
 * text at start and looks up the store page when pressed. Widget pointers are tested before use,
 * so a layout may leave any of them out.
 */
#include "lobby/about_dialog.h"

#include <string>

#include "economy/app_investigator_bridge.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/terms_of_service_controller.h"
#include "platform/url_opener.h"
#include "services/web/player_suspension_manager.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"
#include "shell/utility.h"

namespace {

// A missing button is skipped, so EnableLinks can pass its fields unchecked.
void SetShown(engine::Button* button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

}  // namespace

// ---- AboutDialog

void AboutDialog::OnStarted() {
  SetTextDisplays();
  AssignButtonEvents();
  if (disableLinks) EnableLinks(false);
}

void AboutDialog::SetTextDisplays() {
  if (supportID) supportID->text = "Support ID: " + UserData::GetSupportId();
  // Version number 1.4 with build 27 reads "Version 1.4.27".
  if (version) version->text = "Version " + std::string(ApplicationInfo::VersionNumber()) + "." + Utility::buildNumber;
}

// The handlers capture this, so their subscriptions are held in the dialog's own members.
void AboutDialog::AssignButtonEvents() {
  if (privacyPolicy) privacyClick_ = privacyPolicy->onClick.Subscribe([this] { OpenPrivacyPolicy(); });
  if (termsOfService) termsClick_ = termsOfService->onClick.Subscribe([this] { OpenTermsAndConditionsDialog(); });
  if (ccpa) ccpaClick_ = ccpa->onClick.Subscribe([this] { OpenPersonalDataRequest(); });
  if (doNotSellMyInformation) doNotSellClick_ = doNotSellMyInformation->onClick.Subscribe([this] { OpenDoNotSell(); });
  if (responsiblePlay) responsiblePlayClick_ = responsiblePlay->onClick.Subscribe([this] { OpenResponsiblePlay(); });
}

void AboutDialog::EnableLinks(bool state) {
  SetShown(privacyPolicy, state);
  SetShown(termsOfService, state);
  SetShown(ccpa, state);
  SetShown(doNotSellMyInformation, state);
}

void AboutDialog::OpenPrivacyPolicy() { StartRoutine(TermsOfServiceController::OpenPrivacyPolicyDialog()); }
void AboutDialog::OpenTermsAndConditionsDialog() { StartRoutine(TermsOfServiceController::OpenTermsAndConditionsDialog()); }
void AboutDialog::OpenPersonalDataRequest() { StartRoutine(TermsOfServiceController::OpenCCPADialog()); }
// Goes straight to the platform's URL opener, while the other four links each start a routine.
void AboutDialog::OpenDoNotSell() { platform::UrlOpener::Current().Open(AppConstants::Urls::DoNotSell()); }
void AboutDialog::OpenResponsiblePlay() { StartRoutine(TermsOfServiceController::OpenResponsiblePlayDialog()); }

// ---- BannedPlayerDialog

void BannedPlayerDialog::OnCreated() {
  // The close button ends the app instead of closing the dialog.
  engine::Button* close = closeButton;
  // Emptied while the base class runs, so that it finds no close button to act on; it is put back
  // afterwards for the quitting handler.
  closeButton = nullptr;
  AboutDialog::OnCreated();
  closeButton = close;
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { OnBannedPlayerClose(); });
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  if (clearSuspensionButton)
    clearClick_ = clearSuspensionButton->onClick.Subscribe([this] { ClearSuspensionButtonPressed(); });
#else
  // An ordinary build never lifts a suspension from here, whatever the layout holds.
  if (clearSuspensionButton) clearSuspensionButton->Object().SetActive(false);
#endif
}

void BannedPlayerDialog::OnStarted() {
  AboutDialog::OnStarted();
  LogManager::Log("Show Suspended Player Dialog");
}

void BannedPlayerDialog::OnBannedPlayerClose() { engine::Engine::Instance().Quit(); }

void BannedPlayerDialog::ClearSuspensionButtonPressed() {
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  PlayerSuspensionManager::UnsuspendAccount();
#endif
}

// ---- ForcedUpgradeDialog

void ForcedUpgradeDialog::Start() {
  if (description) {
    std::string text = description->text;
    const std::string marker = AppNameMarker;
    // The search resumes behind the inserted name, so a name that itself held the marker could not
    // loop forever. With the marker at 7 and a four-letter name, it resumes at 11.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + AppConstants::AppName().size()))
      text.replace(at, marker.size(), AppConstants::AppName());
    description->text = text;
  }
  if (updateButton) updateClick_ = updateButton->onClick.Subscribe([this] { OnUpdatePressed(); });
}

// Takes the first entry whose name equals this app's; without a bridge or a match the press does
// nothing.
void ForcedUpgradeDialog::OnUpdatePressed() {
  const AppInvestigatorBridge* bridge = AppInvestigatorBridge::Instance();
  if (!bridge) return;
  for (const AppData& app : bridge->appData) {
    if (app.AppConstantsName != AppConstants::AppName()) continue;
    AppInvestigatorBridge::OpenStorePage(app.AndroidBundleId);
    return;
  }
}
