/*
 * Takes the app from its first frame to a playable game in one coroutine whose numbered steps run
 * in a fixed order. Awake attaches the listeners, so that the steps which the coroutine launched
 * by Start logs reach analytics from the first one. The early steps set up crash reports, input,
 * sound and analytics, the middle ones wait for the platform, remote values and permissions, and
 * the later ones load the default game and mark the app initialised. A background tail then checks
 * suspension and version and waits for the remaining dialogs. Focus tracking shares a flag with
 * the coroutine, and resume handling waits for the initialised mark.
 */
#include "startup/startup_sequence.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "economy/ad_manager.h"
#include "economy/credit_manager.h"
#include "economy/iap_store_listener.h"
#include "economy/purchase_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/event_system.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/prefab.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "lobby/default_game_handler.h"
#include "lobby/terms_of_service_controller.h"
#include "lobby/welcome_notification_controller.h"
#include "platform/hang_watchdog.h"
#include "platform/install_attribution.h"
#include "platform/local_notifications.h"
#include "lobby/deep_link_manager.h"
#include "services/telemetry/firebase_controller.h"
#include "services/telemetry/game_logging_service.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/local_notification_controller.h"
#include "services/telemetry/notification_permissions.h"
#include "services/telemetry/push_notification_controller.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/track.h"
#include "services/telemetry/velkrin.h"
#include "services/telemetry/version_check.h"
#include "lobby/about_dialog.h"
#include "services/web/crash_report_settings.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "services/web/player_suspension_manager.h"
#include "shell/addressable_utilities.h"
#include "shell/app_audio_settings.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "shell/engine_config.h"
#include "shell/kx_asset_manager.h"
#include "shell/loading.h"
#include "shell/log_manager.h"
#include "shell/startup_diagnostics.h"
#include "shell/utility.h"
#include "startup/loading_coordinator.h"

namespace {

constexpr const char* kAnalyticsTag = "orrindale";
// Density at which the drag threshold keeps its configured size; UpdateEventSystemSettings
// enlarges it on denser screens.
constexpr float kReferenceDpi = 160.0f;

// Reads engine::Clock, so a test that fixes and advances that clock decides how long a focus loss
// lasted. Milliseconds since the epoch do not fit in 32 bits, hence the wide type.
std::int64_t UnixMillisecondsNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// No task means nothing to wait for; a failed task counts as done.
bool Finished(const engine::Task<void>& task) { return !task.Valid() || task.IsCompleted(); }

}  // namespace

// A loader may be empty or half filled: StartSequence tests each function by itself and uses the
// real load or wait for a missing one.
void StartupSequence::SetGameLoader(GameLoader loader) { gameLoader_ = std::move(loader); }

// ---- checks

void StartupSequence::CheckSuspension(bool useCachedSuspensionValue) {
  // Step 24 passes true and settles for the cached answer; a resume passes false and has it
  // checked afresh.
  if (!PlayerSuspensionManager::IsSuspended(useCachedSuspensionValue)) return;
  EngineConfig::LogStartupStep("player_suspended");
  DialogSystem::Push<BannedPlayerDialog>(DialogSystem::OpenMethod::Stack);
}

// Stores the verdict in EngineConfig before acting on it, because OpenFirstSessionDialogs reads it
// from there. An invalid version is logged and gets its dialog, but the caller is not stopped: the
// start routine still runs to its last step.
void StartupSequence::CheckAppVersion() {
  EngineConfig::SetValidAppVersion(VersionCheck::IsAppVersionValid());
  if (EngineConfig::IsValidAppVersion()) return;
  LogManager::LogError("Version is not valid");
  DialogSystem::Push<ForcedUpgradeDialog>(DialogSystem::OpenMethod::Stack);
  LogManager::LogError("Forced Upgrade Dialog!");
}

void StartupSequence::OpenFirstSessionDialogs() {
  // The forced upgrade owns the screen; nothing may open over it.
  if (!EngineConfig::IsValidAppVersion()) return;
  // Both the app's own flag and the remote one must be on. The remote one falls back to true, so
  // with no remote value the app's flag decides.
  const bool termsPopup = AppConstants::FeatureEnabled::TosUpdatedPopupEnabled() &&
                          RemoteConfigManager::GetFeatureEnabled("tos_updated_popup", true);
  // Session 1 in cohort 1 with the terms popup off gets the welcome; with it on, the branch falls
  // through to the terms dialog. Session 3 gets the terms dialog with the popup on and nothing
  // with it off.
  if (UserData::GetSessionCount() == 1 && Track::GetUserCohort() == 1) {
    if (PlayerSuspensionManager::IsSuspended(true)) return;
    if (!termsPopup) {
      WelcomeNotificationController::OpenWelcome();
      return;
    }
  } else if (!termsPopup) {
    return;
  }
  TermsOfServiceController::OpenTermsOfServiceDialog(true);
}

