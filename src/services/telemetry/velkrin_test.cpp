/*
 * Tests how Velkrin hands events to its adapters: waiting for one that is not ready, replay order,
 * failures and step counters, and then how the facade builds its dispatcher from the settings. The
 * fixture registers two recording adapters; tests switch them between ready, not ready and failing
 * and compare what each one recorded. The dispatcher and the settings are shared by the whole
 * process, so tests reset or replace them instead of relying on the order they run in.
 */
#include "services/telemetry/velkrin.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "platform/engine_analytics_service.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/velkrin_impl.h"
#include "services/telemetry/velkrin_settings.h"

namespace {

using Tolvane::RecordingVelkrinAdapter;

class VelkrinDispatcherTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    engine::Time::Reset();
    engine::Log::SetConsoleEnabled(false);
    first = RecordingVelkrinAdapter::Install(RecordingVelkrinAdapter::TypedName);
    second = RecordingVelkrinAdapter::Add(RecordingVelkrinAdapter::TypedName);
  }
  void TearDown() override {
    Velkrin::ResetForTests();
    platform::EngineAnalyticsService::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }

  // Takes the first argument of every recorded call whatever the operation, so it suits only tests
  // that log nothing but crashes.
  static std::vector<std::string> Crashes(const RecordingVelkrinAdapter& adapter) {
    std::vector<std::string> texts;
    for (const auto& call : adapter.calls) texts.push_back(RecordingVelkrinAdapter::ArgumentText(call.arguments[0]));
    return texts;
  }

  std::shared_ptr<RecordingVelkrinAdapter> first;
  std::shared_ptr<RecordingVelkrinAdapter> second;
};

