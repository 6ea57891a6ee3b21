/*
 * Covers the assignment lookup, the answer, error and signed-out paths, and the responders that
 * restyle the store. The base fixture resets the static state around each test, and two derived
 * fixtures add a package cell or a purchase dialog. Order matters in the responder tests: the core
 * and the assignment come before the responder, because it picks its side while it is being added.
 */
#include "services/telemetry/ab_test_core.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "economy/iap_package_table_cell_ab_test_responder.h"
#include "economy/purchase_dialog.h"
#include "economy/purchase_dialog_ab_test_responder.h"
#include "engine/engine_test_fixture.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "platform/live_ops_service.h"
#include "services/gameserver/game_service_manager.h"

namespace {

// Without a group name the whole group stays unset, which ABTestResult then reads as "default".
platform::LiveOpsAssignedTest Assigned(std::optional<std::string> test, std::optional<std::string> group) {
  platform::LiveOpsAssignedTest assigned;
  assigned.name = std::move(test);
  if (group) assigned.group = platform::LiveOpsTestGroup{std::move(group)};
  return assigned;
}

class ABTestCoreTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The assignment and the current service are static and would carry over into the next test,
    // so they are cleared both before and after each one.
    ABTestCore::ResetForTests();
    platform::LiveOpsService::ResetForTests();
  }
  void TearDown() override {
    EngineTest::TearDown();
    ABTestCore::ResetForTests();
    platform::LiveOpsService::ResetForTests();
  }

  // The backend's service answering with this assignment, or failing with error.
  platform::LiveOpsServiceStandIn& Backend(std::optional<platform::LiveOpsAssignedTest> assigned,
                                           std::optional<std::string> error = std::nullopt) {
    auto service = std::make_unique<platform::LiveOpsServiceStandIn>();
    service->assignedTest = std::move(assigned);
    service->error = std::move(error);
    platform::LiveOpsServiceStandIn& ref = *service;
    platform::LiveOpsService::SetCurrent(std::move(service));
    return ref;
  }

  static void Assign(std::optional<std::string> test, std::optional<std::string> group) {
    auto service = std::make_unique<platform::LiveOpsServiceStandIn>();
    service->assignedTest = Assigned(std::move(test), std::move(group));
    platform::LiveOpsService::SetCurrent(std::move(service));
    ABTestCore::SetCampaigns();
  }

  static ABTestCore& AddCore() { return engine::CreateObject("Mother").AddComponent<ABTestCore>(); }
};

TEST_F(ABTestCoreTest, EachResponderFindsOnlyItsOwnTestAndGroup) {
  struct Case {
    std::optional<std::string> test, group;
    std::string askedTest, askedGroup;
    TestResultType expected;
  };
  const Case cases[] = {
      {"T", "B", "T", "B", TestResultType::Test},
      {"T", "B", "T", "A", TestResultType::Default},
      {"T", "B", "U", "B", TestResultType::Unset},
      {"T", "B", "t", "B", TestResultType::Unset},
      {"T", "B", "T", "b", TestResultType::Default},
      // A test without a group, or a group without a name, reads as "default".
      {"T", std::nullopt, "T", "default", TestResultType::Test},
      {"T", std::nullopt, "T", "New", TestResultType::Default},
      // No test in the answer: only an empty test name matches it.
      {std::nullopt, std::nullopt, "T", "default", TestResultType::Unset},
  };
  // Each Assign overwrites the stored result, so the cases do not depend on one another. Asked for
  // t/B, the lookup fails on the test name and gives Unset; asked for T/b, it passes the name,
  // fails on the group and gives Default.
  for (const Case& c : cases) {
    Assign(c.test, c.group);
    EXPECT_EQ(ABTestCore::GetTestResultFor(c.askedTest, c.askedGroup), c.expected)
        << c.test.value_or("-") << "/" << c.group.value_or("-") << " asked " << c.askedTest << "/" << c.askedGroup;
  }
}

TEST_F(ABTestCoreTest, WithoutAnAnswerEveryLookupIsUnset) {
  AddCore();
  // An empty name and "default" are what an answer without a test would match, so Unset here shows
  // that no answer at all is a separate state.
  EXPECT_EQ(ABTestCore::GetTestResultFor("", "default"), TestResultType::Unset);
  EXPECT_FALSE(ABTestCore::IsReady());
}

TEST_F(ABTestCoreTest, AnAnswerIsKeptAndLoggedAndAnErrorKeepsThePreviousOne) {
  engine::LogCapture log;
  auto& backend = Backend(Assigned("T", "B"));
  ABTestCore::SetCampaigns();
  ASSERT_TRUE(ABTestCore::TestResult());
  EXPECT_EQ(ABTestCore::TestResult()->groupName, "B");
  EXPECT_TRUE(ABTestCore::IsReady());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "AB Testing Initialised, campaign retrieved. Active test: T"));

  backend.error = "timed out";
  ABTestCore::SetCampaigns();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Error fetching campaign: timed out"));
  EXPECT_EQ(ABTestCore::GetTestResultFor("T", "B"), TestResultType::Test);
  EXPECT_EQ(backend.requestCount, 2);
}