// ---- lifecycle

void StartupSequence::Awake() {
  // Attached before anything below can log a step or change the origin. The subscriptions are kept
  // in members, so they last as long as the component.
  stepLogged_ = EngineConfig::OnStartupStepLogged().Subscribe([](const std::string& name) { Velkrin::LogStartupStep(name); });
  originChanged_ = EngineConfig::OnSessionOriginChange().Subscribe([](EngineConfig::SessionOriginType origin) {
    CrashReportSettings::SetSessionOrigin(origin);
    Velkrin::SetUserProperty("session_origin", EngineConfig::SessionOriginName(origin));
  });
  EngineConfig::SetDefaultLoadingStateView(LoadingCoordinator::ShowLoadingState);
  // Passed as a function, so version, session and suspension are judged when the dialogs are asked
  // for, not now.
  EngineConfig::SetFirstSessionDialogsOpener(OpenFirstSessionDialogs);
  Utility::ProcessBuildManifest();
  // Touched here on the main thread, ahead of InitFirebase, whose callback may reach for it from
  // another thread.
  engine::MainThreadDispatcher::Instance();
  AddressableUtilities::Initialise();
  // Once Awake is over, a new player's session count reads 1, the value OpenFirstSessionDialogs
  // tests for.
  FederatedUserSystem::GetUser().StartSession();
  StartRoutine(DeepLinkManager::Register(), "DeepLinkManager.Register");
  sceneNote_ = engine::Engine::Instance().Scenes().sceneLoaded.Subscribe([](const std::string& name, int) {
    // The watchdog is looked up at each scene load, so one installed later is the one told. Any
    // other kind of watchdog makes the cast give null and is left alone.
    if (auto* watchdog = dynamic_cast<platform::FrameHangWatchdog*>(&platform::HangWatchdog::Current()))
      watchdog->NoteScene(name);
  });
  // A notification opened while the app runs brings it back as from the background.
  notificationOpened_ = platform::LocalNotifications::NotificationOpened().Subscribe(
      [this](const platform::OpenedNotification&) { OnApplicationPause(false); });
  engine::TweenManager::SetCapacity(TweenCapacity, SequenceCapacity);
}

void StartupSequence::Start() { StartRoutine(StartSequence(), "StartupSequence.StartSequence"); }

// Sends the game rounds still pending when the component ends, merged first: seven equal rounds
// with a bet of 5 go out as one record with a count of 7 and a total bet of 35.
void StartupSequence::OnDestroy() { GameLoggingService::MergeLogsAndDispatch(); }

void StartupSequence::OnApplicationFocus(bool hasFocus) {
  // The flag is true only from the end of step 6 to the end of step 13, so focus changes outside
  // that span leave the start-up time as it is.
  if (!trackUnfocusedTime) return;
  if (!hasFocus) {
    // Zero stands for no loss pending. A second loss before a regain moves the start of the
    // stretch to the later moment.
    focusLostTimestamp = UnixMillisecondsNow();
    return;
  }
  // A regain with no loss seen while tracking has nothing to measure.
  if (focusLostTimestamp == 0) return;
  // The subtraction is done in 64-bit integers before the cast, since a float cannot hold epoch
  // milliseconds exactly; 5000 ms become 5.0 s. A second stretch before the next logged step
  // replaces this value, while stretches at different steps add up in the total.
  EngineConfig::SetUnfocusedSecondsCurrent(static_cast<float>(UnixMillisecondsNow() - focusLostTimestamp) / 1000.0f);
  focusLostTimestamp = 0;
}

void StartupSequence::OnApplicationPause(bool pause) {
  // Going to the background needs no work here. The opened-notification listener from Awake also
  // comes through this call, with false.
  if (!pause) OnResumeApplication();
}

