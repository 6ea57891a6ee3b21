// The openers of feature dialogs the app installs into the dialog manager, and the remote choice
// of profile dialog they follow.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/predictive_purchase.h"
#include "engine/content.h"
#include "engine/prefab.h"
#include "engine/ui_test_fixture.h"
#include "lobby/profile_dialogs.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "startup/feature_dialogs.h"
#include "startup/shell_hooks.h"

namespace {

// Builds a template for the prefab registry: a child of the given parent carrying the single
// component T.
template <typename T>
engine::SceneObject& Build(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& object = engine::AddUiChild(parent, name);
  object.AddComponent<T>();
  return object;
}

// Gives each test a dialog manager on its own canvas, with remote configuration, offers and app
// constants reset. The openers are exercised through DialogSystem, the way callers reach them.
class FeatureDialogsTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    DialogSystem::ResetForTests();
    engine::Prefab::ResetForTests();
    PredictivePurchaseManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    AppConstants::ResetForTests();
    // The tests never call FeatureDialogs::Install themselves; the openers and the fetch
    // subscription they rely on come from this call. It follows the resets, so the hooks are put
    // on fresh state.
    ShellHooks::Install();
    // Needed even by the version test, since fetches are ignored while no dialog manager is up.
    system = &MakeCanvas("Dialogs").AddComponent<DialogSystem>();
  }
  void TearDown() override {
    DialogSystem::ResetForTests();
    engine::Prefab::ResetForTests();
    UiTest::TearDown();
  }

  // Names the same dialogs as start-up and regular ones, then runs both loading passes. Each pass
  // gets ten frames to finish before the next step.
  void LoadAll(std::vector<std::string> appStart) {
    system->appStartDialogAssetRefs = {appStart.begin(), appStart.end()};
    system->dialogAssetRefs = {appStart.begin(), appStart.end()};
    preload = DialogSystem::PreloadDialogs();
    Frames(10);
    all = DialogSystem::LoadAllDialogsAsync();
    Frames(10);
  }

  // The tasks are kept as members so that they live on while the frames advance.
  DialogSystem* system = nullptr;
  engine::Task<void> preload;
  engine::Task<void> all;
};

// The cases cover lower case, an explicit V1, an unknown value that falls back to V2, and V3 with
// cross promotion off, once without the key (V1) and once with it (V3).
TEST_F(FeatureDialogsTest, ProfileVersionFollowsRemoteConfigurationAndTheCrossPromoSwitch) {
  const struct {
    std::string remote;
    bool crossPromo;
    bool hasCrossPromoKey;
    std::string version;
  } cases[] = {
      {"v3", true, false, "V3"}, {"V1", true, true, "V1"}, {"odd", true, false, "V2"},
      {"V3", false, false, "V1"}, {"V3", false, true, "V3"},
  };
  for (const auto& c : cases) {
    AppConfig configuration;
    configuration.crossPromoEnabled = c.crossPromo;
    AppConstants::Configure(configuration);
    std::map<std::string, std::string> values{{"profile_dialog_version", c.remote}};
    if (c.hasCrossPromoKey) values["cross_promo_profile"] = "1";
    // Each case relies on this replacing the previous values: the second sets the cross-promotion
    // key, and the fourth needs it gone.
    RemoteConfigManager::SetActivatedValues(values);
    // Raised by hand in place of a real fetch, which makes the subscribed chooser run before the
    // check below.
    RemoteConfigManager::OnConfigFetched().Raise();
    EXPECT_EQ(FeatureDialogs::ProfileDialogVersion(), c.version) << c.remote;
  }
}

TEST_F(FeatureDialogsTest, PurchaseOpenersChooseTheOfferStoreAndCloseInstanceFindsIt) {
  engine::Prefab::Register("Predictive", [](engine::SceneObject& p) -> engine::SceneObject& {
    return Build<PredictivePurchaseDialog>(p, "Predictive");
  });
  // The manifest key matches the registered prefab name and the name passed to LoadAll, which ties
  // the three together.
  engine::Content::LoadManifestText(R"({"assets": [{"key": "Predictive", "type": "prefab"}]})");
  LoadAll({"Predictive"});
  // Only the derived template is loaded: a plain store push waits, then gives up.
  DialogSystem::OpenPurchaseDialog("lobby");
  Frames(2);
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());

  // From here the same kind of request finds an offer, so the out-of-coins opener takes the
  // predictive branch with its own title and ids.
  PredictivePurchaseManager::SetOfferIds({"coinsale1"});
  DialogSystem::OpenOutOfCoinsDialog();
  Frames(2);
  auto* offer = DialogSystem::Find<PredictivePurchaseDialog>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->titleText, "OUT OF COINS!");
  EXPECT_EQ(offer->ids, std::vector<std::string>{"coinsale1"});
  // Closing by the base type must also reach the derived offer dialog, which the lookup after it
  // confirms.
  DialogSystem::CloseInstance<PurchaseDialog>();
  EXPECT_EQ(DialogSystem::Find<PredictivePurchaseDialog>(), nullptr);
}

}  // namespace
