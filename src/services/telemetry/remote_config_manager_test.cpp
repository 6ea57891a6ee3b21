/*
 * Drives the static RemoteConfigManager through scripted services and checks the values it reads,
 * its status, its two events, the recorded startup steps and the log. A test either puts values in
 * place with SetActivatedValues, or installs a service and calls Init, then runs frames so that
 * the started work can end before anything is asserted. The manager, the current service, the
 * startup diagnostics and the network answer outlive a single test, so the fixture resets the
 * shared state on both sides of each one. A service's outcomes have to be set before the Init or
 * FetchRemote call that is to meet them.
 */
#include "services/telemetry/remote_config_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "platform/device_info.h"
#include "platform/remote_config_service.h"
#include "services/telemetry/desktop_remote_config_service.h"
#include "services/telemetry/firebase_controller.h"
#include "shell/startup_diagnostics.h"

namespace {

using platform::RemoteConfigStandIn;
using Outcome = RemoteConfigStandIn::Outcome;

// Target type of the JSON reads; its from_json is found by argument-dependent lookup, so the two
// must stay in the same namespace.
struct Blacklist {
  std::vector<int> blacklist;
};
// A missing "blacklist" makes at() throw, and a value of the wrong type makes get_to throw; both
// are nlohmann exceptions, which ReadJson logs and turns into the caller's fallback.
void from_json(const nlohmann::json& json, Blacklist& value) { json.at("blacklist").get_to(value.blacklist); }

// A time-out wait whose limit has always run out unless the work has already ended.
engine::Task<void> ExpiredAtOnce(const engine::Task<void>& task, std::chrono::milliseconds) {
  // Finished work has to pass, otherwise every stage would time out and a test could not single
  // out the one stage it hangs.
  if (task.IsCompleted()) return engine::Task<void>::CompletedTask();
  // The error travels inside the returned task instead of being thrown here, so it surfaces where
  // the wait's result is looked at.
  return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("timed out")));
}

// A service whose settings call throws, as an unexpected error inside Init would.
class ThrowingService : public RemoteConfigStandIn {
public:
  // Throws out of the call itself, so the caller never receives a task whose failure it could
  // examine.
  engine::Task<void> SetConfigSettings(const platform::RemoteConfigSettings&) override {
    throw std::logic_error("service broke");
  }
};

// A service whose fetch throws, as running out of memory while reading a document would.
class ThrowingFetchService : public RemoteConfigStandIn {
public:
  engine::Task<void> Fetch(std::chrono::seconds) override { throw std::bad_alloc(); }
};

// Counts and records the manager's events for the tests, with the network forced on, because
// offline reads would answer fallbacks whatever the service holds.
class RemoteConfigTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    // Comes before the subscriptions below, so that state left from earlier is gone and the reset
    // cannot touch the new handlers.
    Reset();
    platform::DeviceInfo::SetNetworkReachableForTests(true);
    mainThread = std::this_thread::get_id();
    // Thread and status are captured at the moment of the event; by the time a test asserts, the
    // status may have moved on.
    fetched = RemoteConfigManager::OnConfigFetched().Subscribe([this] {
      fetchedOnMainThread.push_back(std::this_thread::get_id() == mainThread);
      statusWhenFetched.push_back(RemoteConfigManager::GetStatus());
    });
    failed = RemoteConfigManager::OnConfigFailed().Subscribe([this] { ++failures; });
  }
  // Both handlers capture this, so they are released first, before the reset and before the
  // fixture goes away.
  void TearDown() override {
    fetched.Reset();
    failed.Reset();
    Reset();
    platform::DeviceInfo::SetNetworkReachableForTests(std::nullopt);
    engine::EngineTest::TearDown();
  }
  static void Reset() {
    RemoteConfigManager::ResetForTests();
    FirebaseController::ResetForTests();
    StartupDiagnostics::ResetForTests();
  }

  // The reference is taken before ownership moves to RemoteConfigService; the heap object stays
  // where it is, so a test can go on changing outcomes through it until another service takes its
  // place.
  RemoteConfigStandIn& InstallStandIn(std::map<std::string, std::string> document) {
    auto service = std::make_unique<RemoteConfigStandIn>(std::move(document));
    RemoteConfigStandIn& ref = *service;
    platform::RemoteConfigService::SetCurrent(std::move(service));
    return ref;
  }
  // Init and FetchRemote return at once, so their results and events are asserted only after some
  // frames have run.
  static void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) Step();
  }
  // Looks for the step as a top-level key of the diagnostics JSON; text that does not parse throws
  // and so fails the test.
  static bool StepLogged(const std::string& name) {
    return nlohmann::json::parse(StartupDiagnostics::LogsJson()).contains(name);
  }
  int FetchedCount() const { return static_cast<int>(fetchedOnMainThread.size()); }

  std::thread::id mainThread;
  // One entry for each fetched event, at the same index as in statusWhenFetched; its size also
  // serves as the event count.
  std::vector<bool> fetchedOnMainThread;
  std::vector<RemoteConfigStatus> statusWhenFetched;
  int failures = 0;
  engine::Subscription fetched;
  engine::Subscription failed;
};

