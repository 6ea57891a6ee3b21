#include "startup/startup_sequence.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/ad_manager.h"
#include "economy/iap_store_listener.h"
#include "economy/purchase_manager.h"
#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/prefab.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "lobby/deep_link_manager.h"
#include "lobby/terms_of_service_controller.h"
#include "lobby/welcome_notification_controller.h"
#include "platform/crash_reporter.h"
#include "platform/install_attribution.h"
#include "platform/remote_services_platform.h"
#include "services/web/crash_report_settings.h"
#include "shell/app_audio_settings.h"
#include "shell/engine_config.h"
#include "shell/kx_asset_manager.h"
#include "services/telemetry/firebase_controller.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/local_notification_controller.h"
#include "services/telemetry/push_notification_controller.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "services/web/player_suspension_manager.h"
#include "services/telemetry/game_logging_service.h"
#include "shell/addressable_utilities.h"
#include "shell/app_constants.h"
#include "shell/utility.h"
#include "shell/dialog_system.h"
#include "shell/startup_diagnostics.h"

namespace {

using ::testing::ElementsAreArray;
using ShownStep = std::pair<std::string, int>;

// Seconds per simulated frame, and also the slack allowed to a wait that can end only when a frame
// runs.
constexpr float kFrame = 0.1f;

// Every numbered step of a start, in order, as the loading screen sees them.
const std::vector<ShownStep>& ExpectedSteps() {
  // Has to match StartSequence to the letter. Step 19 has no finish under its own number:
  // load_default_game_finish closes it at 22, after the dialog preloads, and step 24 covers two
  // checks with four entries.
  static const std::vector<ShownStep> steps{
      {"start_initialisation", 0},
      {"preload_dialogs_start", 1},
      {"crash_reporter_start", 2},
      {"crash_reporter_finish", 2},
      {"engine_parameters_start", 3},
      {"engine_parameters_finish", 3},
      {"event systems_start", 4},
      {"event_systems_finish", 4},
      {"audio_settings_start", 5},
      {"audio_settings_finish", 5},
      {"analytics_start", 6},
      {"analytics_finish", 6},
      {"request_tracking_authorization_start", 7},
      {"request_tracking_authorization_finish", 7},
      {"ad_networks_start", 8},
      {"ad_networks_finish", 8},
      {"purchasing_start", 9},
      {"purchasing_finish", 9},
      {"connection_start", 10},
      {"connection_finish", 10},
      {"firebase_start", 11},
      {"firebase_finished", 11},
      {"remote_config_start", 12},
      {"remote_config_finish", 12},
      {"notifications_request_start", 13},
      {"notifications_request_finish", 13},
      {"seasonals_start", 14},
      {"seasonals_finish", 14},
      {"app_specific_config_start", 15},
      {"app_specific_config_finish", 15},
      {"set_default_credit_multiplier_with_rc_start", 16},
      {"set_default_credit_multiplier_with_rc_finish", 16},
      {"set_default_game_with_rc_start", 17},
      {"set_default_game_with_rc_finish", 17},
      {"settings_dialog_start", 18},
      {"settings_dialog_finish", 18},
      {"load_default_game_start", 19},
      {"waiting_for_preload_dialogs", 20},
      {"preload_dialogs_finish", 20},
      {"all_dialogs_start_(background)", 21},
      {"load_default_game_finish", 22},
      {"finish_initialisation", 23},
      {"check_suspension_start_(background)", 24},
      {"check_suspension_finish_(background)", 24},
      {"check_valid_app_version_start_(background)", 24},
      {"check_valid_app_version_finish_(background)", 24},
      {"waiting_for_all_dialogs_(background)", 25},
      {"all_dialogs_finish_(background)", 25},
      {"log_player_data_start_(background)", 26},
      {"log_player_data_finish_(background)", 27},
      {"finish_initialisation_(background)", 28},
  };
  return steps;
}

// Collects what a start leaves behind: the steps shown, the number of game loads and the
// components on the start-up object. The hooks run inside the start routine, while a step is being
// logged.
class StartupSequenceTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    // Comes before the service resets and any write by a test, so no setting goes to real storage.
    engine::StoredSettings::UseInMemory();
    ResetServices();
    WatchTheLoadingScreen();
  }

  // A fixed clock, and the numbered steps recorded as the loading screen would show them.
  void WatchTheLoadingScreen() {
    // Focus loss is measured on this clock, and the tests move it with Advance, which gives
    // stretches of exact length.
    engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
    shown.clear();
    onStep.clear();
    // The view set here keeps receiving the steps even though Awake installs its own default view
    // later.
    EngineConfig::SetLoadingStateView([this](const std::string& name, int step, int steps) {
      EXPECT_EQ(steps, EngineConfig::LoadSteps);
      shown.emplace_back(name, step);
      // The hook runs before LogStartupStep returns to the routine, so its effect falls between
      // this step and the next piece of work.
      if (const auto hook = onStep.find(name); hook != onStep.end()) hook->second();
    });
    // A stub default game that takes three frames to come up.
    gameLoads = 0;
    gameUp = false;
    // The load is noted with the number -1, which marks it as no real step and shows where it
    // falls among the numbered ones.
    StartupSequence::SetGameLoader({[this] {
                                   ++gameLoads;
                                   shown.emplace_back("(default game load)", -1);
                                 },
                                 [this]() -> engine::Routine {
                                   // The game is not up at once, so a start that failed to wait
                                   // would reach step 22 with gameUp still false.
                                   for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame();
                                   gameUp = true;
                                 }});
    // A step name holds one hook, so a test that puts its own on this step, as the focus test
    // does, replaces this check.
    onStep["load_default_game_finish"] = [this] { EXPECT_TRUE(gameUp); };
  }
  void TearDown() override {
    // The engine goes first, so that whatever the end of its components still sends lands in this
    // test's services and is cleared with them.
    engine::EngineTest::TearDown();
    ResetServices();
  }

  // Returned by reference so that a test can put in a new recorder as well as read the current
  // one. It is null until ResetServices installs the first.
  static std::shared_ptr<Tolvane::RecordingVelkrinAdapter>& Analytics() {
    static std::shared_ptr<Tolvane::RecordingVelkrinAdapter> recorder;
    return recorder;
  }
  // The last value the facade set for a user property, empty when none.
  static std::string UserProperty(const std::string& name) {
    // The loop goes on past the first match, so of two values set for the same property the later
    // one is returned.
    std::string value;
    for (const auto& event : Analytics()->events)
      if (event.name == "SetUserProperty" && event.parameters.at("name") == name) value = event.parameters.at("property");
    return value;
  }

  // Also called inside tests that go through several cases. It installs a new recorder too, so
  // events of an earlier case are not counted in the next.
  static void ResetServices() {
    EngineConfig::ResetForTests();
    StartupSequence::ResetForTests();
    Analytics() = Tolvane::RecordingVelkrinAdapter::Install();
    RemoteConfigManager::ResetForTests();
    FirebaseController::ResetForTests();
    StartupDiagnostics::ResetForTests();
    platform::CrashReporter::ResetForTests();
    platform::InstallAttribution::ResetForTests();
    PlayerSuspensionManager::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    AppConstants::ResetForTests();
    KxNotificationManager::ResetForTests();
    LocalNotificationController::ResetForTests();
    PushNotificationController::ResetForTests();
    DeepLinkManager::ResetForTests();
    AdManager::ResetForTests();
    WelcomeNotificationController::ResetForTests();
    TermsOfServiceController::ResetForTests();
    CrashReportSettings::ResetForTests();
    DialogSystem::ResetForTests();
    AddressableUtilities::ResetForTests();
    AppAudioSettings::ResetForTests();
    GameLoggingService::ResetForTests();
    Utility::ResetForTests();
  }

  // The store components are switched off so that a test can see step 9 switch them on.
  // StartupSequence is added last, and its Awake has run by the time this returns. The long-start
  // threshold and the Firebase wait are read later, so a test can still set them on the returned
  // component.
  StartupSequence& MakeStartupObject() {
    engine::SceneObject& object = engine::Engine::Instance().Scenes().PersistentScene().CreateObject("Startup");
    purchases = &object.AddComponent<PurchaseManager>();
    purchases->SetEnabled(false);
    listener = &object.AddComponent<IAPStoreListener>();
    listener->SetEnabled(false);
    config = &object.AddComponent<StartupSequence>();
    return *config;
  }

  // Frames until the last background step has been sent, at most limit frames.
  void RunUntilFinished(int limit = 200) {
    // Running out of frames is no failure by itself, so each test checks what it needs afterwards.
    // The default of 200 frames makes 20 s, more than the 10 s that the Firebase wait may take.
    for (int frame = 0; frame < limit && !Sent("finish_initialisation_(background)"); ++frame) Step(kFrame);
  }

  // Keeps the order and the repeats: request_notification_permission comes up twice in an ordinary
  // start.
  static std::vector<std::string> SentSteps() {
    std::vector<std::string> names;
    for (const auto& event : Analytics()->events)
      if (event.name == "LogStartupStep") names.push_back(event.parameters.at("stepName"));
    return names;
  }
  static bool Sent(const std::string& name) {
    const auto names = SentSteps();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  // The real time at which the routine reached a step.
  void RecordTimeOf(const std::string& name, double& at) {
    // Writes through a reference, so the variable has to live until the run is over. Callers start
    // it at -1 to tell a step that was not reached, and any earlier hook on the step is replaced.
    onStep[name] = [&at] { at = engine::Time::RealtimeSinceStartup(); };
  }

  std::vector<ShownStep> shown;
  int gameLoads = 0;
  bool gameUp = false;
  // One action per step name, run each time that step is shown.
  std::map<std::string, std::function<void()>> onStep;
  // These three point into the object made by the last MakeStartupObject call. The scene owns the
  // components, so the pointers are of no use once the engine is reset.
  StartupSequence* config = nullptr;
  PurchaseManager* purchases = nullptr;
  IAPStoreListener* listener = nullptr;
};