// Ready does not imply a result: after a failed first request the flag is set and TestResult() is
// still empty, so readers have to check both.
TEST_F(ABTestCoreTest, AnErrorAsTheFirstAnswerStillMakesItReady) {
  Backend(std::nullopt, "offline");
  ABTestCore::SetCampaigns();
  EXPECT_TRUE(ABTestCore::IsReady());
  EXPECT_FALSE(ABTestCore::TestResult());
}

// SetCampaigns returns before it registers a callback here, so nothing sets the ready flag.
TEST_F(ABTestCoreTest, WithoutTheLiveOperationsServiceNothingIsAsked) {
  ABTestCore::SetCampaigns();
  EXPECT_FALSE(ABTestCore::IsReady());
  EXPECT_FALSE(ABTestCore::TestResult());
}

TEST_F(ABTestCoreTest, ALoginEventWhileTheBackendIsSignedOutEndsTheWaitWithoutAResult) {
  auto& backend = Backend(Assigned("T", "B"));
  ABTestCore& core = AddCore();
  EXPECT_EQ(ABTestCore::Instance(), &core);
  EXPECT_TRUE(ABTestCore::Enabled());

  // Disabling drops both subscriptions, so the login raised next reaches nobody and the ready flag
  // stays false. Enabling subscribes afresh.
  core.SetEnabled(false);
  EXPECT_FALSE(ABTestCore::Enabled());
  GameServiceManager::OnAnnoLogin().Raise();
  EXPECT_FALSE(ABTestCore::IsReady());

  core.SetEnabled(true);
  GameServiceManager::OnFacebookLogin().Raise();
  EXPECT_TRUE(ABTestCore::IsReady());
  EXPECT_FALSE(ABTestCore::TestResult());
  // The service had T/B to give, so zero requests shows that the ready flag came from the
  // signed-out branch and not from an answer.
  EXPECT_EQ(backend.requestCount, 0);
}

// A package cell with its bonus label and the responder beside it.
class CellResponderTest : public ABTestCoreTest {
protected:
  // The label and the cell are in place before the responder, whose enable hook runs inside
  // AddComponent.
  IAPPackageTableCellABTestResponder& AddCell() {
    engine::SceneObject& object = engine::CreateObject("PackageCell");
    label = &engine::CreateObject("BonusText").AddComponent<engine::Text>();
    cell = &object.AddComponent<IAPPackageTableCell>();
    cell->bonusText = label;
    return object.AddComponent<IAPPackageTableCellABTestResponder>("T", "B");
  }
  // Goes through the cell's own Init, so the responder has to act on an ordinary fill and is not
  // called by the test directly.
  void Fill(const std::string& bonus) const {
    cell->Init(ProductCatalog::Item{}, nlohmann::json{{"saleDiscountString", bonus}}, 1);
  }

  IAPPackageTableCell* cell = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(CellResponderTest, TheTestGroupCallsTheBonusFreeAtEveryFill) {
  AddCore();
  Assign("T", "B");
  AddCell();
  Fill("BONUS 50% BONUS");
  EXPECT_EQ(label->text, "FREE 50% FREE");
  // A second fill shows that the wording is replaced each time, not just once. The match is
  // case-sensitive: "BONUS" becomes "FREE" and "Bonus" stays.
  Fill("200% BONUS Bonus");
  EXPECT_EQ(label->text, "200% FREE Bonus");
}

TEST_F(CellResponderTest, OtherGroupsAndLateAssignmentsLeaveTheTextAlone) {
  AddCore();
  Assign("T", "A");
  auto& responder = AddCell();
  EXPECT_EQ(responder.ResultType, TestResultType::Default);
  Fill("50% BONUS");
  EXPECT_EQ(label->text, "50% BONUS");

  // The side is taken as the responder is enabled.
  Assign("T", "B");
  Fill("50% BONUS");
  EXPECT_EQ(label->text, "50% BONUS");
  // Enabling again repeats the lookup, which now finds T/B and turns the side from Default to
  // Test.
  responder.SetEnabled(false);
  responder.SetEnabled(true);
  Fill("50% BONUS");
  EXPECT_EQ(label->text, "50% FREE");
}

// The assignment matches the responder's test and group, so only the absent core can be the reason
// for the unchanged text.
TEST_F(CellResponderTest, WithoutTheCoreTheResponderRemovesItselfAndChangesNothing) {
  Assign("T", "B");
  AddCell();
  // The responder destroys itself while being added; the test looks for it only after a frame has
  // passed.
  Step();
  EXPECT_EQ(cell->Object().GetComponent<IAPPackageTableCellABTestResponder>(), nullptr);
  Fill("50% BONUS");
  EXPECT_EQ(label->text, "50% BONUS");
}

// A store dialog with its buttons and the responder's replacements; its Start never runs here.
class DialogResponderTest : public ABTestCoreTest {
protected:
  // Builds the row as Hourly, Rate, Video, NewHourly, NewVideo, at sibling indices 0 to 4. The
  // replacements start hidden, and the responder is added last because its enable hook needs the
  // dialog and all the scene values at once.
  PurchaseDialogABTestResponder& AddDialog() {
    engine::SceneObject& root = engine::CreateObject("PurchaseDialog");
    dialog = &root.AddComponent<PurchaseDialog>();
    dialog->cellTemplate = baseCells;
    row = &root.AddChild("StoreButtons");
    for (const char* name : {"Hourly", "Rate", "Video"}) row->AddChild(name);
    dialog->bonusButton = row->FindChild("Hourly");
    dialog->videoButton = row->FindChild("Video");
    // The rate button is showing, so the hourly one is not.
    dialog->bonusButton->SetActive(false);
    engine::SceneObject& newBonus = row->AddChild("NewHourly");
    engine::SceneObject& newVideo = row->AddChild("NewVideo");
    newBonus.SetActive(false);
    newVideo.SetActive(false);
    valueText = &root.AddChild("ValueText").AddComponent<engine::Text>();
    return root.AddComponent<PurchaseDialogABTestResponder>(
        "T", "B",
        PurchaseDialogABTestResponder::SceneValues{newCells, &newVideo, &newBonus,
                                                   &row->AddComponent<engine::HorizontalLayoutGroup>(), valueText});
  }