TEST_F(RemoteConfigTest, BeforeInitialisationEveryReadAnswersItsFallback) {
  // The service already holds activated values (its own cache), but Init has not ended.
  RemoteConfigStandIn& service = InstallStandIn({{"flag", "true"}, {"n", "3"}, {"s", "remote"}, {"j", R"({"blacklist":[2]})"}});
  // Fetch and activation go straight to the service, past the manager, so the service holds values
  // while the manager has not started.
  service.Fetch(std::chrono::hours{12});
  service.Activate();
  // Settings that never finish keep Init from ending, which holds the manager in the state under
  // test.
  service.settingsOutcome = Outcome::Hang;
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  EXPECT_FALSE(RemoteConfigManager::GetBool("flag", false));
  EXPECT_TRUE(RemoteConfigManager::GetBool("progressive_jackpot", true));
  EXPECT_EQ(RemoteConfigManager::GetInt("n", 7), 7);
  EXPECT_EQ(RemoteConfigManager::GetString("s", "x"), "x");
  EXPECT_TRUE(RemoteConfigManager::HasKey("s"));  // the service's answer, whatever the status
  EXPECT_FALSE(RemoteConfigManager::HasKey("missing"));
  engine::LogCapture log;
  // GetJson yields empty text at this point, so ReadJson returns the fallback {1} and not the
  // service's {2}.
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSON("j", Blacklist{{1}}).blacklist, std::vector<int>{1});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to use RC before it is initialised"));
  // The fallback text is read instead of the fallback value.
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSONWithFallback("j", R"({"blacklist":[4]})", Blacklist{{1}}).blacklist,
            std::vector<int>{4});
}

TEST_F(RemoteConfigTest, OfflineReadsAnswerFallbacksEvenAfterAnActivation) {
  RemoteConfigManager::SetActivatedValues({{"n", "3"}, {"s", "remote"}, {"enabled_features", R"(["vip_system"])"}});
  EXPECT_EQ(RemoteConfigManager::GetInt("n", 7), 3);
  // Only the network answer changes between the reads of "n", so the move from 3 to 7 comes from
  // being offline alone.
  platform::DeviceInfo::SetNetworkReachableForTests(false);
  EXPECT_EQ(RemoteConfigManager::GetInt("n", 7), 7);
  EXPECT_EQ(RemoteConfigManager::GetString("s", "x"), "x");
  // The activated list does name the feature, but offline it is not consulted and the default
  // false stands.
  EXPECT_FALSE(RemoteConfigManager::GetFeatureEnabled("vip_system", false));
  EXPECT_TRUE(RemoteConfigManager::HasKey("s"));
}