// Compares three records of the same start: what the loading screen was shown, what analytics was
// sent and what the diagnostics kept.
TEST_F(StartupSequenceTest, StartShowsEveryNumberedStepInOrderAndSendsEachToAnalytics) {
  MakeStartupObject().longStartupThreshold = 0;  // keeps the step log for reading
  RunUntilFinished();

  std::vector<ShownStep> expectedShown = ExpectedSteps();
  // The load is called between the start of step 19 and the start of step 20, so its entry belongs
  // directly after the former.
  const auto loadStart = std::find(expectedShown.begin(), expectedShown.end(), ShownStep{"load_default_game_start", 19});
  expectedShown.insert(loadStart + 1, ShownStep{"(default game load)", -1});
  EXPECT_THAT(shown, ElementsAreArray(expectedShown));
  EXPECT_EQ(gameLoads, 1);

  // Analytics gets the numbered steps and, inside steps 12 and 13, the remote fetch's and the
  // permission flow's own steps.
  std::vector<std::string> expectedSent;
  for (const auto& [name, step] : ExpectedSteps()) {
    // The fetch reports inside the wait of step 12, so its entry comes just before that step's
    // finish.
    if (name == "remote_config_finish") expectedSent.push_back("remote_config_fetched");
    expectedSent.push_back(name);
    // The permission name is expected twice: RequestNotificationPermissions logs it once, and the
    // request it awaits logs it again before the completion entry.
    if (name == "notifications_request_start")
      expectedSent.insert(expectedSent.end(), {"request_notification_permission", "request_notification_permission",
                                               "complete_notification_permission", "init_notification_channels"});
  }
  EXPECT_THAT(SentSteps(), ElementsAreArray(expectedSent));

  // The diagnostics keep each name once, in order.
  const auto logged = nlohmann::ordered_json::parse(StartupDiagnostics::LogsJson());
  std::vector<std::string> keys;
  // The parsed type is ordered_json, which keeps members in the order of the text; the default
  // json type would sort them by name and hide a wrong order.
  for (const auto& [key, value] : logged.items()) keys.push_back(key);
  std::vector<std::string> unique;
  // Leaves only first occurrences, so the second request_notification_permission drops out.
  for (const auto& name : expectedSent)
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(name);
  EXPECT_THAT(keys, ElementsAreArray(unique));
}

