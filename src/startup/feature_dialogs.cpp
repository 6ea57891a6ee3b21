/*
 * Decides which concrete dialog opens for each feature and hands those choices to the dialog
 * manager as callbacks. Install clears the remembered profile version and subscribes to
 * configuration fetches; ChooseProfileVersion then updates the version, which the profile,
 * achievement and friends openers read at the moment they are called. The out-of-coins and
 * purchase openers ask for predictive offers on each call and fall back to the plain dialogs when
 * there are none.
 */
#include "startup/feature_dialogs.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "economy/out_of_coins_dialog.h"
#include "economy/predictive_purchase.h"
#include "economy/purchase_dialog.h"
#include "engine/event.h"
#include "lobby/profile_dialogs.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/coroutiner.h"
#include "shell/dialog_system.h"

namespace FeatureDialogs {
namespace {

// Shared by the callbacks below, which are plain functions without an object to carry it.
struct State {
  std::string profileVersion;
  engine::Subscription configFetched;
};

State& Current() {
  static State state;
  return state;
}

void ChooseProfileVersion() {
  // Fetches heard while no dialog manager is up leave the choice as it was.
  if (!DialogSystem::Instance()) return;
  std::string version = RemoteConfigManager::GetString("profile_dialog_version", "V2");
  // Makes the remote value case-insensitive, so "v3" selects V3. The unsigned parameter matters,
  // as toupper is undefined for most negative values.
  std::transform(version.begin(), version.end(), version.begin(), [](unsigned char c) { return std::toupper(c); });
  // V1 is forced only when the feature is off and the remote key is absent; the mere presence of
  // the key, whatever its value, lifts that.
  const bool crossPromoOff = !AppConstants::FeatureEnabled::CrossPromo() && !RemoteConfigManager::HasKey("cross_promo_profile");
  if (version == "V1" || crossPromoOff)
    Current().profileVersion = "V1";
  else
    Current().profileVersion = version == "V3" ? "V3" : "V2";
}

void OpenProfile(ProfilePage page) {
  // An empty version, before the first choice, matches neither test and so opens the V2 dialog.
  const std::string& version = ProfileDialogVersion();
  if (version == "V1") {
    DialogSystem::Push<ProfileDialog>();
  } else if (version == "V3") {
    DialogSystem::Push<ProfileDialogV3>(
        [page](ProfileDialogV3& dialog) { Coroutiner::StartCoroutine(dialog.SelectPage(page)); });
  } else {
    // This dialog is opened on its main page, whichever page was asked for.
    DialogSystem::Push<ProfileDialogV2>(
        [](ProfileDialogV2& dialog) { Coroutiner::StartCoroutine(dialog.SelectPage(ProfilePage::Profile)); });
  }
}

// Used only for V3, where achievements and friends are pages of one dialog. The requested page
// being open already means nothing to do, a closed dialog is pushed, and an open one switches page
// in place instead of being stacked again.
void OpenProfilePage(ProfilePage page) {
  const ProfilePage open = ProfileDialogV3::OpenPage();
  if (open == page) return;
  if (open == ProfilePage::Closed) {
    OpenProfile(page);
    return;
  }
  if (auto* dialog = DialogSystem::Find<ProfileDialogV3>()) Coroutiner::StartCoroutine(dialog->SelectPage(page));
}

void OpenAchievements() {
  if (ProfileDialogVersion() == "V3") {
    OpenProfilePage(ProfilePage::Achievements);
  } else if (!AchievementDialog::Active()) {
    // Pushed only when no achievement dialog is active, so repeated taps do not stack copies.
    DialogSystem::Push<AchievementDialog>();
  }
}

void OpenFriends() {
  if (ProfileDialogVersion() == "V3")
    OpenProfilePage(ProfilePage::Friends);
  else
    DialogSystem::Push<FriendsDialog>();
}

void OpenOutOfCoins() {
  std::vector<std::string> offers = PredictivePurchaseManager::CheckPredictiveDialogData();
  if (offers.empty()) {
    DialogSystem::Push<OutOfCoinsDialog>();
    return;
  }
  // The offers are moved into the callback, which therefore owns them however late the dialog is
  // set up.
  DialogSystem::Push<PredictivePurchaseDialog>([offers = std::move(offers)](PredictivePurchaseDialog& dialog) {
    dialog.titleText = "OUT OF COINS!";
    dialog.SetProductIds(offers);
  });
}

// The placement name reaches whichever dialog opens; unlike the out-of-coins opener, this one
// leaves the offer dialog's title alone.
void OpenPurchase(const std::string& placementName) {
  std::vector<std::string> offers = PredictivePurchaseManager::CheckPredictiveDialogData();
  if (offers.empty()) {
    DialogSystem::Push<PurchaseDialog>([placementName](PurchaseDialog& dialog) { dialog.SetPlacementName(placementName); });
    return;
  }
  DialogSystem::Push<PredictivePurchaseDialog>([placementName, offers = std::move(offers)](PredictivePurchaseDialog& dialog) {
    dialog.SetProductIds(offers);
    dialog.SetPlacementName(placementName);
  });
}

}  // namespace

void Install() {
  Current().profileVersion.clear();
  // Assigning replaces the handle from an earlier Install, so the state holds one subscription at
  // a time.
  Current().configFetched = RemoteConfigManager::OnConfigFetched().Subscribe(ChooseProfileVersion);
  DialogSystem::SetFeatures({
      .isFirstSession = [] { return UserData::GetSessionCount() == 1; },
      .openProfile = [] { OpenProfile(ProfilePage::Profile); },
      .openProfilePage = OpenProfile,
      .openAchievements = OpenAchievements,
      .openFriends = OpenFriends,
      .openOutOfCoins = OpenOutOfCoins,
      .openPurchase = OpenPurchase,
  });
}

const std::string& ProfileDialogVersion() { return Current().profileVersion; }

}  // namespace FeatureDialogs
