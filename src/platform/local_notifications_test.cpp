/*
 * Checks the desktop notification library and its banner against a clock that the tests move by
 * hand. The usual path is to send notifications some seconds ahead of local now, advance the
 * clock, let DeliverDue or a frame step show what is due, and then look at statuses and lists. A
 * second library built on the same store key plays the part of a later run, since both use the
 * same in-memory settings. Clock, permission service and installed library are process-wide, so
 * the fixture resets them after each test.
 */
#include "platform/local_notifications_desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/engine_test_fixture.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "platform/local_notifications_banner.h"
#include "platform/permission_service.h"

namespace {

using platform::DesktopLocalNotifications;
using platform::NotificationStatus;

constexpr const char* kStoreKey = "local_notifications";

class LocalNotificationsTest : public engine::EngineTest {
protected:
  // Settings go in memory before a library is built, so stored lists stay out of the real ones.
  // The clock starts at 09:00 UTC, which is 11:00 local with the two-hour offset, so mixing up the
  // two clocks would shift a due time by 7200 seconds.
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{9});
    engine::Clock::SetLocalOffset(std::chrono::hours{2});
    permissions = std::make_shared<platform::StandInPermissionService>();
    permissions->granted.insert(platform::PermissionService::PostNotifications);
    platform::PermissionService::Install(permissions);
  }
  void TearDown() override {
    platform::LocalNotifications::ResetForTests();
    platform::PermissionService::ResetForTests();
    engine::Clock::Reset();
    engine::EngineTest::TearDown();
  }

  // Reads local now afresh at each call, so the same argument names a later moment once the clock
  // has advanced.
  static engine::DateTime LocalIn(int seconds) {
    return engine::DateTime::FromSystemTime(engine::Clock::LocalNow()).SpecifyKind(engine::DateTimeKind::Local)
        .AddSeconds(seconds);
  }
  // The title also goes into the intent data: Due(1, "Bonus") carries {"type":"Bonus"}, which lets
  // a test tell which notification came back.
  static platform::LocalNotification Due(int seconds, const std::string& title, const std::string& channel = "general") {
    return {title, "text", "icon_small", "icon_large", LocalIn(seconds), channel, "{\"type\":\"" + title + "\"}"};
  }
  static platform::NotificationChannel Channel(const std::string& id) {
    platform::NotificationChannel channel;
    channel.id = id;
    return channel;
  }
  static void Advance(int seconds) { engine::Clock::Advance(std::chrono::seconds{seconds}); }

  // The same object that is installed, so a test can take a permission away halfway through.
  std::shared_ptr<platform::StandInPermissionService> permissions;
};

TEST_F(LocalNotificationsTest, ScheduleAndIdsOutliveTheRun) {
  std::int32_t first = 0;
  {
    DesktopLocalNotifications library(kStoreKey);
    library.RegisterChannel(Channel("general"));
    first = library.Send(Due(60, "Soon"));
    library.Send(Due(600, "Later"));
  }
  // The first library is gone by now, so these entries can come only from the stored settings. The
  // clock has not moved, which is why LocalIn(60) still equals the fire time set at sending.
  DesktopLocalNotifications nextRun(kStoreKey);
  ASSERT_EQ(nextRun.Notifications().size(), 2u);
  EXPECT_EQ(nextRun.Notifications()[0].notification.title, "Soon");
  EXPECT_EQ(nextRun.Notifications()[0].notification.fireTime, LocalIn(60));
  EXPECT_EQ(nextRun.Notifications()[0].notification.intentData, "{\"type\":\"Soon\"}");
  ASSERT_EQ(nextRun.Channels().size(), 1u);
  // A later run never hands out an id an earlier run's list may still name.
  EXPECT_GT(nextRun.Send(Due(60, "Third")), first + 1);
}

TEST_F(LocalNotificationsTest, WhatFellDueWhileAwayCountsAsShownWithoutABanner) {
  std::int32_t id = 0;
  {
    DesktopLocalNotifications library(kStoreKey);
    library.RegisterChannel(Channel("general"));
    id = library.Send(Due(60, "Soon"));
  }
  // Time passes while no library exists. The next one finds the entry one second overdue and
  // counts it as delivered while loading, which leaves DeliverDue nothing to return.
  Advance(61);
  DesktopLocalNotifications nextRun(kStoreKey);
  EXPECT_EQ(nextRun.Status(id), NotificationStatus::Delivered);
  EXPECT_TRUE(nextRun.DeliverDue().empty());
}