TEST_F(StartupSequenceTest, StartDoesTheWorkOfItsSteps) {
  // The option pages start-up preloads; their templates belong to the scenes.
  for (const std::string_view key : SettingsContentConfig::SettingsDialogContentAddressable)
    engine::Prefab::Register(std::string(key), [](engine::SceneObject& parent) -> engine::SceneObject& {
      // A bare child object will do, as step 18 only needs something to load under each key; a
      // failure logged as an error would show in the check at the end.
      return parent.AddChild("Page");
    });
  engine::LogCapture capture;
  MakeStartupObject();
  Step(kFrame);
  // The session is counted in Awake, so this holds long before the start is finished.
  EXPECT_EQ(UserData::GetSessionCount(), 1);
  RunUntilFinished();

  EXPECT_TRUE(EngineConfig::IsInitialised());
  EXPECT_TRUE(EngineConfig::IsValidAppVersion());
  // MakeStartupObject switched both components off, so finding them on is the work of
  // EnablePurchasing.
  EXPECT_TRUE(purchases->Enabled());
  EXPECT_TRUE(listener->Enabled());
  EXPECT_TRUE(AdManager::AdNetworksInitialised());
  EXPECT_TRUE(RemoteConfigManager::IsInitialised());
  EXPECT_TRUE(DialogSystem::dialogsInitialised);
  EXPECT_EQ(FirebaseController::GetStatus(), FirebaseController::Status::Available);
  // InitFirebase queues this property on the main thread's dispatcher, so its presence also shows
  // that the queue was run.
  EXPECT_EQ(UserProperty("release_build"), "true");
  // Organic is reported even though no notification or link set an origin; the crash metadata
  // below has to agree.
  EXPECT_EQ(UserProperty("session_origin"), "Organic");
  auto& crash = static_cast<platform::RecordingCrashReporter&>(platform::CrashReporter::Current());
  EXPECT_EQ(crash.logBufferLines, 30);
  EXPECT_EQ(crash.metadata.at("session_origin"), "Organic");
  auto& attribution = static_cast<platform::RecordingInstallAttribution&>(platform::InstallAttribution::Current());
  EXPECT_TRUE(attribution.started);
  EXPECT_FALSE(attribution.debugLog);
  EXPECT_TRUE(Persistence::NotificationPermissionGranted());
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 1);  // the channels rescheduled
  const auto& events = Analytics()->events;
  const auto playerData = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "LogPlayerData"; });
  ASSERT_NE(playerData, events.end());
  EXPECT_EQ(playerData->parameters.at("logInType"), "none");
  // The capture began before the component was made, so an error logged at any point of the start
  // fails here with its message.
  for (const auto& entry : capture.Entries())
    EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
  // ResetServices does not cover prefabs, so the pages registered above are removed here.
  engine::Prefab::ResetForTests();
}

