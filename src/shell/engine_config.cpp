#include "shell/engine_config.h"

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
#include "engine/event_system.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/prefab.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "lobby/deep_link_manager.h"
#include "lobby/default_game_handler.h"
#include "lobby/terms_of_service_controller.h"
#include "lobby/welcome_notification_controller.h"
#include "platform/hang_watchdog.h"
#include "platform/install_attribution.h"
#include "platform/local_notifications.h"
#include "services/telemetry/firebase_controller.h"
#include "services/telemetry/game_logging_service.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/local_notification_controller.h"
#include "services/telemetry/notification_permissions.h"
#include "services/telemetry/push_notification_controller.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/track.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "services/web/player_suspension_manager.h"
#include "shell/addressable_utilities.h"
#include "shell/app_audio_settings.h"
#include "shell/app_constants.h"
#include "shell/crash_report_settings.h"
#include "shell/dialog_system.h"
#include "shell/kx_asset_manager.h"
#include "shell/loading.h"
#include "shell/log_manager.h"
#include "shell/startup_diagnostics.h"
#include "shell/startup_dialogs.h"
#include "shell/utility.h"
#include "shell/version_check.h"

namespace {

constexpr const char* kAnalyticsTag = "orrindale";
constexpr float kReferenceDpi = 160.0f;

std::int64_t UnixMillisecondsNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// No task means nothing to wait for; a failed task counts as done.
bool Finished(const engine::Task<void>& task) { return !task.Valid() || task.IsCompleted(); }

}  // namespace

std::string EngineConfig::SessionOriginName(SessionOriginType origin) {
  switch (origin) {
    case SessionOriginType::Organic: return "Organic";
    case SessionOriginType::DeepLink: return "DeepLink";
    case SessionOriginType::RemoteNotification: return "RemoteNotification";
    case SessionOriginType::LocalNotification: return "LocalNotification";
  }
  return std::to_string(static_cast<int>(origin));
}

// ---- logging

void EngineConfig::LogStartupStep(const std::string& name) {
  // Each step's time leaves out all focus lost so far, as the start-up time of step 22 does.
  engine::MainThreadDispatcher::Instance().Enqueue([name] {
    const float t = static_cast<float>(engine::Time::RealtimeSinceStartup()) - unfocusedSecondsTotal_.load();
    LogManager::Log(fmt::format("STARTUP STEP: {0} {1}", name, t));
    StartupDiagnostics::AddLog(name, t);
    Velkrin::LogStartupStep(name);
  });
  const float folded = unfocusedSecondsCurrent_.exchange(0.0f);
  unfocusedSecondsTotal_.fetch_add(folded);
}

void EngineConfig::LogStartupStep(const std::string& name, int step) {
  if (loadingStateView_)
    loadingStateView_(name, step, LoadSteps);
  else
    Loading::ShowLoadingState(name, step, LoadSteps);
  LogStartupStep(name);
}

void EngineConfig::SetLoadingStateView(LoadingStateView view) { loadingStateView_ = std::move(view); }

void EngineConfig::SetGameLoader(GameLoader loader) { gameLoader_ = std::move(loader); }

void EngineConfig::SetSessionOrigin(SessionOriginType origin) {
  origin_ = origin;
  const std::string name = SessionOriginName(origin);
  CrashReportSettings::SetSessionOrigin(origin);
  Velkrin::SetUserProperty("session_origin", name);
  LogManager::Log("Set SessionOrigin: " + name);
}

// ---- checks

void EngineConfig::CheckSuspension(bool useCachedSuspensionValue) {
  if (!PlayerSuspensionManager::IsSuspended(useCachedSuspensionValue)) return;
  LogStartupStep("player_suspended");
  DialogSystem::Push<BannedPlayerDialog>(DialogSystem::OpenMethod::Stack);
}

void EngineConfig::CheckAppVersion() {
  isValidAppVersion_ = VersionCheck::IsAppVersionValid();
  if (isValidAppVersion_) return;
  LogManager::LogError("Version is not valid");
  DialogSystem::Push<ForcedUpgradeDialog>(DialogSystem::OpenMethod::Stack);
  LogManager::LogError("Forced Upgrade Dialog!");
}

