/*
 * Opens the store dialog from its registered templates and checks how an assignment to the
 * store_layout test changes its bonus text, its buttons and where the value text sits. The fixture
 * clears process-wide state before and after each test. A test that wants a group calls Assign
 * before OpenStore, then reads the instantiated objects.
 */
#include "scenes/purchase_dialog_templates.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "economy/iap_package_table_cell_ab_test_responder.h"
#include "economy/product_catalog.h"
#include "economy/purchase_dialog.h"
#include "economy/vip_displays.h"
#include "engine/engine.h"
#include "engine/prefab.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "platform/live_ops_service.h"
#include "services/telemetry/ab_test_core.h"

namespace {

// The payout data is itself JSON held in a string, so its escaped quotes must reach the outer
// parser intact. One product gives the store one cell.
constexpr const char* kCatalog = R"({"products": [
  {"id": "test.pack1", "price": 0.99, "payouts": [{"quantity": 250000,
   "data": "{\"store\": true, \"saleDiscountString\": \"50% BONUS\"}"}]}
]})";

// The store as the app builds it, with the A/B test core in place and the player's assignment.
class StoreLayoutTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    Reset();
    ProductCatalog::SetForTests(ProductCatalog::FromJson(kCatalog));
    scenes::RegisterPurchaseDialogTemplates();
    engine::CreateObject("StartUp").AddComponent<ABTestCore>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    Reset();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }
  static void Reset() {
    ABTestCore::ResetForTests();
    platform::LiveOpsService::ResetForTests();
    ProductCatalog::ResetForTests();
  }

  static void Assign(const std::string& test, const std::string& group) {
    auto service = std::make_unique<platform::LiveOpsServiceStandIn>();
    service->assignedTest = platform::LiveOpsAssignedTest{test, platform::LiveOpsTestGroup{group}};
    platform::LiveOpsService::SetCurrent(std::move(service));
    ABTestCore::SetCampaigns();
  }

  // The store after its first frames.
  static engine::SceneObject& OpenStore() {
    engine::SceneObject& parent = engine::CreateObject("Dialogs");
    engine::SceneObject& store = engine::Prefab::Make("PurchaseDialog")->Instantiate(parent);
    // Three steps of a sixtieth, 0.05 seconds in all, let the new components run before anything
    // is read.
    for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
    return store;
  }
  static const PurchaseDialog& Dialog(const engine::SceneObject& store) { return *store.GetComponent<PurchaseDialog>(); }
  static std::string BonusText(const engine::SceneObject& store) {
    return Dialog(store).Cells().at(0)->bonusText->text;
  }
};

TEST_F(StoreLayoutTest, TheTestGroupSeesFreeInsteadOfBonusAndTheStoreFormButtons) {
  Assign("store_layout", "New");
  engine::SceneObject& store = OpenStore();
  // Stops the test here unless there is exactly one cell, as the next line indexes without a
  // check.
  ASSERT_EQ(Dialog(store).Cells().size(), 1u);
  EXPECT_NE(Dialog(store).Cells()[0]->GetComponent<IAPPackageTableCellABTestResponder>(), nullptr);
  EXPECT_EQ(BonusText(store), "50% FREE");
  // A tier change fills every cell again.
  VIPTierFillBarDisplay::OnVisualTierChange().Raise();
  EXPECT_EQ(BonusText(store), "50% FREE");
  EXPECT_EQ(Dialog(store).videoButton->Name(), "StoreLayoutVideoButtonSlot");
  EXPECT_TRUE(Dialog(store).videoButton->ActiveInHierarchy());
  EXPECT_FALSE(store.FindInSubtree("VideoButtonSlot")->ActiveSelf());
  EXPECT_EQ(Dialog(store).bonusButton->Name(), "StoreLayoutHourlyBonusButton");
}

TEST_F(StoreLayoutTest, WithoutAnAssignmentOrInTheDefaultGroupTheCellsKeepTheirBonus) {
  // Opened before Assign, so this store is built with no assignment. It stays in the scene beside
  // the second one, hence each lookup starts from its own root.
  engine::SceneObject& unset = OpenStore();
  EXPECT_EQ(BonusText(unset), "50% BONUS");
  EXPECT_EQ(Dialog(unset).videoButton->Name(), "VideoButtonSlot");
  EXPECT_EQ(unset.FindInSubtree("StoreValueText")->Parent()->Name(), "Panel");

  Assign("store_layout", "Old");
  engine::SceneObject& other = OpenStore();
  EXPECT_EQ(BonusText(other), "50% BONUS");
  engine::SceneObject& value = *other.FindInSubtree("StoreValueText");
  // The Old group keeps the bonus wording, yet its value text hangs under StoreButtons and not
  // Panel.
  EXPECT_EQ(value.Parent()->Name(), "StoreButtons");
  EXPECT_EQ(value.SiblingIndex(), 3);
}

}  // namespace