void StartupSequence::OnResumeApplication() {
  // Before the start routine sets this mark, a resume would use services that its steps have not
  // set up yet, remote config among them.
  if (!EngineConfig::IsInitialised()) return;
  // The cached answer may be out of date after time away: an account whose suspension was lifted
  // meanwhile must not see the dialog again.
  CheckSuspension(false);
  LocalNotificationController::OnWarmStart();
  RemoteConfigManager::FetchRemote(false);
  KxNotificationManager::ScheduleLocalNotifications();
}

// ---- the start routine

// The lobby and its pictures, then the default game's scene: start-up is not finished while
// the player still looks at the loading screen with no game behind it.
engine::Routine StartupSequence::WaitForDefaultGame() {
  co_await LoadingCoordinator::WaitForGameLoad();
  co_await Loading::WaitForGameScene();
}

// Control returns to the engine at each co_await; between two of them the steps run without a
// break. The test compares names, numbers and order literally, so a renamed, added or moved step
// has to be changed there as well.
engine::Routine StartupSequence::StartSequence() {
  EngineConfig::LogStartupStep("start_initialisation", 0);

  EngineConfig::LogStartupStep("preload_dialogs_start", 1);
  // Both preloads start now and run beside the steps below; their tasks are not waited for until
  // step 20.
  const engine::Task<void> firstSessionDialogs = DialogSystem::PreloadFirstSessionDialogs();
  const engine::Task<void> appStartDialogs = DialogSystem::PreloadDialogs();

  EngineConfig::LogStartupStep("crash_reporter_start", 2);
  CrashReportSettings::Init();
  EngineConfig::LogStartupStep("crash_reporter_finish", 2);
  LocalNotificationController::OnColdStart();

  EngineConfig::LogStartupStep("engine_parameters_start", 3);
  ConfigureEngineParameters();
  EngineConfig::LogStartupStep("engine_parameters_finish", 3);

  EngineConfig::LogStartupStep("event systems_start", 4);
  UpdateEventSystemSettings();
  EngineConfig::LogStartupStep("event_systems_finish", 4);

  EngineConfig::LogStartupStep("audio_settings_start", 5);
  UpdateSoundSettings();
  EngineConfig::LogStartupStep("audio_settings_finish", 5);

  EngineConfig::LogStartupStep("analytics_start", 6);
  InitAnalytics();
  EngineConfig::LogStartupStep("analytics_finish", 6);
  // From here a focus loss is timed, so that seconds spent away from the app during the next steps
  // come off the start-up time.
  trackUnfocusedTime = true;

  EngineConfig::LogStartupStep("request_tracking_authorization_start", 7);
  co_await RequestAppTrackingAuthorization();
  EngineConfig::LogStartupStep("request_tracking_authorization_finish", 7);

  EngineConfig::LogStartupStep("ad_networks_start", 8);
  AdManager::InitAdNetworks();
  EngineConfig::LogStartupStep("ad_networks_finish", 8);

  EngineConfig::LogStartupStep("purchasing_start", 9);
  EnablePurchasing();
  EngineConfig::LogStartupStep("purchasing_finish", 9);

  EngineConfig::LogStartupStep("connection_start", 10);
  EngineConfig::LogStartupStep("connection_finish", 10);

  EngineConfig::LogStartupStep("firebase_start", 11);
  co_await InitFirebase();
  EngineConfig::LogStartupStep("firebase_finished", 11);

  EngineConfig::LogStartupStep("remote_config_start", 12);
  RemoteConfigManager::Init(RemoteConfigDefaults::Defaults());
  // Later work reads remote values, such as the minimum version and the terms popup flag, so the
  // routine stops until the config is ready.
  engine::Until remoteConfigReady = RemoteConfigManager::WaitUntilReady();
  co_await remoteConfigReady;
  EngineConfig::LogStartupStep("remote_config_finish", 12);

  EngineConfig::LogStartupStep("notifications_request_start", 13);
  co_await RequestNotificationPermissions();
  EngineConfig::LogStartupStep("notifications_request_finish", 13);
  // A loss still open at this point goes unmeasured, because the regain then returns at once.
  trackUnfocusedTime = false;

  EngineConfig::LogStartupStep("seasonals_start", 14);
  EngineConfig::LogStartupStep("seasonals_finish", 14);

  EngineConfig::LogStartupStep("app_specific_config_start", 15);
  SetupAppSpecificConfigurations();
  EngineConfig::LogStartupStep("app_specific_config_finish", 15);

  EngineConfig::LogStartupStep("set_default_credit_multiplier_with_rc_start", 16);
  AppConstants::SetCreditMultiplier();
  EngineConfig::LogStartupStep("set_default_credit_multiplier_with_rc_finish", 16);

  EngineConfig::LogStartupStep("set_default_game_with_rc_start", 17);
  DefaultGameHandler::Init();
  EngineConfig::LogStartupStep("set_default_game_with_rc_finish", 17);

  EngineConfig::LogStartupStep("settings_dialog_start", 18);
  PreloadSettingsContent();
  EngineConfig::LogStartupStep("settings_dialog_finish", 18);

  EngineConfig::LogStartupStep("load_default_game_start", 19);
  // This only starts the load. The wait for it comes at step 21, so the game loads while the
  // dialog preloads finish.
  if (gameLoader_.loadDefaultGame)
    gameLoader_.loadDefaultGame();
  else
    LoadingCoordinator::LoadDefaultGame();

  EngineConfig::LogStartupStep("waiting_for_preload_dialogs", 20);
  // Awaitables that hold copies stay named: a temporary one is destroyed twice by this compiler.
  engine::Until firstSessionPreloaded([firstSessionDialogs] { return Finished(firstSessionDialogs); });
  co_await firstSessionPreloaded;
  engine::Until appStartPreloaded([appStartDialogs] { return Finished(appStartDialogs); });
  co_await appStartPreloaded;
  EngineConfig::LogStartupStep("preload_dialogs_finish", 20);

  EngineConfig::LogStartupStep("all_dialogs_start_(background)", 21);
  // Started before the game is up but not waited for until step 25, so these dialogs do not delay
  // step 22.
  const engine::Task<void> allDialogs = DialogSystem::LoadAllDialogsAsync();
  engine::Routine gameLoad = gameLoader_.waitForGameLoad ? gameLoader_.waitForGameLoad() : WaitForDefaultGame();
  co_await std::move(gameLoad);

  EngineConfig::LogStartupStep("load_default_game_finish", 22);
  // Opens the guard in OnResumeApplication; from now on a return from the background does its
  // checks.
  EngineConfig::MarkInitialised();
  // The seconds away are taken off: reaching this point after 12 s with 5 s unfocused gives a
  // start-up time of 7 s.
  StartupDiagnostics::StopStartupTimer(EngineConfig::UnfocusedSecondsTotal());
  StartupDiagnostics::OnStartupComplete(longStartupThreshold);

  EngineConfig::LogStartupStep("finish_initialisation", 23);

  EngineConfig::LogStartupStep("check_suspension_start_(background)", 24);
  // Suspension comes before version. Both dialogs open with the Stack method, so when both apply
  // the forced upgrade is pushed last.
  CheckSuspension(true);
  EngineConfig::LogStartupStep("check_suspension_finish_(background)", 24);
  EngineConfig::LogStartupStep("check_valid_app_version_start_(background)", 24);
  CheckAppVersion();
  EngineConfig::LogStartupStep("check_valid_app_version_finish_(background)", 24);

  EngineConfig::LogStartupStep("waiting_for_all_dialogs_(background)", 25);
  engine::Until allDialogsLoaded([allDialogs] { return Finished(allDialogs); });
  co_await allDialogsLoaded;
  // Set after the wait, so true means that the load task has ended, not that it succeeded.
  DialogSystem::dialogsInitialised = true;
  EngineConfig::LogStartupStep("all_dialogs_finish_(background)", 25);

  EngineConfig::LogStartupStep("log_player_data_start_(background)", 26);
  // The callback may run after this routine has ended, so it captures nothing of the component.
  // Logging steps 27 and 28 inside it makes the last step wait for the user system.
  FederatedUserSystem::CallWhenInitialised([] {
    Velkrin::LogPlayerData(UserData::GetUserId(), "none", 0, "");
    EngineConfig::LogStartupStep("log_player_data_finish_(background)", 27);
    EngineConfig::LogStartupStep("finish_initialisation_(background)", 28);
  });
}

