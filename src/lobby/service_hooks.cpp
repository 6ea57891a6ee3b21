#include "lobby/service_hooks.h"

#include <utility>

#include "economy/credit_manager.h"
#include "lobby/about_dialog.h"
#include "lobby/first_login_dialog.h"
#include "lobby/profile_dialogs.h"
#include "lobby/profile_picture_controller.h"
#include "lobby/terms_of_service_dialog.h"
#include "services/web/coin_balance.h"
#include "services/web/federated_user_system.h"
#include "services/web/profile_picture_data.h"
#include "shell/dialog_system.h"

namespace {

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
                                            if (callback) callback(dialog.CompletionWaiter);
                                          });
  };
  FederatedUserSystem::SetDialogs(std::move(dialogs));
}

}  // namespace

void ConnectServiceHooks() {
  CoinBalance::Connect({&CreditManager::Credits, &CreditManager::AddCoins, &CreditManager::CheckCredits});
  ActiveProfilePicture::Connect([] { return ProfilePictureController::ActiveProfilePicData(); });
  ConnectSignInDialogs();
}