TEST_F(VelkrinDispatcherTest, AnAdapterNotReadyGetsItsWaitingEventsFirstAndEachOnce) {
  second->ready = false;
  Velkrin::LogCrash("one");
  EXPECT_EQ(Crashes(*first), std::vector<std::string>{"one"});
  EXPECT_TRUE(second->calls.empty());
  // One entry, not two: the first adapter already has the event and only the second is still owed
  // it.
  ASSERT_EQ(Velkrin::Impl().EventQueue().size(), 1u);

  second->ready = true;
  // This event triggers the replay, so the second adapter must receive "one" before "two". "three"
  // then finds nothing waiting, which shows that the replayed entry was removed.
  Velkrin::LogCrash("two");
  Velkrin::LogCrash("three");
  EXPECT_EQ(Crashes(*first), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Crashes(*second), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_FALSE(Velkrin::Impl().HasQueuedEvent());
}

TEST_F(VelkrinDispatcherTest, EachAdapterHasItsOwnFiftyWaitingEntries) {
  second->ready = false;
  engine::LogCapture log;
  // The second adapter's entries 0 to 49 fill its share and 50 to 59 are dropped: a full queue
  // refuses the newest entry and keeps the oldest.
  for (int i = 0; i < 60; ++i) Velkrin::LogCrash(std::to_string(i));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Event Queue is Larger than Max Size 50"));
  EXPECT_EQ(Velkrin::Impl().EventQueue().size(), 50u);

  // A service that never becomes ready does not crowd out one that is briefly not ready.
  first->ready = false;
  // The second adapter's share is still full here, so this entry would be lost if both adapters
  // drew on one limit.
  Velkrin::LogCrash("while away");
  first->ready = true;
  Velkrin::LogCrash("back");
  // 60 events delivered live, then "while away" from the queue and "back" live make 62, at indexes
  // 60 and 61 for the last two.
  ASSERT_EQ(first->calls.size(), 62u);
  EXPECT_EQ(Crashes(*first)[60], "while away");
  EXPECT_EQ(Crashes(*first)[61], "back");

  second->ready = true;
  Velkrin::LogCrash("last");
  const auto received = Crashes(*second);
  // The 50 kept entries plus "last" make 51; "while away" and "back" were dropped for this adapter
  // because its share was full.
  ASSERT_EQ(received.size(), 51u);
  EXPECT_EQ(received.front(), "0");
  EXPECT_EQ(received[49], "49");
  EXPECT_EQ(received.back(), "last");
}

TEST_F(VelkrinDispatcherTest, AFailingAdapterStopsNeitherTheNextNorTheQueue) {
  first->failing = true;
  engine::LogCapture log;
  Velkrin::LogCrash("one");
  EXPECT_EQ(Crashes(*second), std::vector<std::string>{"one"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error in Agent Recording"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Caught analytics event exception LogCrash recording adapter set to fail"));

  // A waiting entry whose delivery fails counts as delivered.
  first->failing = false;
  first->ready = false;
  Velkrin::LogCrash("two");
  first->ready = true;
  first->failing = true;
  // Replays "two", which fails, and then fails itself. Neither is tried again, so "four" is the
  // only call the first adapter records.
  Velkrin::LogCrash("three");
  first->failing = false;
  Velkrin::LogCrash("four");
  EXPECT_EQ(Crashes(*first), std::vector<std::string>{"four"});
  EXPECT_EQ(Crashes(*second), (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(VelkrinDispatcherTest, AnEventLoggedWhileTheQueueIsReplayedSendsNothingTwice) {
  first->ready = false;
  Velkrin::LogCrash("one");
  Velkrin::LogCrash("two");
  first->ready = true;
  bool nested = false;
  first->onCall = [&nested] {
    // The exchange lets only the first delivery log the extra event; otherwise each nested
    // delivery would log another without end.
    if (std::exchange(nested, true)) return;
    Velkrin::LogCrash("nested");
  };
  Velkrin::LogCrash("three");
  // "nested" is logged while "two" still waits, so it goes behind "two" but ahead of "three", the
  // event that started the replay.
  EXPECT_EQ(Crashes(*first), (std::vector<std::string>{"one", "two", "nested", "three"}));
  EXPECT_FALSE(Velkrin::Impl().HasQueuedEvent());
}

TEST_F(VelkrinDispatcherTest, GenericServicesGetTheOperationNameAndTheDictionaryOnly) {
  auto generic = RecordingVelkrinAdapter::Add(RecordingVelkrinAdapter::GenericName);
  Velkrin::LogSupportRequest();
  ASSERT_EQ(generic->events.size(), 1u);
  EXPECT_EQ(generic->events[0].name, "LogSupportRequest");
  EXPECT_EQ(generic->events[0].dictionary, nullptr);
  EXPECT_TRUE(generic->calls.empty());
}

// Uses no fixture, because the fixture would install adapters and the dispatcher would not be
// built from the settings. They are put in place before the first event, and number 2 is "Engine"
// in the default option list.
TEST(VelkrinFacadeTest, TheFirstEventBuildsTheDispatcherWithTheConfiguredServices) {
  engine::StoredSettings::UseInMemory();
  Velkrin::ResetForTests();
  Tolvane::VelkrinSettings engineOnly;
  engineOnly.PrimaryAnalyticsService = 2;
  engineOnly.PrimaryAnalyticsLevel = 2;
  Tolvane::VelkrinSettings::SetForTests(engineOnly);
  platform::EngineAnalyticsService::ResetForTests();
  Velkrin::LogCrash("first");
  EXPECT_EQ(Velkrin::Impl().Agents().size(), 1u);
  // The cast to a reference throws if the current service is not the recording one, so the test
  // fails instead of reading a wrong object.
  auto& service = dynamic_cast<platform::RecordingEngineAnalyticsService&>(platform::EngineAnalyticsService::Current());
  ASSERT_EQ(service.events.size(), 1u);
  EXPECT_EQ(service.events[0].name, "crash");
  Velkrin::ResetForTests();
  platform::EngineAnalyticsService::ResetForTests();
}

// With every slot empty there is no adapter to wait for, so the event must not stay in the queue.
TEST(VelkrinFacadeTest, WithoutSettingsNoServiceIsRegisteredAndNothingWaits) {
  engine::StoredSettings::UseInMemory();
  Velkrin::ResetForTests();
  Tolvane::VelkrinSettings::SetForTests(Tolvane::VelkrinSettings{});
  Velkrin::LogCrash("nowhere");
  EXPECT_TRUE(Velkrin::Impl().Agents().empty());
  EXPECT_FALSE(Velkrin::Impl().HasQueuedEvent());
  Velkrin::ResetForTests();
}

TEST_F(VelkrinDispatcherTest, StartupAndOnboardingStepsCountApartFromOnePerProcess) {
  Velkrin::LogStartupStep("a");
  Velkrin::LogUserOnBoardingStep("b");
  Velkrin::LogStartupStep("c");
  // Captures this, not the adapter, so after first is replaced below it reads the new adapter's
  // calls.
  const auto number = [this](std::size_t call) {
    return RecordingVelkrinAdapter::ArgumentText(first->calls[call].arguments[1]);
  };
  EXPECT_EQ(number(0), "1");
  EXPECT_EQ(number(1), "1");
  EXPECT_EQ(number(2), "2");
  // A fresh install starts the numbering at 1 again, although the process is the same.
  first = RecordingVelkrinAdapter::Install(RecordingVelkrinAdapter::TypedName);
  Velkrin::LogStartupStep("again");
  EXPECT_EQ(number(0), "1");
}

}  // namespace
