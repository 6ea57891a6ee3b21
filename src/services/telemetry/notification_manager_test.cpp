/*
 * Drives NotificationManager through a fake notification library that hands out predictable ids
 * and records what it is asked to do. The fixture keeps stored settings in memory and installs a
 * new library for each test. A test prepares the stored id list, the library's statuses and the
 * on/off setting first, then creates the component, because its start-up acts on all three.
 * Afterwards the library's records are compared with the manager's id list and with the stored
 * text.
 */
#include "services/telemetry/notification_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/formats.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "platform/local_notifications.h"
#include "poker/round/app_settings.h"
#include "services/telemetry/kx_notification_manager.h"

namespace {

// A library whose ids the test picks, recording what is asked of it.
class RecordingLibrary : public platform::LocalNotifications {
public:
  void RegisterChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel.id); }
  // The id is entered as Scheduled before it is returned, and ids count up from nextId. The first
  // send gives 40 and the second 41, well apart from the small ids the tests store by hand.
  std::int32_t Send(const platform::LocalNotification& notification) override {
    sent.push_back(notification);
    statuses[nextId] = platform::NotificationStatus::Scheduled;
    return nextId++;
  }
  // Counted apart from the single cancels and not added to the cancelled list, so a test can tell
  // a sweep from a cancel by id.
  void CancelAll() override {
    ++cancelAlls;
    statuses.clear();
  }
  // An id without an entry reports Unknown, which is how a test plays an id the system no longer
  // has. The query is recorded in that case too, so an id that was looked up but not cancelled
  // still shows.
  platform::NotificationStatus Status(std::int32_t id) const override {
    asked.push_back(id);
    const auto it = statuses.find(id);
    return it == statuses.end() ? platform::NotificationStatus::Unknown : it->second;
  }
  void Cancel(std::int32_t id) override {
    cancelled.push_back(id);
    statuses.erase(id);
  }
  std::optional<platform::OpenedNotification> LastOpeningNotification() override { return std::nullopt; }

  std::map<std::int32_t, platform::NotificationStatus> statuses;
  std::vector<std::string> channels;
  std::vector<platform::LocalNotification> sent;
  // Mutable because Status is const in the interface but still has to record its queries.
  mutable std::vector<std::int32_t> asked;
  std::vector<std::int32_t> cancelled;
  std::int32_t nextId = 40;
  int cancelAlls = 0;
};

class NotificationManagerTest : public engine::EngineTest {
protected:
  // Reset must come before Install: it also resets LocalNotifications, so the other order would
  // discard the library just installed.
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Reset();
    library = std::make_shared<RecordingLibrary>();
    platform::LocalNotifications::Install(library);
  }
  void TearDown() override {
    Reset();
    engine::EngineTest::TearDown();
  }
  // These classes keep static state, which would otherwise carry over from one test into the next.
  static void Reset() {
    AppSettings::ResetForTests();
    NotificationManager::ResetForTests();
    KxNotificationManager::ResetForTests();
    platform::LocalNotifications::ResetForTests();
  }
  // Adds the component to the persistent scene and steps one frame, so that its start-up has run
  // by the time the caller looks. Stored ids, statuses and the setting must be in place before
  // this call.
  static NotificationManager& Create() {
    auto& manager = engine::Engine::Instance().PersistentScene().CreateObject("NotificationManager")
                        .AddComponent<NotificationManager>();
    Step();
    return manager;
  }

  std::shared_ptr<RecordingLibrary> library;
};

TEST_F(NotificationManagerTest, StartCancelsTheIdsOfEarlierRunsThatAreStillThere) {
  engine::StoredSettings::SetString(NotificationManager::DATA_KEY, R"({"notificationIDs":[5,9,12]})");
  // Id 5 is still pending, 9 is already shown and 12 has no entry. All three are looked up, but 12
  // comes back Unknown and is therefore not cancelled.
  library->statuses = {{5, platform::NotificationStatus::Scheduled}, {9, platform::NotificationStatus::Delivered}};
  NotificationManager& manager = Create();
  EXPECT_EQ(NotificationManager::Instance(), &manager);
  EXPECT_EQ(library->asked, (std::vector<std::int32_t>{5, 9, 12}));
  EXPECT_EQ(library->cancelled, (std::vector<std::int32_t>{5, 9}));
  EXPECT_EQ(manager.notificationIDs, (std::vector<std::int32_t>{5, 9, 12})) << "the list is kept";
  EXPECT_EQ(library->channels, (std::vector<std::string>{"Android_Channel_ID"}));
}