TEST_F(LocalNotificationsTest, DueNotificationsAreShownEarliestFirstAndOnce) {
  DesktopLocalNotifications library;
  library.RegisterChannel(Channel("general"));
  // The later one is sent first, so the order checked below has to come from the fire times and
  // not from the order of sending.
  const auto later = library.Send(Due(120, "Later"));
  const auto sooner = library.Send(Due(60, "Sooner"));
  library.Send(Due(500, "NotYet"));
  EXPECT_TRUE(library.DeliverDue().empty());
  EXPECT_EQ(library.Status(sooner), NotificationStatus::Scheduled);
  // Lands exactly on the later due time: a notification is due at its second, not only after it.
  // The one at 500 seconds stays out of the result.
  Advance(120);
  const auto shown = library.DeliverDue();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].id, sooner);
  EXPECT_EQ(shown[1].id, later);
  EXPECT_EQ(library.Status(later), NotificationStatus::Delivered);
  EXPECT_TRUE(library.DeliverDue().empty());
}

// A notification for 00:00:30 local falls due then on the local clock at either end of the zones,
// not at that reading of the UTC clock.
TEST_F(LocalNotificationsTest, ADueTimeIsReadOnTheLocalClock) {
  DesktopLocalNotifications library;
  library.RegisterChannel(Channel("general"));
  // Both rounds start at 23:59:59 local. At +14 hours UTC reads 09:59:59 of the day before the due
  // date, so a library going by UTC would show nothing at the end; at -11 hours UTC reads 10:59:59
  // of the due day, and it would show the notification too early.
  for (const auto offset : {std::chrono::hours{14}, std::chrono::hours{-11}}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    engine::Clock::SetLocalOffset(offset);
    const auto localMidnight = std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} - offset;
    engine::Clock::SetFixed(localMidnight - std::chrono::seconds{1});
    const auto id = library.Send(Due(31, "Midnight"));
    // The first round's notification stays in the list as delivered, so the new one is taken from
    // the back.
    EXPECT_EQ(library.Notifications().back().notification.fireTime,
              *engine::DateTime::FromParts(2026, 3, 5, 0, 0, 30, 0, engine::DateTimeKind::Local));
    // 23:59:59 plus 30 seconds is 00:00:29, one second short of the due time.
    Advance(30);
    EXPECT_TRUE(library.DeliverDue().empty());
    Advance(1);
    ASSERT_EQ(library.DeliverDue().size(), 1u);
    EXPECT_EQ(library.Status(id), NotificationStatus::Delivered);
  }
}

TEST_F(LocalNotificationsTest, WithoutPermissionOrChannelNothingIsShown) {
  DesktopLocalNotifications library;
  library.RegisterChannel(Channel("general"));
  const auto noChannel = library.Send(Due(1, "Lost", "unregistered"));
  Advance(1);
  EXPECT_TRUE(library.DeliverDue().empty());
  // A drop removes the entry instead of leaving it scheduled, so registering the channel
  // afterwards would not bring it back.
  EXPECT_EQ(library.Status(noChannel), NotificationStatus::Unknown);

  permissions->granted.clear();
  const auto unpermitted = library.Send(Due(1, "Hidden"));
  Advance(1);
  EXPECT_TRUE(library.DeliverDue().empty());
  EXPECT_EQ(library.Status(unpermitted), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, CancelTakesScheduledAndShownOnes) {
  DesktopLocalNotifications library;
  library.RegisterChannel(Channel("general"));
  const auto shown = library.Send(Due(1, "Shown"));
  const auto scheduled = library.Send(Due(100, "Scheduled"));
  Advance(1);
  // Moves the first one to the shown state while the second still waits, so the two cancels below
  // cover both states.
  library.DeliverDue();
  library.Cancel(shown);
  library.Cancel(scheduled);
  EXPECT_EQ(library.Status(shown), NotificationStatus::Unknown);
  EXPECT_EQ(library.Status(scheduled), NotificationStatus::Unknown);
  library.Send(Due(5, "Again"));
  library.CancelAll();
  EXPECT_TRUE(library.Notifications().empty());
  // CancelAll clears notifications only; registered channels stay for later sends.
  EXPECT_EQ(library.Channels().size(), 1u);
}

TEST_F(LocalNotificationsTest, AnOpeningIsRaisedAndAnsweredOnce) {
  DesktopLocalNotifications library;
  library.RegisterChannel(Channel("general"));
  const auto id = library.Send(Due(1, "Bonus"));
  EXPECT_FALSE(library.Open(id)) << "not shown yet";
  Advance(1);
  library.DeliverDue();
  // Declared before the subscription whose handler writes into it, so it is destroyed after it.
  std::vector<platform::OpenedNotification> raised;
  const auto subscription = platform::LocalNotifications::NotificationOpened().Subscribe(
      [&raised](const platform::OpenedNotification& opened) { raised.push_back(opened); });
  ASSERT_TRUE(library.Open(id));
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].intentData, "{\"type\":\"Bonus\"}");
  EXPECT_EQ(library.Status(id), NotificationStatus::Unknown) << "an opened notification leaves the tray";
  const auto opening = library.LastOpeningNotification();
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->id, id);
  EXPECT_EQ(opening->title, "Bonus");
  EXPECT_FALSE(library.LastOpeningNotification()) << "a second resume reports nothing";
}