  // The tests compare these two by pointer to tell which cell template the dialog holds.
  std::shared_ptr<engine::Prefab> baseCells = std::make_shared<engine::Prefab>(
      "Base", [](engine::SceneObject& parent) -> engine::SceneObject& { return parent.AddChild("Base"); });
  std::shared_ptr<engine::Prefab> newCells = std::make_shared<engine::Prefab>(
      "New", [](engine::SceneObject& parent) -> engine::SceneObject& { return parent.AddChild("New"); });
  PurchaseDialog* dialog = nullptr;
  engine::SceneObject* row = nullptr;
  engine::Text* valueText = nullptr;
};

// Each new button takes over the active state of the one it replaces: Video was showing, so
// NewVideo shows and Video is hidden, while Hourly was hidden, so NewHourly stays hidden.
TEST_F(DialogResponderTest, TheTestGroupGetsTheNewCellsAndButtonsShownAsTheOldOnesWere) {
  AddCore();
  Assign("T", "B");
  auto& responder = AddDialog();
  EXPECT_EQ(dialog->cellTemplate, newCells);
  EXPECT_EQ(dialog->videoButton->Name(), "NewVideo");
  EXPECT_TRUE(dialog->videoButton->ActiveSelf());
  EXPECT_FALSE(row->FindChild("Video")->ActiveSelf());
  EXPECT_EQ(dialog->bonusButton->Name(), "NewHourly");
  EXPECT_FALSE(dialog->bonusButton->ActiveSelf());
  EXPECT_EQ(valueText->Object().Parent(), &dialog->Object());

  // A queued dialog is hidden and shown again: its buttons stay as they are.
  responder.SetEnabled(false);
  responder.SetEnabled(true);
  EXPECT_TRUE(dialog->videoButton->ActiveSelf());
  EXPECT_EQ(dialog->videoButton->Name(), "NewVideo");
}

TEST_F(DialogResponderTest, TheDefaultGroupMovesTheValueTextIntoTheButtonRow) {
  AddCore();
  Assign("T", "A");
  AddDialog();
  EXPECT_EQ(valueText->Object().Parent(), row);
  // Index 3 is directly after Hourly, Rate and Video, ahead of the hidden replacements.
  EXPECT_EQ(valueText->Object().SiblingIndex(), 3);
  EXPECT_EQ(dialog->cellTemplate, baseCells);
  EXPECT_EQ(dialog->videoButton->Name(), "Video");
}

TEST_F(DialogResponderTest, AnotherTestOrNoCoreLeavesTheStoreAsBuilt) {
  AddCore();
  Assign("U", "B");
  auto& responder = AddDialog();
  EXPECT_EQ(responder.ResultType, TestResultType::Unset);
  EXPECT_EQ(dialog->cellTemplate, baseCells);
  EXPECT_EQ(valueText->Object().Parent(), &dialog->Object());

  // The frame after Destroy lets the core go before the next assignment. That assignment still
  // succeeds, because the result is static and outlives the core.
  ABTestCore::Instance()->Object().Destroy();
  Step();
  Assign("T", "B");
  engine::SceneObject& root = dialog->Object();
  // Switching the root off and on enables the responder again; this time it finds no core and
  // removes itself, although T/B would now match.
  root.SetActive(false);
  root.SetActive(true);
  Step();
  EXPECT_EQ(root.GetComponent<PurchaseDialogABTestResponder>(), nullptr);
  EXPECT_EQ(dialog->cellTemplate, baseCells);
  EXPECT_EQ(dialog->videoButton->Name(), "Video");
}

}  // namespace