TEST_F(StartupSequenceTest, TheEndOfTheStartUpComponentSendsThePendingRounds) {
  MakeStartupObject();
  // Seven equal rounds with a bet of 5 have to leave as one record with a game count of 7 and a
  // total bet of 7 × 5 = 35.
  for (int round = 0; round < 7; ++round) GameLoggingService::LogGame("SinglePlay", "JacksBetter", 1, 5, 0, 1, false);
  // Ends the component without running a frame, so the record comes from OnDestroy and not from
  // the start routine.
  engine::Engine::Reset();
  const auto& events = Analytics()->events;
  ASSERT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "LogGame"; }), 1);
  const auto game = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "LogGame"; });
  EXPECT_EQ(game->parameters.at("gameCount"), "7");
  EXPECT_EQ(game->parameters.at("totalBet"), "35");
  EXPECT_TRUE(GameLoggingService::CurrentBatch().empty());
}

TEST_F(StartupSequenceTest, EachStartCountsOneSession) {
  MakeStartupObject();
  EXPECT_EQ(UserData::GetSessionCount(), 1);
  // Stands for closing the app and opening it again: the engine and two classes forget their
  // state, but the stored settings stay, and the count goes on from 1 to 2.
  engine::Engine::Reset();
  EngineConfig::ResetForTests();
  StartupSequence::ResetForTests();
  MakeStartupObject();
  EXPECT_EQ(UserData::GetSessionCount(), 2);
}