TEST_F(RemoteConfigTest, BoolReadsOnlyTheTwoWords) {
  struct Case {
    const char* text;
    bool fallback;
    bool expected;
    bool formatError;
  };
  // The paired rows for "1" and "yes" differ only in their fallback, which shows the text is not
  // interpreted. The rows with white space carry a true fallback yet expect false: a format error
  // overrides the fallback.
  const Case cases[] = {
      {"true", false, true, false}, {"TRUE", false, true, false}, {"False", true, false, false},
      {"1", true, true, false},     {"1", false, false, false},   {"yes", false, false, false},
      {"yes", true, true, false},   {" true", true, false, true}, {"false ", true, false, true},
      {"", true, true, false},
  };
  for (const Case& c : cases) {
    RemoteConfigManager::SetActivatedValues({{"flag", c.text}});
    // A new capture for each row, so an error logged by an earlier row cannot satisfy this one.
    engine::LogCapture log;
    EXPECT_EQ(RemoteConfigManager::GetBool("flag", c.fallback), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "GetBool format exception. Key: flag"), c.formatError) << c.text;
  }
  EXPECT_FALSE(RemoteConfigManager::GetBool("missing"));
}

TEST_F(RemoteConfigTest, IntReadsWholeNumbersWithin32Bits) {
  // 3000000000 lies above the 32-bit maximum of 2147483647, so "big" is a whole number that still
  // cannot be returned.
  RemoteConfigManager::SetActivatedValues({{"n", "-12"}, {"big", "3000000000"}, {"word", "x"}, {"empty", ""}});
  EXPECT_EQ(RemoteConfigManager::GetInt("n", 5), -12);
  engine::LogCapture log;
  EXPECT_EQ(RemoteConfigManager::GetInt("big", 5), 5);
  // Without a fallback the overflow reads as 0, neither clamped to 2147483647 nor wrapped to
  // -1294967296.
  EXPECT_EQ(RemoteConfigManager::GetInt("big"), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetInt overflowed. Key: big"));
  EXPECT_EQ(RemoteConfigManager::GetInt("word", 5), 5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetInt format exception. Key: word"));
  EXPECT_EQ(RemoteConfigManager::GetInt("missing", 9), 9);
  EXPECT_EQ(RemoteConfigManager::GetInt("missing"), 0);
}

TEST_F(RemoteConfigTest, AStringReadsAPresentValueEvenWhenEmptyAndAMissingOneAsItsFallback) {
  RemoteConfigManager::SetActivatedValues({{"empty", ""}, {"word", "V3"}});
  EXPECT_EQ(RemoteConfigManager::GetString("empty", "V2"), "");
  EXPECT_EQ(RemoteConfigManager::GetString("empty"), "");
  EXPECT_EQ(RemoteConfigManager::GetString("word", "V2"), "V3");
  EXPECT_EQ(RemoteConfigManager::GetString("missing", "V2"), "V2");
  // A present but empty value becomes "{}" while a missing key gives the empty fallback; ReadJson
  // treats both as no record.
  EXPECT_EQ(RemoteConfigManager::GetJson("empty"), "{}");
  EXPECT_EQ(RemoteConfigManager::GetJson("missing"), "");
}

TEST_F(RemoteConfigTest, JsonRecordsReadOrFallBack) {
  RemoteConfigManager::SetActivatedValues({{"good", R"({"blacklist":[1,5]})"}, {"bad", "{not json"}, {"empty", "{}"}});
  const Blacklist fallback{{99}};
  // The extra parentheses keep the comma in {1, 5} from splitting the macro's arguments.
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSON("good", fallback).blacklist, (std::vector<int>{1, 5}));
  // ReadJson answers "{}" before parsing; the log capture starts after this read, so the entry
  // expected below can only come from "bad".
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSON("empty", fallback).blacklist, std::vector<int>{99});
  engine::LogCapture log;
  EXPECT_EQ(RemoteConfigManager::TryToGetAndConvertJSON("bad", fallback).blacklist, std::vector<int>{99});
  EXPECT_FALSE(log.Entries().empty());
}

