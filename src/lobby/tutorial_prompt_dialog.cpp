/*
 * Decides whether the tutorial offer applies and carries out the player's answer. Accepting loads
 * the game, and the load's callback starts the tutorial and closes the dialog. Declining clears
 * the stored acceptance, may show the first-time buyer promo and closes. That stored flag links
 * one session to the next: StartTutorial() sets it and InterruptedTutorialWaiting() reads it.
 */
#include "lobby/tutorial_prompt_dialog.h"

#include <string>

#include "economy/promo_manager.h"
#include "engine/button.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/game_menu.h"
#include "lobby/screen_tutorial_starter.h"
#include "poker/core/game_management.h"
#include "poker/round/tutorial.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/remote_dialog_switch.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_constants.h"
#include "shell/loading.h"
#include "shell/log_manager.h"

namespace {

constexpr const char* kSwitchKey = "tutorial_prompt_dialog";
constexpr RemoteDialogSwitch FallBackValue{true, 0};
// 1 from an accepted offer's start until the player declines a later offer.
constexpr const char* kAcceptedKey = "tutorial_prompt_accepted";

RemoteDialogSwitch Settings() { return RemoteDialogSwitch::Read(kSwitchKey, FallBackValue); }

}  // namespace

bool TutorialPromptDialog::Enabled() { return Settings().Enabled; }
std::int32_t TutorialPromptDialog::DisplayStage() { return Settings().DisplayStage; }
bool TutorialPromptDialog::ShowOfferOnFirstOpen() { return RemoteConfigManager::GetBool("show_offer_on_first_open", true); }

Game TutorialPromptDialog::TutorialGame() {
  // The cast checks nothing, so the configured number has to be a value of Game.
  return AppConstants::IsKenoApp() ? Game::FourCardKenoNew : static_cast<Game>(AppConstants::DefaultGame());
}

bool TutorialPromptDialog::InterruptedTutorialWaiting() {
  // Nothing in this class clears the flag when the tutorial is completed, so TutorialCompleted()
  // is what ends the waiting then.
  return Enabled() && !Tutorial::TutorialCompleted() && engine::StoredSettings::GetInt(kAcceptedKey, 0) == 1;
}

void TutorialPromptDialog::Start() {
  if (tutorialMessage)
    tutorialMessage->SetText("Play a quick tutorial for \n" + engine::Format::Number(AppConstants::TutorialAward()) +
                             " FREE COINS!");
  if (tutorialBtn) playClick_ = tutorialBtn->onClick.Subscribe([this] { OnPlayTutorial(); });
  if (skipBtn) skipClick_ = skipBtn->onClick.Subscribe([this] { OnDontPlayTutorial(); });
  Velkrin::LogUserOnBoardingStep("open_tutorial_dialog");
}

void TutorialPromptDialog::OnPlayTutorial() {
  // A second tap while the game loads must not load it again.
  if (tutorialRequested_) return;
  const std::optional<GameLoadInfo> game = GameManagement::GetGameLoadInfo(TutorialGame());
  // Returns before the request is marked, so the dialog stays open and the player can tap again or
  // skip.
  if (!game) return;
  tutorialRequested_ = true;
  // The callback holds a handle, not the dialog: a load that outlasts it calls nothing freed.
  Loading::Load(*game, 0.0f, [self = Handle()] {
    if (auto* dialog = dynamic_cast<TutorialPromptDialog*>(self.Get())) dialog->StartTutorial();
  });
}

void TutorialPromptDialog::StartTutorial() {
  std::string error;
  if (ScreenTutorialStarter::Start(error)) {
    // Stored only once the tutorial has started, so a failed first attempt does not count as an
    // interrupted tutorial. The steps after the branch run either way, and a failure still closes
    // the menu and the dialog.
    engine::StoredSettings::SetInt(kAcceptedKey, 1);
  } else {
    LogManager::LogError("TutorialPromptDialog: " + error);
  }
  // The menu of whichever app is running, so it does not cover the tutorial.
  if (GameMenu* menu = GameMenu::Instance()) menu->Close();
  Velkrin::LogUserOnBoardingStep("tutorial_dialog_on_allow");
  Velkrin::LogTutorialStep("Tutorial Opt In Step", "default");
  Close();
}

void TutorialPromptDialog::OnDontPlayTutorial() {
  Velkrin::LogUserOnBoardingStep("tutorial_dialog_on_deny");
  Velkrin::LogTutorialSkip("tutorial skipped", AppConstants::AppName());
  // A missing key reads as 0, so InterruptedTutorialWaiting() is false after a refusal.
  engine::StoredSettings::DeleteKey(kAcceptedKey);
  if (ShowOfferOnFirstOpen()) {
    Velkrin::LogUserOnBoardingStep("new_player_offer_dialog_open");
    PromoManager::ShowFirstTimeBuyerPromo();
  }
  Close();
}