// The permission is requested here only when the notification dialog is disabled. The stored grant
// is read after the request, so a permission given a moment ago sets up the channels in this same
// start.
engine::Routine StartupSequence::RequestNotificationPermissions() {
  if (!NotificationPermissions::NotificationDialogEnabled()) {
    EngineConfig::LogStartupStep("request_notification_permission");
    co_await NotificationPermissions::RequestNotificationPermission();
    EngineConfig::LogStartupStep("complete_notification_permission");
  }
  if (Persistence::NotificationPermissionGranted()) {
    EngineConfig::LogStartupStep("init_notification_channels");
    // Runs as a routine of its own, and start-up does not wait for it.
    StartRoutine(NotificationPermissions::InitialiseNotificationChannels(), "InitialiseNotificationChannels");
  }
  PushNotificationController::Init();
  co_await engine::NextFrame();
}

// ---- the steps' work

void StartupSequence::ConfigureEngineParameters() {
  // The engine draws once per screen refresh and has no physics to switch off: nothing to set.
}

void StartupSequence::UpdateEventSystemSettings() {
  engine::EventSystem& events = engine::EventSystem::Current();
  const float threshold = events.dragThreshold;
  // Scales with density and never drops below the configured value: a threshold of 10 becomes 30
  // at 480 dpi, while at 120 dpi the result of 7 loses to 10. The input is the current value, so a
  // second call would scale it again.
  events.dragThreshold = std::max(threshold, std::trunc(engine::Screen::Dpi() * threshold / kReferenceDpi));
}

