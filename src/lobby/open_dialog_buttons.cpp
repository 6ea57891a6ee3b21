/*
 * Gives each kind of button the dialog it opens. Most push theirs directly onto the stack, while
 * the friends button first checks the Facebook login and may show a message instead.
 */
#include "lobby/open_dialog_buttons.h"

#include "lobby/faq_dialog.h"
#include "lobby/game_info_dialog.h"
#include "lobby/keno_progressive_dialog.h"
#include "platform/facebook_kit.h"
#include "services/web/facebook_login.h"
#include "services/web/federated_user_system.h"
#include "shell/dialog_system.h"

void OpenGameInfoDialogButton::OpenDialogOfType() { DialogSystem::Push<GameInfoDialog>(DialogSystem::OpenMethod::Stack); }

void OpenKenoProgressivesDialog::OpenDialogOfType() {
  DialogSystem::Push<KenoProgressiveDialog>(DialogSystem::OpenMethod::Stack);
}

void OpenFAQDialogButton::OpenDialogOfType() {
  // The function passed along receives the new dialog, so this button can apply its placement
  // override to it.
  DialogSystem::Push<FAQDialog>(DialogSystem::OpenMethod::Stack, [this](FAQDialog& dialog) { SetPlacementOverride(dialog); });
}

bool OpenFriendsDialogButton::FriendsUnavailable() {
  // Whatever is missing counts as available: without a user system, a Facebook service or a login
  // the result is false. Only a logged-in account with Limited tracking gets the message.
  if (!FederatedUserSystem::Instance()) return false;
  const auto* facebook = FederatedUserSystem::GetLoginService<FacebookLogin>();
  return facebook && facebook->IsLoggedIn() && facebook->TrackingType() == platform::FacebookLoginTracking::Limited;
}

void OpenFriendsDialogButton::OpenDialogOfType() {
  if (FriendsUnavailable()) {
    DialogSystem::OpenGenericDialog("Friends",
                                    "This feature is unavailable when Limited\ntracking is enabled. Please enable "
                                    "tracking\nto access friend data from Facebook.",
                                    DialogSystem::OpenMethod::Stack);
    return;
  }
  DialogSystem::OpenFriendsDialog();
}