TEST_F(NotificationManagerTest, WithTheSettingOffIdsAreCancelledButNoChannelIsRegistered) {
  // Switched off before Create, since channels are registered during start-up. Clearing the ids of
  // an earlier run does not depend on the setting.
  AppSettings::SetLocalNotifications(false);
  engine::StoredSettings::SetString(NotificationManager::DATA_KEY, R"({"notificationIDs":[5]})");
  library->statuses = {{5, platform::NotificationStatus::Scheduled}};
  NotificationManager& manager = Create();
  EXPECT_EQ(library->cancelled, (std::vector<std::int32_t>{5}));
  EXPECT_TRUE(library->channels.empty());
  // The entry is valid, so the setting alone is what keeps it from reaching the library.
  manager.ScheduleAndroid(&manager.notificationDatas.emplace_back("Hi", "there", 0, 1, 0, 0));
  EXPECT_TRUE(library->sent.empty());
}

TEST_F(NotificationManagerTest, AnUnusableStoredListIsDeleted) {
  // The cases are empty text, an array at the root, a string where the list belongs, a fractional
  // id and text that is not JSON. Each must load as an empty list and also remove the key.
  for (const char* stored : {"", "[1,2]", "{\"notificationIDs\":\"5\"}", "{\"notificationIDs\":[1.5]}", "garbage"}) {
    engine::StoredSettings::SetString(NotificationManager::DATA_KEY, stored);
    // LoadSchedule is called directly, so a bare manager outside the scene will do, and a new one
    // per case carries nothing over.
    NotificationManager manager;
    EXPECT_TRUE(manager.LoadSchedule().empty()) << stored;
    EXPECT_FALSE(engine::StoredSettings::HasKey(NotificationManager::DATA_KEY)) << stored;
  }
  NotificationManager manager;
  EXPECT_TRUE(manager.LoadSchedule().empty());
  EXPECT_FALSE(engine::StoredSettings::HasKey(NotificationManager::DATA_KEY)) << "no key, nothing stored";
}

TEST_F(NotificationManagerTest, SentIdsAreStoredOnlyWhenSaved) {
  NotificationManager& manager = Create();
  const NotificationData data("Bonus", "Ready", 1, 2, 3, 4);
  manager.ScheduleAndroid(&data);
  // A null entry is ignored: two calls leave one notification sent.
  manager.ScheduleAndroid(nullptr);
  ASSERT_EQ(library->sent.size(), 1u);
  EXPECT_EQ(library->sent[0].channelId, "KWT_Android");
  EXPECT_EQ(library->sent[0].smallIcon, "iconsmall");
  EXPECT_EQ(library->sent[0].largeIcon, "iconlarge");
  EXPECT_EQ(manager.notificationIDs, (std::vector<std::int32_t>{40}));
  // Scheduling changes only the list in memory. The key appears with SaveSchedule, holding 40, the
  // first id the library gave out.
  EXPECT_FALSE(engine::StoredSettings::HasKey(NotificationManager::DATA_KEY));
  manager.SaveSchedule();
  EXPECT_EQ(engine::StoredSettings::GetString(NotificationManager::DATA_KEY), R"({"notificationIDs":[40]})");
}

// Two minutes from 23:59 local is 00:01 local the next day, whichever end of the zones the device is at.
TEST_F(NotificationManagerTest, AFireTimeIsTheLocalTimeNowPlusTheWait) {
  NotificationManager& manager = Create();
  const NotificationData data("Bonus", "Ready", 0, 0, 2, 0);
  for (const auto offset : {std::chrono::hours{14}, std::chrono::hours{-11}}) {
    engine::Clock::SetLocalOffset(offset);
    // Subtracting the offset makes the local clock read 23:59 on 4 March in both rounds: 09:59 UTC
    // on 4 March at +14 h, and 10:59 UTC on 5 March at -11 h. A fire time worked out in UTC would
    // miss 00:01 on 5 March in both.
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{23} +
                            std::chrono::minutes{59} - offset);
    manager.ScheduleAndroid(&data);
    const engine::DateTime fire = library->sent.back().fireTime;
    EXPECT_EQ(fire, *engine::DateTime::FromParts(2026, 3, 5, 0, 1)) << "offset " << offset.count() << " h";
    // Checked on its own, so that a UTC time with the same clock reading cannot pass.
    EXPECT_EQ(fire.Kind(), engine::DateTimeKind::Local);
  }
}

TEST_F(NotificationManagerTest, SwitchingNotificationsOffCancelsEverything) {
  NotificationManager& manager = Create();
  const NotificationData data("Bonus", "Ready", 0, 0, 5, 0);
  manager.ScheduleAndroid(&data);
  // This one gets id 41 behind the manager's back, so the manager cannot cancel it by id. That is
  // why cancelled holds just 40 while the statuses still end up empty: CancelAll removes 41.
  library->Send({});  // one of the current scheduler's
  AppSettings::SetLocalNotifications(false);
  EXPECT_EQ(library->cancelled, (std::vector<std::int32_t>{40}));
  EXPECT_EQ(library->cancelAlls, 1);
  EXPECT_TRUE(library->statuses.empty());
  // Zeroed so that the check below counts only what switching on does, which must be no
  // cancelling.
  library->cancelAlls = 0;
  AppSettings::SetLocalNotifications(true);
  EXPECT_EQ(library->cancelAlls, 0);
}

}  // namespace
