/*
 * Hands lower services the functions they need to load games, open dialogs, and read coins,
 * pictures and bonus times. ConnectServiceHooks makes two direct connections and runs three
 * helpers, which fill a struct of callbacks and move it into its service. The game loading and
 * dialog opening written here happen later, when a service calls the stored lambda.
 */
#include "lobby/service_hooks.h"

#include <utility>

#include "economy/credit_manager.h"
#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "economy/hourly_bonus_system.h"
#include "engine/log.h"
#include "lobby/about_dialog.h"
#include "lobby/contest_dialogs.h"
#include "lobby/first_login_dialog.h"
#include "lobby/game_menu.h"
#include "lobby/poker_game_menu.h"
#include "lobby/profile_dialogs.h"
#include "lobby/profile_picture_controller.h"
#include "lobby/terms_of_service_dialog.h"
#include "poker/core/game_management.h"
#include "poker/core/paytable_controller.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/nakama_contest_service.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/web/coin_balance.h"
#include "services/web/federated_user_system.h"
#include "services/web/profile_picture_data.h"
#include "shell/dialog_system.h"
#include "shell/loading.h"

namespace {

// Turns the contest's plain game and family numbers into a load. A game without a catalog row is
// logged and loaded is never called, so a caller can't wait on it to learn of that failure.
void LoadContestGame(const ContestData& contest, std::function<void()> loaded) {
  const auto info = GameManagement::GetGameLoadInfo(static_cast<Game>(contest.game));
  if (!info) {
    engine::Log::Error("[ContestController] the catalog has no row for the contest game " + std::to_string(contest.game));
    return;
  }
  const auto family = static_cast<Paytable::FamilyType>(contest.familyType);
  // This callback can run after the function has returned, so it owns copies of what it needs;
  // capturing the contest reference instead could leave it dangling.
  Loading::Load(*info, family, 0.0f, [family, loaded = std::move(loaded)] {
    // The poker menu switches the family itself; under another menu the screen is told here, so
    // the contest is played on its own pay table.
    if (!PokerGameMenu::Instance())
      if (PaytableController* paytables = PaytableController::Instance()) paytables->LoadGameType(family);
    if (GameMenu* menu = GameMenu::Instance()) menu->Close();
    // Runs last, after the pay table has been told its family and the menu has been closed.
    if (loaded) loaded();
  });
}

void ConnectContests() {
  ConnectContestDialogs();
  ContestController::Hooks hooks;
  hooks.loadGame = LoadContestGame;
  // The subscription goes back to whoever calls the hook, which then holds the handler's binding.
  hooks.onDailyBonusComplete = [](std::function<void()> handler) {
    return DailyBonusController::OnDailyBonusComplete().Subscribe(std::move(handler));
  };
  ContestController::SetHooks(std::move(hooks));
  // A game counts as present for the contest service when the catalog has data for it.
  NakamaContestService::ConnectGameCatalog([](Game game) { return GameManagement::GetGameData(game) != nullptr; });
}

void ConnectSignInDialogs() {
  FederatedUserSystem::Dialogs dialogs;
  dialogs.openProfile = [] { DialogSystem::OpenProfileDialog(ProfilePage::Profile); };
  dialogs.openBannedPlayer = [] { DialogSystem::Push<BannedPlayerDialog>(DialogSystem::OpenMethod::Stack); };
  dialogs.openFirstLogin = [](int award) {
    DialogSystem::Push<FirstLoginDialog>(DialogSystem::OpenMethod::Stack,
                                         [award](FirstLoginDialog& dialog) { dialog.SetRewardCredits(award); });
  };
  dialogs.openSignUpTerms = [](FederatedUserSystem::SocialLoginProvider provider,
                               std::function<void(FederatedUserSystem::TermsAnswer)> callback) {
    DialogSystem::Push<SignUpTermsDialog>(DialogSystem::OpenMethod::Stack,
                                          [provider, callback = std::move(callback)](SignUpTermsDialog& dialog) {
                                            dialog.SetService(provider);
                                            // Called during the dialog's set-up, after the
                                            // provider is set, and not when the player answers;
                                            // what it receives is the dialog's CompletionWaiter.
                                            if (callback) callback(dialog.CompletionWaiter);
                                          });
  };
  FederatedUserSystem::SetDialogs(std::move(dialogs));
}

void ConnectBonusClocks() {
  KxNotificationManager::BonusClocks clocks;
  clocks.hourly = {&HourlyBonusSystem::IsBonusReady, &HourlyBonusSystem::TimeRemaining};
  clocks.daily = {&DailyBonusSystem::IsBonusReady, &DailyBonusSystem::TimeRemaining};
  // TimePoint::min() marks a start time that is not known yet, so any other value makes the daily
  // clock count as known.
  clocks.isDailyKnown = [] { return DailyBonusSystem::BonusValidStartTime() != DailyBonusSystem::TimePoint::min(); };
  KxNotificationManager::ConnectBonusClocks(std::move(clocks));
}

}  // namespace

void ConnectServiceHooks() {
  CoinBalance::Connect({&CreditManager::Credits, &CreditManager::AddCoins, &CreditManager::CheckCredits});
  ActiveProfilePicture::Connect([] { return ProfilePictureController::ActiveProfilePicData(); });
  ConnectContests();
  ConnectSignInDialogs();
  ConnectBonusClocks();
}