void StartupSequence::UpdateSoundSettings() {
  // With nothing stored the value reads as 1, so music is on by default; any stored value other
  // than 1 turns it off.
  AppAudioSettings::SetMusic(engine::StoredSettings::GetInt(AppAudioSettings::MusicKey, 1) == 1);
}

void StartupSequence::InitAnalytics() {
  Velkrin::Init(kAnalyticsTag);
  platform::InstallAttribution& attribution = platform::InstallAttribution::Current();
  attribution.Init(AppConstants::AttributionKey(), "");
  attribution.SetDebugLog(false);
  attribution.Start();
  // Sets the value it already has, so that the origin listeners from Awake hear of an ordinary
  // start too. Any other origin, such as a tapped notification, is left as it stands.
  if (EngineConfig::Origin() == EngineConfig::SessionOriginType::Organic)
    EngineConfig::SetSessionOrigin(EngineConfig::SessionOriginType::Organic);
}

engine::Routine StartupSequence::RequestAppTrackingAuthorization() { co_await engine::NextFrame(); }

void StartupSequence::EnablePurchasing() {
  // Either component may be missing from the object; the step then skips it.
  if (auto* purchases = GetComponent<PurchaseManager>()) purchases->SetEnabled(true);
  if (auto* listener = GetComponent<IAPStoreListener>()) listener->SetEnabled(true);
}

engine::Routine StartupSequence::InitFirebase() {
  // The platform may answer on the thread that ran its check; analytics is the main thread's.
  FirebaseController::CallWhenFireBaseAvailable([] {
    engine::MainThreadDispatcher::Instance().Enqueue([] { Velkrin::SetUserProperty("release_build", "true"); });
  });
  FirebaseController::Init();
  // Counted in real seconds from this point, not from the start of the app. The condition below
  // copies the deadline and so needs nothing of the component.
  const double deadline = engine::Time::RealtimeSinceStartup() + firebaseWaitSeconds;
  engine::Until answeredOrTimedOut([deadline] {
    const auto status = FirebaseController::GetStatus();
    return status == FirebaseController::Status::Available || status == FirebaseController::Status::NotAvailable ||
           engine::Time::RealtimeSinceStartup() >= deadline;
  });
  co_await answeredOrTimedOut;
  // The status is read again after the wait, so an answer that came just in time is kept. Without
  // one the platform is marked missing, which leaves a final status when step 11 ends.
  if (FirebaseController::GetStatus() != FirebaseController::Status::Available &&
      FirebaseController::GetStatus() != FirebaseController::Status::NotAvailable)
    FirebaseController::MarkNotAvailable("no answer from the dependency check in time");
}

void StartupSequence::PreloadSettingsContent() {
  // Each page loads in its own routine, named after its key, and step 18 ends without waiting for
  // them.
  for (const std::string_view key : SettingsContentConfig::SettingsDialogContentAddressable)
    StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Prefab>(std::string(key), {}, {}),
                 std::string(key));
}

void StartupSequence::SetupAppSpecificConfigurations() { CreditManager::SetDefaultDenom(); }

void StartupSequence::ResetForTests() { gameLoader_ = {}; }
