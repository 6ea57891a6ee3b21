/*
 * Sets up the one dialog manager on its own canvas in the persistent scene and tells it which
 * dialog templates it may load. AddDialogHost registers the templates, creates the canvas, then
 * fills in the click blocker and the two key lists; EnsureDialogSystem does the same and also
 * starts the routine that loads the sets. Both return at once when a manager exists, so the first
 * call decides whether loading starts from here.
 */
#include "scenes/dialog_host.h"

#include "scenes/screen_widgets.h"

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "scenes/dialog_templates.h"
#include "scenes/screen_widgets.h"
#include "shell/addressable_utilities.h"
#include "shell/dialog_system.h"

namespace scenes {
namespace {

// Above every screen's canvas.
constexpr int kDialogSortingOrder = 100;

// The dialog templates, by packaged-content key.
const std::vector<std::string>& AllDialogKeys() {
  // Each key has to match the name its template is registered under, letter for letter. The two
  // development dialogs are listed only when TRESMONTE_DEV_TOOLS is defined, the switch that also
  // guards the registration of TestDialog. The list is built on the first call and the returned
  // reference stays valid.
  static const std::vector<std::string> keys{
      "GenericDialog", "BannedPlayerDialog", "ForcedUpgradeDialog", "BetDenomSelectDialog", "OutOfCoinsDialog",
      "KenoGameInfoDialog", "HelpDialog", "LevelUpDialog",
      "BellquistDialog", "BellquistResetConfirmationDialog", "BellquistTutorialDialog",
      "BellquistCollectConfirmationDialog", "BellquistWinnerDialog",
      "VideoAwardDialog", "NotificationDialog", "SupportAwardDialog", "VideoAwardPredictiveDialog",
      "AchievementDialog", "FirstLoginDialog",
#ifdef TRESMONTE_DEV_TOOLS
      "TestDialog",
      "AdminDialog",
#endif
      "PurchaseDialog", "PredictivePurchaseDialog", "PurchaseCompleteDialog", "PurchaseFailureDialog",
      "BonusReadyDialog",
      "VIPExplanationDialog", "VIPTierIncreaseDialog", "VIPSaveDataExplanationDialog",
      "NewPlayerOfferDialog", "PredictivePlayerOfferDialog", "SeasonalPromoDialog",
      "TermsOfServiceDialog", "AlternativeTermsOfServiceDialog", "SignUpTermsDialog", "AboutDialog",
      "ResponsiblePlayDialog", "ResponsiblePlayInfoDialog", "SelfBanRequestDialog", "ConfirmSuspendDialog",
      "TermsAndConditionsDialog", "PrivacyPolicyDialog", "CCPADialog",
      "LoginDialog", "RegisterDialog", "AccountMergeDialog", "AccountMergeConfirmationDialog", "DeleteAccountDialog",
      "ContestDialog", "ContestMenuDialog", "ContestCashOutDialog", "ContestResultDialog", "ContestRewardDialog",
      "RoyalFlushClubDialog",
      "HundredHelpDialog", "ProgressiveWinDialog", "KenoProgressiveDialog", "TutorialCompleteDialog",
      "AnnouncementsDialog",
      "SeePaysDialog", "MoreGamesPopupDialog", "FAQDialog", "GameInfoDialog", "SurveyDialog", "SettingsDialog",
      "ReviewPrePromptDialog", "ReviewHighDialog", "ReviewLowDialog",
      "ProfileDialog", "ProfileDialogV2", "ProfileDialogV3",
      "ProfilePictureSelector", "FriendsDialog", "SendGiftsDialog",
      "EmailSignupDialog", "WelcomeDialog", "TutorialPromptDialog", "CopyTextDialog",
  };
  return keys;
}

// What start-up may push before the lobby shows.
const std::vector<std::string>& AppStartDialogKeys() {
  // These three keys also stand in the full list, so adding a start-up dialog means adding it to
  // both.
  static const std::vector<std::string> keys{"GenericDialog", "BannedPlayerDialog", "ForcedUpgradeDialog"};
  return keys;
}

// Turns each key into one reference and keeps the order.
std::vector<ComponentReferenceDialog> References(const std::vector<std::string>& keys) {
  return {keys.begin(), keys.end()};
}

engine::SceneObject& MakeBlocker(engine::SceneObject& parent) {
  engine::SceneObject& blocker = engine::AddUiChild(parent, "RaycastBlocker");
  engine::Stretch(blocker);
  // Dims what is behind the top dialog and takes its clicks.
  blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
  // Starts switched off, so the screen below is neither dimmed nor blocked while no dialog is up.
  blocker.SetActive(false);
  return blocker;
}

engine::Routine LoadDialogSets() {
  const engine::Task<void> firstSession = DialogSystem::PreloadFirstSessionDialogs();
  const engine::Task<void> appStart = DialogSystem::PreloadDialogs();
  // Both preloads are started before the wait, so they overlap, and the full load begins only when
  // both are done. An invalid first-session task counts as finished. The predicate holds its own
  // copies of the tasks.
  engine::Until preloaded([firstSession, appStart] {
    return (!firstSession.Valid() || firstSession.IsCompleted()) && appStart.IsCompleted();
  });
  co_await preloaded;
  co_await DialogSystem::LoadAllDialogsAsync();
}

}  // namespace

void AddDialogHost() {
  if (DialogSystem::Instance()) return;
  // Templates and asset access are set up before the manager is created, so its keys have
  // something to resolve to from the start.
  RegisterDialogTemplates();
  AddressableUtilities::Initialise();
  // Dialogs sit on the screens' letterboxed portrait table in any window.
  engine::SceneObject& host =
      AddPortraitCanvas(engine::Engine::Instance().Scenes().PersistentScene(), "DialogSystem", kDialogSortingOrder);
  auto& system = host.AddComponent<DialogSystem>();
  system.raycastBlocker = &MakeBlocker(host);
  system.dialogAssetRefs = References(AllDialogKeys());
  system.appStartDialogAssetRefs = References(AppStartDialogKeys());
}

void EnsureDialogSystem() {
  // After the start-up scene has called AddDialogHost, this returns here and does not start a
  // second load.
  if (DialogSystem::Instance()) return;
  AddDialogHost();
  engine::Engine::Instance().StartRoutine(LoadDialogSets());
}

}  // namespace scenes
