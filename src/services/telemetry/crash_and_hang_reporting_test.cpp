#include <csignal>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/stored_settings.h"
#include "platform/crash_reporter.h"
#include "platform/hang_watchdog.h"
#include "platform/social_network_sdk.h"
#include "services/telemetry/anr_watch_dog.h"
#include "services/telemetry/crash_reporter.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/track.h"
#include "services/telemetry/velkrin.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::RecordingVelkrinAdapter;

// The services under test are process-wide, so each test starts and ends by resetting them;
// otherwise one test's reports or remote values would show up in the next.
class CrashAndHangReportingTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    RemoteConfigManager::ResetForTests();
    platform::CrashReporter::ResetForTests();
    platform::HangWatchdog::ResetForTests();
    platform::SocialNetworkSdk::ResetForTests();
    analytics = RecordingVelkrinAdapter::Install(RecordingVelkrinAdapter::TypedName);
    // The process id keeps test processes that run side by side out of each other's folder. It is
    // taken before any fork, so a child writes where its parent will look.
    folder = fs::temp_directory_path() / ("crash_and_hang_" + std::to_string(getpid()));
    // An earlier process with the same id may have left files behind, and a stale report would
    // upset the counts.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    Velkrin::ResetForTests();
    RemoteConfigManager::ResetForTests();
    platform::CrashReporter::ResetForTests();
    platform::HangWatchdog::ResetForTests();
    platform::SocialNetworkSdk::ResetForTests();
    fs::remove_all(folder);
    EngineTest::TearDown();
  }

  // Gives the first argument of each recorded call to the operation, in the order of the calls. A
  // matching call must have at least one argument.
  std::vector<std::string> Sent(const std::string& operation) const {
    std::vector<std::string> texts;
    for (const auto& call : analytics->calls)
      if (call.operation == operation) texts.push_back(RecordingVelkrinAdapter::ArgumentText(call.arguments[0]));
    return texts;
  }

  // The ANR component of a scene whose remote configuration holds "anr_watchdog" (or nothing).
  engine::SceneObject& StartWatchDogComponent(const std::optional<std::string>& value) {
    std::map<std::string, std::string> values;
    // Without a value the map stays empty but is still activated below, so the component's wait
    // can end and the missing key itself is tested.
    if (value) values[ANRWatchDog::RemoteConfigKey] = *value;
    RemoteConfigManager::SetActivatedValues(values);
    engine::SceneObject& object = engine::CreateObject("ANR");
    object.AddComponent<ANRWatchDog>();
    // Two frames let the component start and its routine get past the wait before a test looks at
    // the result.
    Step();
    Step();
    return object;
  }

  std::shared_ptr<RecordingVelkrinAdapter> analytics;
  fs::path folder;
};

TEST_F(CrashAndHangReportingTest, ACrashedRunsReportIsSentOnceAtTheNextStart) {
  // The crash happens in a child process, so the parent survives it and can play the next start of
  // the program.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The crash is intended, so the child leaves no core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    platform::DesktopCrashReporter::InstallFatalSignalHandler(folder);
    raise(SIGSEGV);
    // Should the signal not end the child, it must not return into the test framework and run the
    // remaining tests a second time.
    _exit(0);  // not reached: the handler raises the signal again
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The child has to die of the signal itself: a handler that wrote its report and then exited
  // normally would fail here.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);

  // The next start.
  auto store = std::make_shared<platform::DesktopCrashReporter>(folder);
  platform::CrashReporter::Install(store);
  ASSERT_EQ(store->StoredReports().size(), 1u);
  engine::LogCapture log;
  engine::CreateObject("Crashes").AddComponent<CrashReporter>();
  Step();
  const auto crashes = Sent("LogCrash");
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_NE(crashes[0].find("Fatal signal 11 (SIGSEGV)"), std::string::npos) << crashes[0];
  // Sending has to remove the report both from the store's list and from the disk.
  EXPECT_TRUE(store->StoredReports().empty());
  EXPECT_TRUE(fs::is_empty(folder));

  // A second component in the same run finds nothing left, so the count stays at one.
  engine::CreateObject("Again").AddComponent<CrashReporter>();
  Step();
  EXPECT_EQ(Sent("LogCrash").size(), 1u);
}