TEST_F(LocalNotificationsTest, AStartFromANotificationNeedsOneThatHasBeenShown) {
  std::int32_t shown = 0;
  std::int32_t pending = 0;
  {
    DesktopLocalNotifications library(kStoreKey);
    library.RegisterChannel(Channel("general"));
    shown = library.Send(Due(10, "Shown"));
    pending = library.Send(Due(1000, "Pending"));
  }
  DesktopLocalNotifications nextRun(kStoreKey);
  // A launch from a notification that is not yet shown gives no answer and leaves it scheduled; an
  // id that is in no list gives none either.
  nextRun.OpenAtLaunch(pending);
  EXPECT_FALSE(nextRun.LastOpeningNotification());
  EXPECT_EQ(nextRun.Status(pending), NotificationStatus::Scheduled);
  nextRun.OpenAtLaunch(12345);
  EXPECT_FALSE(nextRun.LastOpeningNotification());
  // The clock a script sets before the start counts.
  Advance(10);
  // This library was built before the clock moved and DeliverDue was never called on it, so the
  // answer depends on LastOpeningNotification taking the current time into account.
  nextRun.OpenAtLaunch(shown);
  const auto opening = nextRun.LastOpeningNotification();
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->title, "Shown");
  EXPECT_FALSE(nextRun.LastOpeningNotification());
}

TEST_F(LocalNotificationsTest, AnUnreadableStoreStartsEmpty) {
  engine::StoredSettings::SetString(kStoreKey, "{\"channels\": [");
  DesktopLocalNotifications library(kStoreKey);
  EXPECT_TRUE(library.Notifications().empty());
  library.RegisterChannel(Channel("general"));
  // A fresh library reads the channel back, which proves that registering it replaced the broken
  // text in the store.
  EXPECT_EQ(DesktopLocalNotifications(kStoreKey).Channels().size(), 1u);
}

TEST_F(LocalNotificationsTest, TheBannerShowsTheLatestAndItsClickOpensIt) {
  auto installed = std::make_shared<DesktopLocalNotifications>();
  // The banner is handed no library, so the one under test has to be installed before a frame
  // runs; the test keeps its own share to drive it.
  platform::LocalNotifications::Install(installed);
  installed->RegisterChannel(Channel("general"));
  platform::NotificationBanner& banner =
      platform::NotificationBanner::AddTo(engine::Engine::Instance().PersistentScene());
  EXPECT_EQ(&platform::NotificationBanner::AddTo(engine::Engine::Instance().PersistentScene()), &banner);
  installed->Send(Due(1, "First"));
  const auto second = installed->Send(Due(2, "Second"));
  Step();
  EXPECT_FALSE(banner.panel->ActiveSelf());
  // Both notifications fall due in the same frame. The banner ends up with the later one, and the
  // click must open that one.
  Advance(2);
  Step();
  ASSERT_TRUE(banner.panel->ActiveSelf());
  EXPECT_EQ(banner.title->text, "Second");
  banner.button->onClick.Raise();
  EXPECT_FALSE(banner.panel->ActiveSelf());
  const auto opening = installed->LastOpeningNotification();
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->id, second);
}

TEST_F(LocalNotificationsTest, TheBannerGoesAfterAWhileOrWithItsNotification) {
  auto installed = std::make_shared<DesktopLocalNotifications>();
  platform::LocalNotifications::Install(installed);
  installed->RegisterChannel(Channel("general"));
  platform::NotificationBanner& banner =
      platform::NotificationBanner::AddTo(engine::Engine::Instance().PersistentScene());
  installed->Send(Due(1, "Timed"));
  Advance(1);
  Step();
  ASSERT_TRUE(banner.panel->ActiveSelf());
  // These 540 frames are meant to outlast the banner's showing time; the loop itself does not
  // advance the clock.
  for (int frame = 0; frame < 60 * 9; ++frame) Step();
  EXPECT_FALSE(banner.panel->ActiveSelf());

  installed->Send(Due(1, "Cancelled"));
  Advance(1);
  Step();
  ASSERT_TRUE(banner.panel->ActiveSelf());
  installed->CancelAll();
  // The banner gets one frame to notice that its notification has left the library.
  Step();
  EXPECT_FALSE(banner.panel->ActiveSelf());
}

}  // namespace
