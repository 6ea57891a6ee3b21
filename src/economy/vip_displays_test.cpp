/*
 * Runs the VIP bar, tier dialog, explanation dialog and table in a real engine scene, with
 * VIPManager supplying tier and points. A test builds its display from bare UI objects, changes
 * points through the manager or hands the bar a change directly, then steps whole frames and reads
 * texts, fill and open dialogs. Manager, helper, bar and dialog flag hold class-wide state, so the
 * fixture clears it before and after each test. Animations and dialogs advance only while frames
 * are stepped, so a check after a change needs enough Seconds before it.
 */
#include "economy/vip_displays.h"

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "economy/purchase_complete_dialog.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "shell/app_config.h"
#include "shell/dialog_system.h"

namespace {

// The VIP feature on, a dialog manager with the bare tier-increase dialog, and a fill bar.
class VipDisplayTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    Reset();
    AppConfig config = AppConstants::Config();
    // VIPManager::Enabled asks for both this config flag and the remote "vip_system" feature, so
    // setting one alone would leave VIP off.
    config.vipEnabled = true;
    AppConstants::Configure(config);
    RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["vip_system"])"}});
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<VIPTierIncreaseDialog>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    Reset();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }
  // These are class-wide values that outlive the scene objects; a PurchaseDialogOpen left true
  // would hold back tier dialogs in the next test.
  static void Reset() {
    DialogSystem::ResetForTests();
    VIPManager::ResetForTests();
    VIPManagerHelper::ResetForTests();
    VIPTierFillBarDisplay::ResetForTests();
    PurchaseCompleteDialog::PurchaseDialogOpen = false;
  }
  VIPTierFillBarDisplay& MakeBar() {
    engine::SceneObject& object = engine::CreateObject("Bar");
    auto& bar = object.AddComponent<VIPTierFillBarDisplay>();
    bar.fill = &engine::AddUiChild(object, "Fill").AddComponent<engine::Image>();
    bar.tierText = &engine::AddUiChild(object, "Tier").AddComponent<engine::Text>();
    bar.pointsText = &engine::AddUiChild(object, "Points").AddComponent<engine::Text>();
    // A few frames let the new component start, so callers can read its texts straight away.
    // Points meant to show from the start must be set before MakeBar.
    Seconds(0.05f);
    return bar;
  }
  // Steps in frames of 1/60 s rather than one large step, so waits and tweens pass through their
  // intermediate states; 0.1 s is about six frames.
  static void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  static int TierIncreaseDialogs() {
    int count = 0;
    for (Dialog* dialog : DialogSystem::ActiveDialogs()) count += dynamic_cast<VIPTierIncreaseDialog*>(dialog) != nullptr;
    return count;
  }
};

TEST_F(VipDisplayTest, TheBarShowsTierPointsAndFill) {
  VIPManager::ChangeTierAndPoints(1, 700);
  VIPTierFillBarDisplay& bar = MakeBar();
  EXPECT_EQ(bar.pointsText->text, "700/2500");
  // Tier 1 runs from 500 to 2500 points, so 700 fills (700 - 500) / (2500 - 500) = 0.1.
  EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 0.1f);
  EXPECT_EQ(bar.tierText->text, "Gold VIP TIER");
  EXPECT_EQ(VIPTierFillBarDisplay::TierText(1), "");
  EXPECT_FLOAT_EQ(VIPTierFillBarDisplay::GetPointsAsBarValue(0, 0), 0.0f);
  EXPECT_EQ(VIPTierFillBarDisplay::PointsText(2500000, 2500000, true), "2500000/2500000");
}