TEST_F(RemoteConfigTest, TheFeatureListSwitchesFeaturesOnNeverOff) {
  struct Case {
    const char* list;  // nullptr: no such key
    const char* feature;
    bool defaultValue;
    bool expected;
  };
  // Matching is exact, so "VIP_SYSTEM" is not found. An object in place of an array, or a number
  // beside the name, makes the whole list unusable and leaves the default. The "other" row shows
  // that being absent from the list does not switch a feature off.
  const Case cases[] = {
      {R"(["vip_system"])", "vip_system", false, true}, {R"(["vip_system"])", "VIP_SYSTEM", false, false},
      {R"(["vip_system"])", "other", true, true},       {R"({"vip_system": true})", "vip_system", false, false},
      {R"([1, "vip_system"])", "vip_system", false, false}, {"[]", "vip_system", false, false},
      {nullptr, "vip_system", true, true},              {nullptr, "vip_system", false, false},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> values;
    // A null list leaves the key out altogether, which is a different case from a present list
    // that is empty.
    if (c.list) values["enabled_features"] = c.list;
    RemoteConfigManager::SetActivatedValues(values);
    EXPECT_EQ(RemoteConfigManager::GetFeatureEnabled(c.feature, c.defaultValue), c.expected)
        << (c.list ? c.list : "(none)") << " " << c.feature;
  }
}

TEST_F(RemoteConfigTest, AStartThenAResumeAfterTheFileChangedActivateBothOnTheMainThread) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("rc_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "remote.json";
  // The temporary stream closes at the end of the statement, so the document is fully written
  // before the service reads it.
  std::ofstream(file) << R"({"credit_multiplier": 2, "motd": "first"})";
  platform::RemoteConfigService::SetCurrent(std::make_unique<platform::DesktopRemoteConfigService>(platform::RemoteConfigSource{file, {}, {}}));

  RemoteConfigManager::Init(RemoteConfigDefaults::Defaults());
  engine::Until ready = RemoteConfigManager::WaitUntilReady();
  // Asked before any frame has run: with this service the startup wait is already over, while the
  // event is counted only after the frames.
  EXPECT_TRUE(ready.pred());
  Frames();
  ASSERT_EQ(FetchedCount(), 1);
  EXPECT_EQ(RemoteConfigManager::GetInt("credit_multiplier", 1), 2);
  EXPECT_TRUE(StepLogged("remote_config_fetched"));

  std::ofstream(file) << R"({"credit_multiplier": 4, "motd": "second"})";
  RemoteConfigManager::FetchRemote(false);
  Frames();
  ASSERT_EQ(FetchedCount(), 2);
  // Each also matches an empty container; the count asserted just before gives this check its
  // meaning.
  EXPECT_THAT(fetchedOnMainThread, testing::Each(true));
  EXPECT_THAT(statusWhenFetched, testing::Each(RemoteConfigStatus::ActivatedForThisSession));
  EXPECT_EQ(RemoteConfigManager::GetInt("credit_multiplier", 1), 4);
  EXPECT_EQ(RemoteConfigManager::GetString("motd"), "second");
  EXPECT_EQ(failures, 0);
  std::filesystem::remove_all(folder);
}