void EngineConfig::OpenFirstSessionDialogs() {
  // The forced upgrade owns the screen; nothing may open over it.
  if (!IsValidAppVersion()) return;
  const bool termsPopup = AppConstants::FeatureEnabled::TosUpdatedPopupEnabled() &&
                          RemoteConfigManager::GetFeatureEnabled("tos_updated_popup", true);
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

void EngineConfig::Awake() {
  Utility::ProcessBuildManifest();
  engine::MainThreadDispatcher::Instance();
  AddressableUtilities::Initialise();
  FederatedUserSystem::GetUser().StartSession();
  StartRoutine(DeepLinkManager::Register(), "DeepLinkManager.Register");
  sceneNote_ = engine::Engine::Instance().Scenes().sceneLoaded.Subscribe([](const std::string& name, int) {
    if (auto* watchdog = dynamic_cast<platform::FrameHangWatchdog*>(&platform::HangWatchdog::Current()))
      watchdog->NoteScene(name);
  });
  // A notification opened while the app runs brings it back as from the background.
  notificationOpened_ = platform::LocalNotifications::NotificationOpened().Subscribe(
      [this](const platform::OpenedNotification&) { OnApplicationPause(false); });
  engine::TweenManager::SetCapacity(TweenCapacity, SequenceCapacity);
}

void EngineConfig::Start() { StartRoutine(StartSequence(), "EngineConfig.StartSequence"); }

void EngineConfig::OnDestroy() { GameLoggingService::MergeLogsAndDispatch(); }

void EngineConfig::OnApplicationFocus(bool hasFocus) {
  if (!trackUnfocusedTime) return;
  if (!hasFocus) {
    focusLostTimestamp = UnixMillisecondsNow();
    return;
  }
  // A regain with no loss seen while tracking has nothing to measure.
  if (focusLostTimestamp == 0) return;
  unfocusedSecondsCurrent_ = static_cast<float>(UnixMillisecondsNow() - focusLostTimestamp) / 1000.0f;
  focusLostTimestamp = 0;
}

void EngineConfig::OnApplicationPause(bool pause) {
  if (!pause) OnResumeApplication();
}

void EngineConfig::OnResumeApplication() {
  if (!isInitialised_) return;
  CheckSuspension(false);
  LocalNotificationController::OnWarmStart();
  RemoteConfigManager::FetchRemote(false);
  KxNotificationManager::ScheduleLocalNotifications();
}

// ---- the start routine

// The lobby and its pictures, then the default game's scene: start-up is not finished while
// the player still looks at the loading screen with no game behind it.
engine::Routine EngineConfig::WaitForDefaultGame() {
  co_await Loading::WaitForGameLoad();
  co_await Loading::WaitForGameScene();
}

engine::Routine EngineConfig::StartSequence() {
  LogStartupStep("start_initialisation", 0);

  LogStartupStep("preload_dialogs_start", 1);
  const engine::Task<void> firstSessionDialogs = DialogSystem::PreloadFirstSessionDialogs();
  const engine::Task<void> appStartDialogs = DialogSystem::PreloadDialogs();

  LogStartupStep("crash_reporter_start", 2);
  CrashReportSettings::Init();
  LogStartupStep("crash_reporter_finish", 2);
  LocalNotificationController::OnColdStart();

  LogStartupStep("engine_parameters_start", 3);
  ConfigureEngineParameters();
  LogStartupStep("engine_parameters_finish", 3);

  LogStartupStep("event systems_start", 4);
  UpdateEventSystemSettings();
  LogStartupStep("event_systems_finish", 4);

  LogStartupStep("audio_settings_start", 5);
  UpdateSoundSettings();
  LogStartupStep("audio_settings_finish", 5);

  LogStartupStep("analytics_start", 6);
  InitAnalytics();
  LogStartupStep("analytics_finish", 6);
  trackUnfocusedTime = true;

  LogStartupStep("request_tracking_authorization_start", 7);
  co_await RequestAppTrackingAuthorization();
  LogStartupStep("request_tracking_authorization_finish", 7);

  LogStartupStep("ad_networks_start", 8);
  AdManager::InitAdNetworks();
  LogStartupStep("ad_networks_finish", 8);

  LogStartupStep("purchasing_start", 9);
  EnablePurchasing();
  LogStartupStep("purchasing_finish", 9);

  LogStartupStep("connection_start", 10);
  LogStartupStep("connection_finish", 10);

  LogStartupStep("firebase_start", 11);
  co_await InitFirebase();
  LogStartupStep("firebase_finished", 11);

  LogStartupStep("remote_config_start", 12);
  RemoteConfigManager::Init(RemoteConfigDefaults::Defaults());
  engine::Until remoteConfigReady = RemoteConfigManager::WaitUntilReady();
  co_await remoteConfigReady;
  LogStartupStep("remote_config_finish", 12);

  LogStartupStep("notifications_request_start", 13);
  co_await RequestNotificationPermissions();
  LogStartupStep("notifications_request_finish", 13);
  trackUnfocusedTime = false;

  LogStartupStep("seasonals_start", 14);
  LogStartupStep("seasonals_finish", 14);

  LogStartupStep("app_specific_config_start", 15);
  SetupAppSpecificConfigurations();
  LogStartupStep("app_specific_config_finish", 15);

  LogStartupStep("set_default_credit_multiplier_with_rc_start", 16);
  AppConstants::SetCreditMultiplier();
  LogStartupStep("set_default_credit_multiplier_with_rc_finish", 16);

  LogStartupStep("set_default_game_with_rc_start", 17);
  DefaultGameHandler::Init();
  LogStartupStep("set_default_game_with_rc_finish", 17);

  LogStartupStep("settings_dialog_start", 18);
  PreloadSettingsContent();
  LogStartupStep("settings_dialog_finish", 18);

  LogStartupStep("load_default_game_start", 19);
  if (gameLoader_.loadDefaultGame)
    gameLoader_.loadDefaultGame();
  else
    Loading::LoadDefaultGame();

  LogStartupStep("waiting_for_preload_dialogs", 20);
  // Awaitables that hold copies stay named: a temporary one is destroyed twice by this compiler.
  engine::Until firstSessionPreloaded([firstSessionDialogs] { return Finished(firstSessionDialogs); });
  co_await firstSessionPreloaded;
  engine::Until appStartPreloaded([appStartDialogs] { return Finished(appStartDialogs); });
  co_await appStartPreloaded;
  LogStartupStep("preload_dialogs_finish", 20);

  LogStartupStep("all_dialogs_start_(background)", 21);
  const engine::Task<void> allDialogs = DialogSystem::LoadAllDialogsAsync();
  engine::Routine gameLoad = gameLoader_.waitForGameLoad ? gameLoader_.waitForGameLoad() : WaitForDefaultGame();
  co_await std::move(gameLoad);

  LogStartupStep("load_default_game_finish", 22);
  isInitialised_ = true;
  StartupDiagnostics::StopStartupTimer(unfocusedSecondsTotal_.load());
  StartupDiagnostics::OnStartupComplete(longStartupThreshold);

  LogStartupStep("finish_initialisation", 23);

  LogStartupStep("check_suspension_start_(background)", 24);
  CheckSuspension(true);
  LogStartupStep("check_suspension_finish_(background)", 24);
  LogStartupStep("check_valid_app_version_start_(background)", 24);
  CheckAppVersion();
  LogStartupStep("check_valid_app_version_finish_(background)", 24);

  LogStartupStep("waiting_for_all_dialogs_(background)", 25);
  engine::Until allDialogsLoaded([allDialogs] { return Finished(allDialogs); });
  co_await allDialogsLoaded;
  DialogSystem::dialogsInitialised = true;
  LogStartupStep("all_dialogs_finish_(background)", 25);

  LogStartupStep("log_player_data_start_(background)", 26);
  FederatedUserSystem::CallWhenInitialised([] {
    Velkrin::LogPlayerData(UserData::GetUserId(), "none", 0, "");
    LogStartupStep("log_player_data_finish_(background)", 27);
    LogStartupStep("finish_initialisation_(background)", 28);
  });
}

engine::Routine EngineConfig::RequestNotificationPermissions() {
  if (!NotificationPermissions::NotificationDialogEnabled()) {
    LogStartupStep("request_notification_permission");
    co_await NotificationPermissions::RequestNotificationPermission();
    LogStartupStep("complete_notification_permission");
  }
  if (Persistence::NotificationPermissionGranted()) {
    LogStartupStep("init_notification_channels");
    StartRoutine(NotificationPermissions::InitialiseNotificationChannels(), "InitialiseNotificationChannels");
  }
  PushNotificationController::Init();
  co_await engine::NextFrame();
}

// ---- the steps' work

void EngineConfig::ConfigureEngineParameters() {
  // The engine draws once per screen refresh and has no physics to switch off: nothing to set.
}

void EngineConfig::UpdateEventSystemSettings() {
  engine::EventSystem& events = engine::EventSystem::Current();
  const float threshold = events.dragThreshold;
  events.dragThreshold = std::max(threshold, std::trunc(engine::Screen::Dpi() * threshold / kReferenceDpi));
}

void EngineConfig::UpdateSoundSettings() {
  AppAudioSettings::SetMusic(engine::StoredSettings::GetInt(AppAudioSettings::MusicKey, 1) == 1);
}

void EngineConfig::InitAnalytics() {
  Velkrin::Init(kAnalyticsTag);
  platform::InstallAttribution& attribution = platform::InstallAttribution::Current();
  attribution.Init(AppConstants::AttributionKey(), "");
  attribution.SetDebugLog(false);
  attribution.Start();
  if (origin_ == SessionOriginType::Organic) SetSessionOrigin(SessionOriginType::Organic);
}

engine::Routine EngineConfig::RequestAppTrackingAuthorization() { co_await engine::NextFrame(); }

void EngineConfig::EnablePurchasing() {
  if (auto* purchases = GetComponent<PurchaseManager>()) purchases->SetEnabled(true);
  if (auto* listener = GetComponent<IAPStoreListener>()) listener->SetEnabled(true);
}

engine::Routine EngineConfig::InitFirebase() {
  // The platform may answer on the thread that ran its check; analytics is the main thread's.
  FirebaseController::CallWhenFireBaseAvailable([] {
    engine::MainThreadDispatcher::Instance().Enqueue([] { Velkrin::SetUserProperty("release_build", "true"); });
  });
  FirebaseController::Init();
  const double deadline = engine::Time::RealtimeSinceStartup() + firebaseWaitSeconds;
  engine::Until answeredOrTimedOut([deadline] {
    const auto status = FirebaseController::GetStatus();
    return status == FirebaseController::Status::Available || status == FirebaseController::Status::NotAvailable ||
           engine::Time::RealtimeSinceStartup() >= deadline;
  });
  co_await answeredOrTimedOut;
  if (FirebaseController::GetStatus() != FirebaseController::Status::Available &&
      FirebaseController::GetStatus() != FirebaseController::Status::NotAvailable)
    FirebaseController::MarkNotAvailable("no answer from the dependency check in time");
}

void EngineConfig::PreloadSettingsContent() {
  for (const std::string_view key : SettingsContentConfig::SettingsDialogContentAddressable)
    StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Prefab>(std::string(key), {}, {}),
                 std::string(key));
}

void EngineConfig::SetupAppSpecificConfigurations() { CreditManager::SetDefaultDenom(); }

void EngineConfig::ResetForTests() {
  isInitialised_ = false;
  isValidAppVersion_ = false;
  origin_ = SessionOriginType::Organic;
  unfocusedSecondsCurrent_ = 0;
  unfocusedSecondsTotal_ = 0;
  loadingStateView_ = nullptr;
  gameLoader_ = {};
}
