/*
 * Checks the connection test that guards the contest dialog, and the messages the lobby's openers
 * show when their dialog cannot be opened. The fixture resets the connection, ping and request
 * state and adds a dialog system, so that a pushed message can be read back by its title. Each
 * test forces the device's reachability first, then advances with Step before it reads a delayed
 * result.
 */
#include "lobby/contest_dialogs.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas_group.h"
#include "engine/scene_object.h"
#include "lobby/contest_widgets.h"
#include "lobby/contest_widgets_test_fixture.h"
#include "lobby/leaderboard_display.h"
#include "platform/device_info.h"
#include "services/web/connection.h"
#include "services/web/network_request.h"
#include "services/web/server_ping.h"
#include "shell/dialog_system.h"

namespace {

class ContestDialogsTest : public ContestScreensTest {
protected:
  void SetUp() override {
    ContestScreensTest::SetUp();
    Connection::ResetForTests();
    ServerPing::ResetForTests();
    NetworkRequest::ResetForTests();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    // The message dialog is the one template needed, since each opener here stops at a failed
    // check.
    DialogSystem::RegisterDefaultTemplate<GenericDialog>();
  }
  void TearDown() override {
    // Clears the forced reachability so that it does not carry over into the next test.
    platform::DeviceInfo::SetNetworkReachableForTests(std::nullopt);
    Connection::ResetForTests();
    ServerPing::ResetForTests();
    ContestScreensTest::TearDown();
  }
  static engine::CanvasGroup& Group(engine::SceneObject& parent, const std::string& name, bool shown) {
    auto& group = parent.AddChild(name).AddComponent<engine::CanvasGroup>();
    ContestDialogConnectionHandler::ShowGroup(&group, shown);
    return group;
  }
  // The first message dialog's title once the manager has shown it; empty when none.
  static std::string ShownTitle() {
    Step(3);
    const auto dialogs = DialogSystem::ActiveDialogs();
    if (dialogs.empty()) return {};
    // A dialog of another kind also gives an empty title, so a matching title proves that a
    // message dialog is in front.
    auto* message = dynamic_cast<GenericDialog*>(dialogs.front());
    return message ? message->title : std::string();
  }
};

TEST_F(ContestDialogsTest, TheConnectionCheckCoversTheDialogAndLeavesTheFailedGroupWhenThePingFails) {
  platform::DeviceInfo::SetNetworkReachableForTests(false);
  engine::SceneObject& dialog = engine::CreateObject("Dialog");
  // The check only needs some component as its owner; nothing of the prize display is tested here.
  engine::Component& owner = dialog.AddComponent<ContestPrizeDisplay>();
  ContestDialogConnectionHandler handler;
  // The groups start in the opposite state to the one asserted later, so the assertions show that
  // the handler changed them.
  handler.blockerGroup = &Group(dialog, "Blocker", false);
  handler.handlerGroup = &Group(dialog, "Handler", false);
  handler.testingGroup = &Group(dialog, "Testing", true);
  handler.failedGroup = &Group(dialog, "Failed", false);
  std::optional<bool> result;
  handler.BeginTest(&owner, [&result](bool passed) { result = passed; });
  EXPECT_EQ(handler.blockerGroup->alpha, 1.0f);
  EXPECT_TRUE(handler.handlerGroup->blocksRaycasts);
  // Nothing is asked before the latency threshold has passed.
  Step(60);
  EXPECT_FALSE(result.has_value());
  Step(120);
  ASSERT_EQ(result, std::optional<bool>(false));
  EXPECT_EQ(handler.failedGroup->alpha, 1.0f);
  EXPECT_EQ(handler.testingGroup->alpha, 0.0f);
  EXPECT_EQ(handler.blockerGroup->alpha, 1.0f);
  EXPECT_FALSE(handler.pingRoutine.Running());

  // An owner that is gone passes at once.
  result.reset();
  // No Step follows, so the callback has to run inside BeginTest itself.
  handler.BeginTest(nullptr, [&result](bool passed) { result = passed; });
  EXPECT_EQ(result, std::optional<bool>(true));
}

TEST_F(ContestDialogsTest, TheOpenersReportAnOfflineDeviceAndAStartStillLoading) {
  auto& contest = engine::CreateObject("ContestEntry").AddComponent<OpenContestDialogButton>();
  auto& club = engine::CreateObject("ClubEntry").AddComponent<OpenRoyalFlushWinnersDialogButton>();
  platform::DeviceInfo::SetNetworkReachableForTests(false);
  contest.OpenDialogOfType();
  EXPECT_EQ(ShownTitle(), "Connectivity");
  // Closed and stepped past, so that the next title read cannot come from this first dialog.
  DialogSystem::CloseAll();
  Step(30);

  // With the connection good, the opener gets as far as the controls, which are the part left
  // unready.
  platform::DeviceInfo::SetNetworkReachableForTests(true);
  Connection::ReportCheck(true);
  controls->initialised = false;
  contest.OpenDialogOfType();
  EXPECT_EQ(ShownTitle(), "Unavailable");
  DialogSystem::CloseAll();
  Step(30);
  club.OpenDialogOfType();
  EXPECT_EQ(ShownTitle(), "Unavailable");
}

}  // namespace