TEST_F(RemoteConfigTest, AFailedResumeKeepsTheActivationAndTheNextResumeFetchesAgain) {
  RemoteConfigStandIn& service = InstallStandIn({{"bonus", "a"}});
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  ASSERT_EQ(FetchedCount(), 1);
  EXPECT_EQ(service.lastCacheExpiration, std::chrono::hours{12});

  // Changes the installed service after a good start, so only the second fetch fails.
  service.fetchOutcome = Outcome::Fail;
  engine::LogCapture log;
  RemoteConfigManager::FetchRemote(false);
  Frames();
  EXPECT_EQ(failures, 1);
  // The suffix 2 marks a failure the service reported; a fetch that times out or throws records
  // suffix 1 in the tests below.
  EXPECT_TRUE(StepLogged("remote_config_fetch_failed_2"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Remote Config Fetch failed: the service reported the fetch failed"));
  // A failed refresh does not lower the status, so reads keep answering "a" from the earlier
  // activation.
  EXPECT_EQ(RemoteConfigManager::GetStatus(), RemoteConfigStatus::ActivatedForThisSession);
  EXPECT_EQ(RemoteConfigManager::GetString("bonus"), "a");

  service.fetchOutcome = Outcome::Succeed;
  service.SetServerDocument({{"bonus", "b"}});
  RemoteConfigManager::FetchRemote(false);
  Frames();
  EXPECT_EQ(FetchedCount(), 2);
  EXPECT_EQ(RemoteConfigManager::GetString("bonus"), "b");
}

TEST_F(RemoteConfigTest, OfflineAtStartTheFirstResumeOnlineStillFetches) {
  RemoteConfigStandIn& service = InstallStandIn({{"bonus", "a"}});
  platform::DeviceInfo::SetNetworkReachableForTests(false);
  engine::LogCapture log;
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  EXPECT_EQ(RemoteConfigManager::GetStatus(), RemoteConfigStatus::NotActivatedForThisSession);
  EXPECT_TRUE(RemoteConfigManager::IsInitialised());
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(StepLogged("remote_config_activate_fail_0"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the device has no internet connection"));
  // The connection is checked before the service is asked, so the failure costs no fetch.
  EXPECT_EQ(service.fetchCount, 0);

  platform::DeviceInfo::SetNetworkReachableForTests(true);
  // Allowed because Init did apply its settings; no second Init is needed once the device is
  // online.
  RemoteConfigManager::FetchRemote(false);
  Frames();
  EXPECT_EQ(FetchedCount(), 1);
  EXPECT_EQ(RemoteConfigManager::GetString("bonus"), "a");
}

TEST_F(RemoteConfigTest, AFailedInitialisationLetsNoFetchRun) {
  RemoteConfigStandIn& service = InstallStandIn({});
  service.settingsOutcome = Outcome::Fail;
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  // The settings were never applied: no step and no event, and a resume does nothing.
  EXPECT_EQ(RemoteConfigManager::GetStatus(), RemoteConfigStatus::NotActivatedForThisSession);
  EXPECT_EQ(failures, 0);
  // The status equals the one in the offline test above, yet here the call does nothing: what
  // admits a fetch is that the settings were applied, not the status.
  RemoteConfigManager::FetchRemote(false);
  Frames();
  EXPECT_EQ(service.fetchCount, 0);
}

TEST_F(RemoteConfigTest, ATimeOutInEachStageFailsWithItsOwnStep) {
  struct Case {
    Outcome settings, fetch, activate;
    const char* step;
  };
  // Each row hangs one stage and lets the others succeed; the step suffixes 5, 1 and 3 stand for
  // the settings, fetch and activation waits.
  const Case cases[] = {
      {Outcome::Hang, Outcome::Succeed, Outcome::Succeed, "remote_config_fetch_failed_5"},
      {Outcome::Succeed, Outcome::Hang, Outcome::Succeed, "remote_config_fetch_failed_1"},
      {Outcome::Succeed, Outcome::Succeed, Outcome::Hang, "remote_config_fetch_failed_3"},
  };
  for (const Case& c : cases) {
    Reset();
    failures = 0;
    // Subscribed again after the reset, with the count back at zero, so each row sees only its own
    // failure.
    failed = RemoteConfigManager::OnConfigFailed().Subscribe([this] { ++failures; });
    RemoteConfigStandIn& service = InstallStandIn({{"k", "v"}});
    service.settingsOutcome = c.settings;
    service.fetchOutcome = c.fetch;
    service.activateOutcome = c.activate;
    // Has to be in place before Init, whose wait for the settings is the first to use it.
    RemoteConfigManager::SetTimeoutWaitForTests(ExpiredAtOnce);
    RemoteConfigManager::Init(std::nullopt);
    Frames();
    EXPECT_TRUE(StepLogged(c.step)) << c.step;
    EXPECT_EQ(failures, 1) << c.step;
    EXPECT_EQ(RemoteConfigManager::GetStatus(), RemoteConfigStatus::NotActivatedForThisSession) << c.step;
    EXPECT_TRUE(RemoteConfigManager::WaitUntilReady().pred()) << c.step;
    EXPECT_EQ(FetchedCount(), 0) << c.step;
  }
}

TEST_F(RemoteConfigTest, AnInitTimeOutWhoseWorkNeverthelessEndedGoesOnToFetch) {
  InstallStandIn({{"k", "v"}});
  RemoteConfigManager::SetTimeoutWaitForTests([](const engine::Task<void>& task, std::chrono::milliseconds) {
    static int calls = 0;
    // The first wait (Init's) runs out although its work is done; the later ones do not.
    if (++calls == 1) return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("late")));
    // Handing back the work's own task makes the wait end exactly when the work does, with the
    // same result.
    return task;
  });
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  // The late wait is still reported as a failure, but the settings were applied, so the fetch
  // follows. When the settings really hang, the same step is recorded and no fetched event comes.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(StepLogged("remote_config_fetch_failed_5"));
  EXPECT_EQ(FetchedCount(), 1);
  EXPECT_EQ(RemoteConfigManager::GetString("k"), "v");
}

TEST_F(RemoteConfigTest, AnErrorInsideInitEndsTheWaitInsteadOfHangingStartup) {
  platform::RemoteConfigService::SetCurrent(std::make_unique<ThrowingService>());
  engine::LogCapture log;
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  // Any status but Initialising will do: that one would keep the startup wait open and make the
  // later Init be ignored.
  EXPECT_NE(RemoteConfigManager::GetStatus(), RemoteConfigStatus::Initialising);
  EXPECT_TRUE(RemoteConfigManager::WaitUntilReady().pred());
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "service broke"));

  // A later Init is not ignored.
  InstallStandIn({{"k", "v"}});
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  EXPECT_EQ(RemoteConfigManager::GetString("k"), "v");
}