TEST_F(StartupSequenceTest, ALocalNotificationAtColdStartKeepsItsOrigin) {
  // The tap comes before the component exists, as when a notification launches the app.
  // InitAnalytics then must not put Organic in place of this origin.
  LocalNotificationController::OnNotificationOpened({7, "Bonus Ready!", ""}, false);
  MakeStartupObject();
  RunUntilFinished();
  EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::LocalNotification);
  auto& crash = static_cast<platform::RecordingCrashReporter&>(platform::CrashReporter::Current());
  EXPECT_EQ(crash.metadata.at("session_origin"), "LocalNotification");
}

// Focus changes are measured only from the end of step 6 to the end of step 13.
struct FocusCase {
  const char* what;
  // Pairs of a step name and what happens to the component while that step is being logged.
  std::vector<std::pair<std::string, std::function<void(StartupSequence&)>>> atSteps;
  // Seconds expected to come off the start-up time.
  float subtracted;
};

void Lose(StartupSequence& config) { config.OnApplicationFocus(false); }
void Regain(StartupSequence& config) { config.OnApplicationFocus(true); }
// A whole stretch in one call: loss, clock advance and regain. OnApplicationFocus reads the same
// clock, so Away(3) measures as 3 s without a frame being run.
std::function<void(StartupSequence&)> Away(int seconds) {
  return [seconds](StartupSequence& config) {
    Lose(config);
    engine::Clock::Advance(std::chrono::seconds(seconds));
    Regain(config);
  };
}

TEST_F(StartupSequenceTest, FocusLostDuringTheTrackedStepsIsLeftOutOfTheStartupTime) {
  // The cases tell replacing from adding. Stretches of 2 s and 3 s inside one step leave 3,
  // because the second overwrites the first; at steps 8 and 10 they make 5. The rest lie outside
  // the tracked steps or lack a loss, and must give 0.
  const std::vector<FocusCase> cases{
      {"lost at step 8 for 5 s, back at step 9",
       {{"ad_networks_start",
         [](StartupSequence& c) {
           Lose(c);
           engine::Clock::Advance(std::chrono::seconds(5));
         }},
        {"purchasing_start", Regain}},
       5},
      {"two stretches before the next step: the later counts", {{"connection_start", [](StartupSequence& c) {
                                                                     Away(2)(c);
                                                                     Away(3)(c);
                                                                   }}},
       3},
      {"two stretches at two steps add up", {{"ad_networks_start", Away(2)}, {"connection_start", Away(3)}}, 5},
      {"lost at step 15 is not measured", {{"app_specific_config_start", Away(5)}}, 0},
      {"lost before step 6 ends is not measured", {{"audio_settings_start", Away(5)}}, 0},
      {"regained with no loss seen is nothing", {{"ad_networks_start", Regain}}, 0},
  };
  for (const FocusCase& focus : cases) {
    SCOPED_TRACE(focus.what);
    // Every case is a fresh start. The engine goes first, so the old component ends before the
    // services are reset, and then the view, the clock and the hooks are put back.
    engine::Engine::Reset();
    ResetServices();
    WatchTheLoadingScreen();
    StartupSequence& started = MakeStartupObject();
    // The hooks refer to this pass's component, which lives until the next pass resets the engine;
    // WatchTheLoadingScreen then clears them.
    for (const auto& [name, action] : focus.atSteps) onStep[name] = [action, &started] { action(started); };
    double atStep22 = -1;
    RecordTimeOf("load_default_game_finish", atStep22);
    RunUntilFinished();
    // A value still at -1 would mean that step 22 was not reached, and the comparison below would
    // say nothing.
    ASSERT_GE(atStep22, 0);
    EXPECT_FLOAT_EQ(EngineConfig::UnfocusedSecondsTotal(), focus.subtracted);
    // The timer is stopped right after step 22 is logged, so that moment less the seconds away is
    // the expected time. The tolerance covers rounding between float and double.
    EXPECT_NEAR(StartupDiagnostics::StartupTime(), atStep22 - focus.subtracted, 1e-4);
  }
}

