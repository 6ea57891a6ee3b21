#include "services/telemetry/notification_permissions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/stored_settings.h"
#include "platform/local_notifications_desktop.h"
#include "platform/permission_service.h"
#include "poker/round/app_settings.h"
#include "services/telemetry/android_permissions_manager.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/persistence.h"
#include "shell/app_constants.h"
#include "shell/engine_config.h"

namespace {

// The keys are spelled out instead of taken from AppConstants, so a renamed key, which would
// orphan the values already on players' devices, fails here.
constexpr const char* kTimesDenied = "android_notification_permission_times_denied";
constexpr const char* kDayDenied = "notification_permission_day_denied";
constexpr const char* kScheduled = "notification_permission_request_scheduled";
constexpr const char* kDaysWaiting = "notification_permission_schedule_days_waiting";
constexpr const char* kGranted = "notification_permission_granted";
// Midnight UTC of the day the fixture's clock is fixed to, in the saved text form.
constexpr const char* kToday = "2026-03-04T00:00:00.0000000Z";

class NotificationPermissionsTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    // 15:00 is well inside the day, so the expected midnight proves that the time of day is cut
    // off.
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{15});
    // Comes before Install because it resets the permission service as well.
    Reset();
    permissions = std::make_shared<platform::StandInPermissionService>();
    platform::PermissionService::Install(permissions);
  }
  void TearDown() override {
    Reset();
    engine::Clock::Reset();
    engine::EngineTest::TearDown();
  }
  static void Reset() {
    Persistence::ResetForTests();
    RemoteConfigManager::ResetForTests();
    KxNotificationManager::ResetForTests();
    AppSettings::ResetForTests();
    AppConstants::ResetForTests();
    EngineConfig::ResetForTests();
    platform::PermissionService::ResetForTests();
    platform::LocalNotifications::ResetForTests();
  }
  static void DialogEnabled(bool enabled) {
    RemoteConfigManager::SetActivatedValues(
        {{"notifications_dialog", enabled ? R"({"Enabled": true})" : R"({"Enabled": false})"}});
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  // Runs the request to its end; true when its callback ran.
  static bool Request() {
    bool called = false;
    engine::Engine::Instance().StartRoutine(NotificationPermissions::RequestNotificationPermission([&called] { called = true; }));
    // 59 frames must end inside the one-second wait. The 10 after the check must cover the end of
    // the wait, the answer in a later frame and the routine waking up from it.
    Frames(59);
    EXPECT_FALSE(called) << "the request waits a second first";
    Frames(10);
    return called;
  }
  // A result of -7 means the key is missing, which keeps a stored 0 apart from nothing stored.
  static int Stored(const char* key) { return engine::StoredSettings::GetInt(key, -7); }

  std::shared_ptr<platform::StandInPermissionService> permissions;
};

TEST_F(NotificationPermissionsTest, AGrantedPermissionIsRecordedWithoutAsking) {
  permissions->granted.insert(platform::PermissionService::PostNotifications);
  EXPECT_TRUE(Request());
  EXPECT_EQ(permissions->requests, 0);
  EXPECT_EQ(Stored(kGranted), 1);
}

TEST_F(NotificationPermissionsTest, TheFirstDenialSchedulesTheReAskForToday) {
  permissions->QueueAnswer(false);
  EXPECT_TRUE(Request());
  EXPECT_EQ(permissions->requests, 1);
  EXPECT_EQ(Stored(kGranted), 0);
  // Written while the request is answered: 1 after a denial, 0 after a grant, as the microphone
  // request in the last test shows.
  EXPECT_EQ(Stored("permission_state_android.permission.POST_NOTIFICATIONS"), 1);
  EXPECT_EQ(Stored(kTimesDenied), 1);
  EXPECT_EQ(engine::StoredSettings::GetString(kDayDenied), kToday);
  EXPECT_EQ(Stored(kScheduled), 1);
  EXPECT_EQ(Stored(kDaysWaiting), 0);
  EXPECT_FALSE(NotificationPermissions::PermissionRequestWaiting()) << "only the dialog re-asks";
  DialogEnabled(true);
  // The stored wait is 0 days, so the re-ask is due on the day of the denial itself as soon as the
  // dialog is in use.
  EXPECT_TRUE(NotificationPermissions::PermissionRequestWaiting());
}

TEST_F(NotificationPermissionsTest, ALaterDenialCountsButLeavesTheScheduleAlone) {
  // With one denial on record this one is the second, which must not schedule. The day, flag and
  // wait set below all differ from the 4 March, 1 and 0 that a new schedule would write, so a
  // rewrite would show.
  engine::StoredSettings::SetInt(kTimesDenied, 1);
  engine::StoredSettings::SetString(kDayDenied, "2026-02-01T00:00:00.0000000Z");
  engine::StoredSettings::SetInt(kScheduled, 0);
  engine::StoredSettings::SetInt(kDaysWaiting, 3);
  permissions->QueueAnswer(false);
  EXPECT_TRUE(Request());
  EXPECT_EQ(Stored(kTimesDenied), 2);
  EXPECT_EQ(engine::StoredSettings::GetString(kDayDenied), "2026-02-01T00:00:00.0000000Z");
  EXPECT_EQ(Stored(kScheduled), 0);
  EXPECT_EQ(Stored(kDaysWaiting), 3);
}

