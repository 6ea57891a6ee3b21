#include "services/telemetry/local_notification_controller.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "shell/engine_config.h"

namespace {

// Answers one opening, as the phone's library does.
class OneOpeningLibrary : public platform::LocalNotifications {
public:
  void RegisterChannel(const platform::NotificationChannel&) override {}
  std::int32_t Send(const platform::LocalNotification&) override { return 0; }
  void CancelAll() override {}
  platform::NotificationStatus Status(std::int32_t) const override { return platform::NotificationStatus::Unknown; }
  void Cancel(std::int32_t) override {}
  std::optional<platform::OpenedNotification> LastOpeningNotification() override {
    // Gives the opening away and leaves nothing, so a second question gets no answer.
    return std::exchange(opening, std::nullopt);
  }
  std::optional<platform::OpenedNotification> opening;
};

// Installs a new recorder for each test, so click counts start from zero, and clears the session
// origin and any opening still waiting.
class LaunchHandlingTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    EngineConfig::ResetForTests();
    LocalNotificationController::ResetForTests();
    analytics = Tolvane::RecordingVelkrinAdapter::Install();
  }
  void TearDown() override {
    LocalNotificationController::ResetForTests();
    // Drops the library a test may have installed, so later tests do not ask it.
    platform::LocalNotifications::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
  std::size_t Clicks() const { return analytics->Count("LogLocalNotificationClick"); }
  // Searches from the newest event back. With no click it throws, which fails the test, as there
  // is no event to refer to.
  const Tolvane::RecordingVelkrinAdapter::Event& LastClick() const {
    for (auto event = analytics->events.rbegin(); event != analytics->events.rend(); ++event)
      if (event->name == "LogLocalNotificationClick") return *event;
    throw std::logic_error("no click");
  }

  std::shared_ptr<Tolvane::RecordingVelkrinAdapter> analytics;
};

TEST_F(LaunchHandlingTest, AColdStartFromAReminderReportsItsPayload) {
  LocalNotificationController::OnNotificationOpened({3, "Bonus Ready!", R"({"type":"Reengagement","identifier":"86000"})"}, false);
  EXPECT_EQ(Clicks(), 0u) << "a cold opening waits for the start-up check";
  LocalNotificationController::OnColdStart();
  ASSERT_EQ(Clicks(), 1u);
  EXPECT_EQ(LastClick().parameters.at("contentId"), "86000");
  EXPECT_EQ(LastClick().parameters.at("contentType"), "Reengagement");
  EXPECT_EQ(LastClick().parameters.at("coldStartup"), "True");
  EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::LocalNotification);
}

TEST_F(LaunchHandlingTest, AWarmOpeningIsReportedOnceHoweverManyResumesFollow) {
  // The identifier is a bare number here, unlike in the cold test, and must still be reported as
  // the text 86000.
  LocalNotificationController::OnNotificationOpened({4, "Bonus Ready!", R"({"type":"Reengagement","identifier":86000})"}, true);
  // The warm opening was already reported when it was handed over, so these two resumes must add
  // nothing.
  LocalNotificationController::OnWarmStart();
  LocalNotificationController::OnWarmStart();
  ASSERT_EQ(Clicks(), 1u);
  EXPECT_EQ(LastClick().parameters.at("contentId"), "86000");
  EXPECT_EQ(LastClick().parameters.at("coldStartup"), "False");
}

TEST_F(LaunchHandlingTest, APayloadThatIsNoRecordSetsTheOriginButReportsNoClick) {
  // The empty text stops before parsing and "not json" fails in it. The last two are valid JSON
  // but no objects.
  for (const char* payload : {"", "not json", "[1]", "\"text\""}) {
    // Clears the origin each time, so the check below sees what this payload set and not the one
    // before.
    EngineConfig::ResetForTests();
    LocalNotificationController::OnNotificationOpened({5, "Legacy", payload}, true);
    EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::LocalNotification) << payload;
  }
  EXPECT_EQ(Clicks(), 0u);
  LocalNotificationController::OnNotificationOpened({6, "Contest", R"({"type":"Contest"})"}, true);
  ASSERT_EQ(Clicks(), 1u);
  EXPECT_EQ(LastClick().parameters.at("contentId"), "") << "an absent identifier reads as empty";
}

TEST_F(LaunchHandlingTest, TheStartChecksAskTheLibraryWhichNotificationOpenedTheApp) {
  auto library = std::make_shared<OneOpeningLibrary>();
  platform::LocalNotifications::Install(library);
  library->opening = platform::OpenedNotification{8, "Bonus Ready!", R"({"type":"Reengagement","identifier":"259200"})"};
  LocalNotificationController::OnColdStart();
  // The cold start has already taken the library's only answer, so the count stays at one and the
  // click keeps its cold mark.
  LocalNotificationController::OnWarmStart();
  ASSERT_EQ(Clicks(), 1u);
  EXPECT_EQ(LastClick().parameters.at("contentId"), "259200");
  EXPECT_EQ(LastClick().parameters.at("coldStartup"), "True");
}

}  // namespace