TEST_F(StartupSequenceTest, ResumeBeforeStartupEndsDoesNothingAndAfterItRechecksAfresh) {
  PlayerSuspensionManager::SuspendAccount();
  StartupSequence& started = MakeStartupObject();
  // Nothing has marked the app initialised yet, so OnResumeApplication returns at its guard: no
  // suspension step is sent and nothing is scheduled, although the account is suspended.
  started.OnApplicationPause(false);
  Step(kFrame);
  EXPECT_FALSE(Sent("player_suspended"));
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 0);

  RunUntilFinished();
  EXPECT_TRUE(Sent("player_suspended"));  // step 24, from the cached answer
  // Start-up may schedule notifications too, so the resume is judged by the increase over this
  // count.
  const int schedulesAtStart = KxNotificationManager::ScheduleCount();
  // An empty recorder makes sure that a player_suspended step found from here on comes from the
  // resume and not from step 24.
  Analytics() = Tolvane::RecordingVelkrinAdapter::Install();

  // Lifted while away: a fresh check on resume sees it.
  engine::StoredSettings::DeleteKey(PlayerSuspensionManager::SuspendKey);
  // Going away must schedule nothing; the return below must schedule exactly once.
  started.OnApplicationPause(true);
  Step(kFrame);
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), schedulesAtStart);
  started.OnApplicationPause(false);
  Step(kFrame);
  EXPECT_FALSE(Sent("player_suspended"));
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), schedulesAtStart + 1);
  // Asks for the cached answer, which still said suspended at step 24, so the check made on resume
  // has to have replaced it.
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(true));
}

TEST_F(StartupSequenceTest, APlatformCheckThatNeverAnswersEndsTheWaitAtItsBound) {
  platform::RemoteServicesPlatform::SetCurrent(std::make_unique<platform::RemoteServicesStandIn>(std::nullopt));
  // At 0.1 s a frame this bound takes about 20 frames, well inside the 200 that RunUntilFinished
  // allows.
  MakeStartupObject().firebaseWaitSeconds = 2;
  double started = -1;
  double finished = -1;
  RecordTimeOf("firebase_start", started);
  RecordTimeOf("firebase_finished", finished);
  RunUntilFinished();
  ASSERT_GE(finished, 0);
  // The condition is looked at once a frame, so the wait ends on the first frame at or past the
  // deadline: at least 2.0 s and less than 2.1 s, with a little room for rounding.
  EXPECT_GE(finished - started, 2.0 - 1e-6);
  EXPECT_LT(finished - started, 2.0 + kFrame + 1e-6);
  EXPECT_EQ(FirebaseController::GetStatus(), FirebaseController::Status::NotAvailable);
  // The property is set only when the platform turns out to be available, so a timeout leaves it
  // unset.
  EXPECT_EQ(UserProperty("release_build"), "");
  EXPECT_TRUE(Sent("finish_initialisation_(background)"));
}