TEST_F(CrashAndHangReportingTest, EachStoredReportIsLoggedSentAndDeletedInOrder) {
  auto reporter = std::make_shared<platform::RecordingCrashReporter>();
  reporter->storedReports = {{"a", {}, "first"}, {"b", {}, "second"}};
  platform::CrashReporter::Install(reporter);
  engine::LogCapture log;
  engine::CreateObject("Crashes").AddComponent<CrashReporter>();
  Step();
  // Equality of the whole list checks the order as well as the texts.
  EXPECT_EQ(Sent("LogCrash"), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(reporter->storedReports.empty());
}

TEST_F(CrashAndHangReportingTest, TheWatchdogReportsOneStallPastItsLimitForTheNextRun) {
  const fs::path report = folder / "hang.txt";
  // The watchdog reads this counter through the lambda; a stall is a stretch of time in which it
  // does not change.
  std::int64_t frames = 0;
  {
    platform::FrameHangWatchdog watchdog(report, [&frames] { return frames; });
    watchdog.SetTimeout(4.0f);
    watchdog.NoteScene("Poker_SinglePlay");
    // The argument is the time in seconds. The counter moves on by 11.0, so the stall is measured
    // from there: 14.9 is 3.9 s in and under the limit, 15.0 is exactly 4.0 s and is reported.
    EXPECT_FALSE(watchdog.Check(10.0));
    frames = 1;
    EXPECT_FALSE(watchdog.Check(11.0));
    EXPECT_FALSE(watchdog.Check(14.9));
    EXPECT_TRUE(watchdog.Check(15.0));
    EXPECT_FALSE(watchdog.Check(20.0));  // one report per stall
    // A new frame ends the stall and starts the measuring afresh at 21.0, so 24.5 is only 3.5 s
    // in.
    frames = 2;
    EXPECT_FALSE(watchdog.Check(21.0));
    EXPECT_FALSE(watchdog.Check(24.5));
    // The run that stalled does not get its own report back; it is meant for the next one.
    EXPECT_TRUE(watchdog.StoredStackTrace().empty());
  }
  // A second watchdog on the same path plays the next run. It still offers the text although the
  // file is gone by then, so a third run would find nothing.
  platform::FrameHangWatchdog nextRun(report, [] { return std::int64_t{0}; });
  EXPECT_NE(nextRun.StoredStackTrace().find("stalled for 4.0 s"), std::string::npos) << nextRun.StoredStackTrace();
  EXPECT_NE(nextRun.StoredStackTrace().find("Poker_SinglePlay"), std::string::npos);
  EXPECT_FALSE(fs::exists(report));
}

TEST_F(CrashAndHangReportingTest, AnEnabledWatchdogGetsTheRemoteLimitAndReportsTheLastHangOnce) {
  auto watchdog = std::make_unique<platform::RecordingHangWatchdog>();
  watchdog->stackTrace = "stalled in Poker_SinglePlay";
  // Ownership moves to the platform slot on the next line; the reference stays usable because the
  // object itself does not move.
  auto& recording = *watchdog;
  platform::HangWatchdog::Set(std::move(watchdog));
  StartWatchDogComponent(R"({"enabled": true, "threshold": 3})");
  EXPECT_EQ(recording.timeout, 3.0f);
  EXPECT_EQ(Sent("LogANR"), std::vector<std::string>{"stalled in Poker_SinglePlay"});
}

TEST_F(CrashAndHangReportingTest, AThresholdOutsideZeroToFiveIsForcedToFour) {
  for (const char* threshold : {"5", "7", "-1", "4.99"}) {
    SCOPED_TRACE(threshold);
    // Each value needs a clean start, or the one before it could still be active.
    RemoteConfigManager::ResetForTests();
    RemoteConfigManager::SetActivatedValues(
        {{ANRWatchDog::RemoteConfigKey, std::string(R"({"enabled": true, "threshold": )") + threshold + "}"}});
    const float limit = ANRWatchDog::WatchDogThreshold();
    // 4.99 is the one value in the list that is in range, and it must come through unforced.
    if (std::string(threshold) == "4.99") {
      EXPECT_FLOAT_EQ(limit, 4.99f);
      continue;
    }
    EXPECT_EQ(limit, 4.0f);
  }
}

TEST_F(CrashAndHangReportingTest, WithoutTheFeatureTheComponentGoesAndReportsNothing) {
  // Three ways to have no feature: no key at all, an empty record and a text that is not JSON.
  for (const std::optional<std::string>& value : {std::optional<std::string>{}, std::optional<std::string>{"{}"},
                                                  std::optional<std::string>{"not json"}}) {
    auto watchdog = std::make_unique<platform::RecordingHangWatchdog>();
    watchdog->stackTrace = "stalled";
    platform::HangWatchdog::Set(std::move(watchdog));
    engine::LogCapture log;
    engine::SceneObject& object = StartWatchDogComponent(value);
    EXPECT_EQ(object.GetComponent<ANRWatchDog>(), nullptr);
    EXPECT_TRUE(Sent("LogANR").empty());
    // The limit still reads 0 because the routine left before setting one.
    EXPECT_EQ(dynamic_cast<platform::RecordingHangWatchdog&>(platform::HangWatchdog::Current()).timeout, 0.0f);
  }
}

TEST_F(CrashAndHangReportingTest, TheGameStartEventGoesStraightToAnInitialisedLibraryOnly) {
  auto& sdk = dynamic_cast<platform::SocialNetworkSdkStandIn&>(platform::SocialNetworkSdk::Current());
  // The library is not initialised yet, so this event is dropped and does not turn up after Init
  // either: the list below holds one entry, not two.
  Track::LogStartGameEvent(3, "keno", "ClassicKeno");
  EXPECT_TRUE(sdk.typedAppEvents.empty());
  sdk.Init(nullptr, nullptr);
  Track::LogStartGameEvent(3, "DoubleDoubleBonus", "SinglePlay");
  ASSERT_EQ(sdk.typedAppEvents.size(), 1u);
  const auto& parameters = *sdk.typedAppEvents[0].parameters;
  ASSERT_EQ(parameters.size(), 5u);
  EXPECT_EQ(sdk.typedAppEvents[0].name, "fb_mobile_content_view");
  // The parameters are checked by position: the game's name is the third and the number passed
  // first is the fifth, so a change of order fails here.
  EXPECT_EQ(std::get<std::string>(parameters[2].second), "DoubleDoubleBonus");
  EXPECT_EQ(std::get<std::int32_t>(parameters[4].second), 3);
  EXPECT_TRUE(analytics->calls.empty());  // the dispatcher is not involved
}

TEST_F(CrashAndHangReportingTest, TheCohortIsOneAndStoredOnFirstRead) {
  // The key must be absent beforehand, or the read below would not be the first.
  EXPECT_FALSE(engine::StoredSettings::HasKey(Track::UserCohortKey));
  EXPECT_EQ(Track::GetUserCohort(), 1);
  EXPECT_EQ(engine::StoredSettings::GetInt(Track::UserCohortKey), 1);
}

}  // namespace