TEST_F(NotificationPermissionsTest, AGrantWithTheDialogInUseRegistersTheChannelsAndReschedules) {
  DialogEnabled(true);
  EXPECT_TRUE(Request());
  EXPECT_EQ(Stored(kGranted), 1);
  // Registration runs in its own routine, started when the answer came, and needs frames of its
  // own.
  Frames(5);
  // No library is installed by this fixture, so the one in use after a reset has to be the desktop
  // one; the cast throws if it is not.
  auto& library = dynamic_cast<platform::DesktopLocalNotifications&>(platform::LocalNotifications::Current());
  EXPECT_EQ(library.Channels().size(), 3u);
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 1);
  // A grant leaves the denial counter unwritten.
  EXPECT_EQ(Stored(kTimesDenied), -7);
}

TEST_F(NotificationPermissionsTest, AGrantWithTheDialogUnusedLeavesTheChannelsToStartUp) {
  // The remote record is absent here, so the dialog reads as off and the bookkeeping after the
  // grant stops before the channels.
  EXPECT_TRUE(Request());
  Frames(5);
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 0);
}

TEST_F(NotificationPermissionsTest, TheReAskIsDueFromTheDenialDayPlusTheDaysToWait) {
  DialogEnabled(true);
  struct Case {
    int scheduled;
    const char* dayDenied;  // nullptr: not stored
    int daysWaiting;
    bool waiting;
  };
  // Today is 4 March. A denial on 3 March plus 2 days gives 5 March, not yet due; 2 March plus 2
  // gives 4 March, due since midnight. A wait of -1 rules the re-ask out, and so does a missing or
  // empty day.
  const Case cases[] = {
      {1, kToday, 0, true},
      {0, kToday, 0, false},
      {1, nullptr, 0, false},
      {1, "", 0, false},
      {1, kToday, -1, false},
      {1, "2026-03-03T00:00:00.0000000Z", 2, false},
      {1, "2026-03-02T00:00:00.0000000Z", 2, true},
      {1, "not a date", 0, true},  // read as now
  };
  for (const Case& c : cases) {
    // Needed because a case with a null day writes none and would otherwise see the day of the
    // case before it.
    engine::StoredSettings::DeleteAll();
    engine::StoredSettings::SetInt(kScheduled, c.scheduled);
    if (c.dayDenied) engine::StoredSettings::SetString(kDayDenied, c.dayDenied);
    engine::StoredSettings::SetInt(kDaysWaiting, c.daysWaiting);
    EXPECT_EQ(NotificationPermissions::PermissionRequestWaiting(), c.waiting)
        << (c.dayDenied ? c.dayDenied : "none") << " +" << c.daysWaiting;
  }
}

// The denial day and the re-ask's day are UTC days however far the device is from UTC.
TEST_F(NotificationPermissionsTest, TheReAskCountsUtcDaysInEveryZone) {
  DialogEnabled(true);
  using namespace std::chrono;
  struct Case {
    sys_seconds denied;
    const char* dayDenied;
    sys_seconds nextMidnight;
  };
  // The two denials are two seconds apart, on either side of UTC midnight, so they are stored as
  // different days and come due one day apart.
  const Case cases[] = {
      {sys_days{year{2026} / 3 / 4} + 23h + 59min + 59s, kToday, sys_days{year{2026} / 3 / 5}},
      {sys_days{year{2026} / 3 / 5} + 1s, "2026-03-05T00:00:00.0000000Z", sys_days{year{2026} / 3 / 6}},
  };
  // At +14 h the first denial already falls on 5 March locally, and at -11 h the second still
  // falls on 4 March. Using local dates would store the wrong day in both cases.
  for (const auto offset : {14h, -11h}) {
    engine::Clock::SetLocalOffset(offset);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h, denied " << c.dayDenied);
      engine::StoredSettings::DeleteAll();
      engine::Clock::SetFixed(c.denied);
      NotificationPermissions::SchedulePermissionRequest();
      EXPECT_EQ(engine::StoredSettings::GetString(kDayDenied), c.dayDenied);
      // Scheduling stores a wait of 0. A wait of 1 moves the due time to the next UTC midnight,
      // which is then tested one second before and exactly on it.
      engine::StoredSettings::SetInt(kDaysWaiting, 1);
      engine::Clock::SetFixed(c.nextMidnight - 1s);
      EXPECT_FALSE(NotificationPermissions::PermissionRequestWaiting());
      engine::Clock::SetFixed(c.nextMidnight);
      EXPECT_TRUE(NotificationPermissions::PermissionRequestWaiting());
    }
  }
}

TEST_F(NotificationPermissionsTest, TheChannelRoutineCompletesEvenWithoutThePermission) {
  bool completed = false;
  // No grant is recorded, so the routine skips registration and scheduling but must still call
  // back, or a caller waiting for it would hang.
  engine::Engine::Instance().StartRoutine(NotificationPermissions::InitialiseNotificationChannels([&completed] { completed = true; }));
  Frames(2);
  EXPECT_TRUE(completed);
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 0);
}

TEST_F(NotificationPermissionsTest, RequestingAGrantedPermissionCallsNothingBack) {
  permissions->granted.insert("camera");
  bool called = false;
  // A permission that is already granted gets neither a system request nor a callback. A caller
  // that waits for the answer must therefore check HasPermission first, as
  // RequestNotificationPermission does.
  AndroidPermissionsManager::RequestPermission("camera", [&called](AndroidPermissionsManager::State) { called = true; });
  Frames(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(permissions->requests, 0);
  AndroidPermissionsManager::RequestPermission("microphone", [&called](AndroidPermissionsManager::State state) {
    called = state == AndroidPermissionsManager::State::Granted;
  });
  EXPECT_FALSE(called) << "the answer comes in a later frame";
  Frames(1);
  EXPECT_TRUE(called);
  EXPECT_EQ(Stored("permission_state_microphone"), 0);
}

}  // namespace
