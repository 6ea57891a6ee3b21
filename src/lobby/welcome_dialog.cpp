/*
 * Greets the player, pays the welcome award and leads on to the next offer. Start() pays before it
 * fills in the texts, and a stored flag keeps later openings from paying again. Closing marks the
 * player as welcomed and then opens the tutorial offer or, failing that, the first-time buyer
 * promo if it is switched on.
 */
#include "lobby/welcome_dialog.h"

#include <utility>

#include "economy/credit_manager.h"
#include "economy/promo_manager.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/tutorial_prompt_dialog.h"
#include "lobby/welcome_notification_controller.h"
#include "poker/round/tutorial.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

namespace {

// What each app calls itself in its greeting, by its configured name.
constexpr std::pair<const char*, const char*> kAppTitles[] = {
    {"Poker", "VIDEO POKER"},   {"Keno", "KENO"},           {"GLM", "GLINTMARK POKER"},
    {"Spin", "SPIN POKER"},     {"Brasswell", "BRASSWELL"}, {"Corlith", "CORLITH POKER"},
    {"VL", "VARNEL POKER"},
};

void PayWelcomeAwardOnce() {
  if (engine::StoredSettings::GetInt(WelcomeDialog::AwardPaidKey, 0) != 0) return;
  // Lives to the end of the function, so the paid flag and the coins are written within one
  // transaction.
  const engine::StoredSettings::Transaction transaction;
  engine::StoredSettings::SetInt(WelcomeDialog::AwardPaidKey, 1);
  CreditManager::AddCoins(WelcomeDialog::WelcomeAwardAmount());
}

}  // namespace

std::int64_t WelcomeDialog::WelcomeAwardAmount() { return AppConstants::AppWelcomeAward(); }

std::string WelcomeDialog::WelcomeMessageFor(const std::string& appName) {
  // The match is exact and case-sensitive: "Keno" gives "WELCOME TO KENO!", and an unlisted name
  // gets the general WelcomeMessage.
  for (const auto& [name, title] : kAppTitles)
    if (appName == name) return std::string("WELCOME TO ") + title + "!";
  return WelcomeMessage;
}

void WelcomeDialog::Start() {
  PayWelcomeAwardOnce();
  if (welcomeMessage) welcomeMessage->SetText(WelcomeMessageFor(AppConstants::AppName()));
  if (amountLabel) amountLabel->SetText(engine::Format::Number(WelcomeAwardAmount()));
  Velkrin::LogUserOnBoardingStep("open_welcome_dialog");
}

void WelcomeDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayCollect();
  Velkrin::LogUserOnBoardingStep("welcome_dialog_on_close");
  // Set before OpenNextDialog(), so whatever that opens already finds the player welcomed.
  WelcomeNotificationController::UserWelcomed = true;
  OpenNextDialog();
}

void WelcomeDialog::OpenNextDialog() {
  // The tutorial offer takes the promo's place here, and TutorialPromptDialog shows the promo
  // itself if the player declines. A stage other than 0 or a completed tutorial goes straight to
  // the promo check.
  if (TutorialPromptDialog::Enabled() && TutorialPromptDialog::DisplayStage() == 0 && !Tutorial::TutorialCompleted()) {
    DialogSystem::Push<TutorialPromptDialog>(DialogSystem::OpenMethod::Stack);
    return;
  }
  if (!TutorialPromptDialog::ShowOfferOnFirstOpen()) return;
  PromoManager::ShowFirstTimeBuyerPromo();
  Velkrin::LogUserOnBoardingStep("new_player_offer_dialog_open");
}