TEST_F(VipDisplayTest, BoughtPointsCrossTwoTiersInsideTheCompleteDialogAndOpenOneTierDialogAfterIt) {
  VIPTierFillBarDisplay& bar = MakeBar();
  PurchaseCompleteDialog::PurchaseDialogOpen = true;
  // The handler is called directly, so VIPManager itself stays at 0 points and the bar works from
  // the change alone. 3000 passes the limits 500 and 2500, which makes two tier steps.
  bar.OnPointsChanged({0, 3000});
  Seconds(0.7f);
  EXPECT_TRUE(VIPTierFillBarDisplay::IsAnyInstanceAnimating);
  Seconds(3.5f);
  EXPECT_FALSE(VIPTierFillBarDisplay::IsAnyInstanceAnimating);
  EXPECT_EQ(bar.tierIDCache, 2);
  EXPECT_EQ(bar.tierText->text, "Platinum VIP TIER");
  // Tier 2 starts at 2500 and ends at 10000: 3000 is 500 into a span of 7500.
  EXPECT_NEAR(bar.fill->FillAmount(), 500.0f / 7500.0f, 1e-4);
  EXPECT_EQ(TierIncreaseDialogs(), 0) << "the tier dialog waits for the complete dialog";
  PurchaseCompleteDialog::PurchaseDialogOpen = false;
  Seconds(1.0f);
  EXPECT_EQ(TierIncreaseDialogs(), 1);
}

TEST_F(VipDisplayTest, TheExplanationOpensOnceUntilItCloses) {
  DialogSystem::RegisterDefaultTemplate<VIPExplanationDialog>();
  VIPManagerHelper::OpenExplanationDialog();
  // The second request comes before any frame has run, so the guard must already hold while the
  // first dialog is still on its way.
  VIPManagerHelper::OpenExplanationDialog();
  Seconds(0.1f);
  ASSERT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
  DialogSystem::ActiveDialogs().front()->Close();
  Seconds(1.0f);
  EXPECT_FALSE(VIPManagerHelper::ExplanationDialogOpen());
  // Opening again proves that closing cleared the guard and not just the dialog.
  VIPManagerHelper::OpenExplanationDialog();
  Seconds(0.1f);
  EXPECT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
}

TEST_F(VipDisplayTest, TheTierDialogNamesTheTierAndItsShares) {
  const VIPManager::Tier& platinum = VIPManager::Tiers()[2];
  EXPECT_EQ(VIPTierIncreaseDialog::TierText(platinum), "Congratulations you are now in the\nPlatinum VIP tier!");
  // The 50 and 20 are the purchase and wheel percentages of the Platinum row, so a change to the
  // tier table changes this text.
  EXPECT_EQ(VIPTierIncreaseDialog::DescriptionText(platinum),
            "You now receive 50% extra coins on purchases and 20% extra coins on your daily wheel spin.");
}

TEST_F(VipDisplayTest, TheTableMarksReachedTiersAndTheCurrentOne) {
  // The tier pictures come from the content catalogue; a column is filled in once its arrives.
  ASSERT_TRUE(engine::Content::InitializeNow());
  // With tier 2 current, columns 1 and 2 count as reached and column 3 is the first locked one.
  VIPManager::ChangeTierAndPoints(2, 3000);
  engine::SceneObject& object = engine::CreateObject("Table");
  auto& table = object.AddComponent<VIPTable>();
  table.columnTemplate = [](engine::SceneObject& parent) -> VIPTableColumn& {
    engine::SceneObject& column = engine::AddUiChild(parent, "Column");
    auto& display = column.AddComponent<VIPTableColumn>();
    display.currentText = &engine::AddUiChild(column, "Current").AddComponent<engine::Text>();
    display.tierText = &engine::AddUiChild(column, "Tier").AddComponent<engine::Text>();
    display.locked = &engine::AddUiChild(column, "Locked");
    return display;
  };
  Seconds(0.5f);
  // An assertion, since the checks below dereference the columns and would crash on one that was
  // not built.
  ASSERT_NE(table.columns[7], nullptr);
  EXPECT_EQ(table.columns[1]->tierText->text, "TIER 1");
  EXPECT_EQ(table.columns[7]->tierText->text, "TIER 7");
  EXPECT_FALSE(table.columns[1]->locked->ActiveSelf());
  EXPECT_FALSE(table.columns[2]->locked->ActiveSelf());
  EXPECT_TRUE(table.columns[3]->locked->ActiveSelf());
  EXPECT_EQ(table.columns[2]->currentText->text, "(CURRENT)");
  EXPECT_EQ(table.columns[1]->currentText->text, "");
  EXPECT_EQ(VIPTableColumn::PointsLabel(2500), "2,500\nVIP PTS");
  EXPECT_EQ(VIPTierEffectsDisplay::TextFor(2), "PLATINUM");
  EXPECT_EQ(VIPTierEffectsDisplay::TextFor(0), "");
}

}  // namespace