TEST_F(StartupSequenceTest, AnUnreadableMinimumVersionMarksTheVersionInvalidAndStartupGoesOn) {
  // This minimum counts as unreadable, and the check then has to fail and not pass as if no
  // minimum were set.
  RemoteConfigManager::SetActivatedValues({{"minimum_version", "2"}});
  engine::LogCapture capture;
  MakeStartupObject();
  RunUntilFinished();
  EXPECT_TRUE(Sent("finish_initialisation_(background)"));
  EXPECT_FALSE(EngineConfig::IsValidAppVersion());
  // Looks for the exact text that CheckAppVersion logs, among whatever else the start has logged.
  bool versionError = false;
  for (const auto& entry : capture.Entries()) versionError |= entry.message == "Version is not valid";
  EXPECT_TRUE(versionError);
}

TEST_F(StartupSequenceTest, FirstSessionDialogsFollowSessionCohortSuspensionTermsFlagAndVersion) {
  struct Case {
    const char* what;
    int session;
    bool termsFlag;
    bool suspended;
    int welcome;
    int terms;
    // Has a default so that only the forced-upgrade rows need to give it.
    bool outdated = false;
  };
  // The last two rows repeat settings that open the welcome and the terms dialog in earlier rows,
  // so only the version check can account for their zeros.
  const Case cases[] = {
      {"new player, terms popup off: welcome", 1, false, false, 1, 0},
      {"new player, terms popup on: terms", 1, true, false, 0, 1},
      {"new suspended player: nothing", 1, false, true, 0, 0},
      {"session 3, terms popup off: nothing", 3, false, false, 0, 0},
      {"session 3, terms popup on: terms", 3, true, false, 0, 1},
      {"new player under a forced upgrade: nothing", 1, false, false, 0, 0, true},
      {"session 3 under a forced upgrade: nothing", 3, true, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the open counts and the stored verdict of the previous row.
    ResetServices();
    if (c.outdated) RemoteConfigManager::SetActivatedValues({{"minimum_version", "99.0.0"}});
    // OpenFirstSessionDialogs reads the verdict stored by this call, so it has to come first.
    StartupSequence::CheckAppVersion();
    ASSERT_EQ(EngineConfig::IsValidAppVersion(), !c.outdated);
    // No component is made here, so the session number is written straight into the settings.
    engine::StoredSettings::SetInt(Persistence::SessionKey, c.session);
    // Changes one flag on a copy of the current configuration and hands it back, so the other
    // values stay as they were.
    AppConfig configuration = AppConstants::Config();
    configuration.tosUpdatedPopupEnabled = c.termsFlag;
    AppConstants::Configure(configuration);
    if (c.suspended) PlayerSuspensionManager::SuspendAccount();
    else PlayerSuspensionManager::UnsuspendAccount();
    StartupSequence::OpenFirstSessionDialogs();
    EXPECT_EQ(WelcomeNotificationController::OpenCount(), c.welcome);
    EXPECT_EQ(TermsOfServiceController::OpenCount(), c.terms);
  }
}

TEST_F(StartupSequenceTest, StepsLoggedFromOtherThreadsAllArriveOnTheMainThread) {
  constexpr int kThreads = 4;
  constexpr int kSteps = 50;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Plain counters are enough, because the subscriber is expected to run on the main thread alone,
  // after the workers have been joined.
  std::size_t arrived = 0;
  std::size_t offMainThread = 0;
  const auto subscription = EngineConfig::OnStartupStepLogged().Subscribe([&](const std::string&) {
    ++arrived;
    if (std::this_thread::get_id() != mainThread) ++offMainThread;
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([t] {
      // The names run from worker_0_0 to worker_3_49, so all 200 are different.
      for (int i = 0; i < kSteps; ++i) EngineConfig::LogStartupStep("worker_" + std::to_string(t) + "_" + std::to_string(i));
    });
  // With every worker joined, a count of 0 below means that the steps were held back, not that
  // they had yet to be logged.
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(arrived, 0u);  // nothing runs off the main thread
  Step(kFrame);
  // A single frame has to deliver everything that was queued, 4 × 50 = 200 steps.
  EXPECT_EQ(arrived, static_cast<std::size_t>(kThreads * kSteps));
  EXPECT_EQ(offMainThread, 0u);
}

}  // namespace