TEST_F(RemoteConfigTest, AnErrorInsideTheFetchIsAFailedFetchAndStartupGoesOn) {
  platform::RemoteConfigService::SetCurrent(std::make_unique<ThrowingFetchService>());
  engine::LogCapture log;
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  EXPECT_EQ(RemoteConfigManager::GetStatus(), RemoteConfigStatus::NotActivatedForThisSession);
  EXPECT_TRUE(RemoteConfigManager::WaitUntilReady().pred());
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(StepLogged("remote_config_fetch_failed_1"));
  // Only the prefix is checked, since the text of bad_alloc's what() is left to the standard
  // library.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Remote config fetch failed: "));
  EXPECT_EQ(RemoteConfigManager::GetString("k", "fallback"), "fallback");
}

TEST_F(RemoteConfigTest, ASecondInitWhileInitialisingChangesNothing) {
  RemoteConfigStandIn& service = InstallStandIn({});
  service.settingsOutcome = Outcome::Hang;
  RemoteConfigManager::Init(std::nullopt);
  // Had the second Init run, it would now get past the settings and reach the fetch; the zero
  // fetch count below shows that it did not.
  service.settingsOutcome = Outcome::Succeed;
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  EXPECT_EQ(RemoteConfigManager::GetStatus(), RemoteConfigStatus::Initialising);
  EXPECT_FALSE(RemoteConfigManager::WaitUntilReady().pred());
  EXPECT_EQ(service.fetchCount, 0);
}

TEST_F(RemoteConfigTest, TheWaitEndsWhenTheRemoteServicesPlatformIsMissing) {
  InstallStandIn({}).settingsOutcome = Outcome::Hang;
  RemoteConfigManager::Init(std::nullopt);
  EXPECT_FALSE(RemoteConfigManager::WaitUntilReady().pred());
  // Nothing else changes between the two predicates, so the missing platform alone ends the wait
  // while Init still hangs.
  FirebaseController::MarkNotAvailable("test");
  EXPECT_TRUE(RemoteConfigManager::WaitUntilReady().pred());
  EXPECT_FALSE(RemoteConfigManager::GetBool("k", false));
}

TEST_F(RemoteConfigTest, RealtimeNoticesBeforeTheAppIsUpActivateAndCallNothing) {
  RemoteConfigStandIn& service = InstallStandIn({{"k", "v"}});
  int calls = 0;
  // Assigning through the returned reference fills the manager's single slot and replaces any
  // listener already there.
  RemoteConfigManager::OnConfigFetchedRealtime() = [&calls](const std::vector<std::string>&) { ++calls; };
  RemoteConfigManager::Init(std::nullopt);
  Frames();
  service.RaiseRealtimeUpdate({{"k"}, 0});
  EXPECT_EQ(calls, 0);
  // The one event is from Init's own fetch; the notice adds none.
  EXPECT_EQ(FetchedCount(), 1);
}

}  // namespace
