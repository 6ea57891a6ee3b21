/*
 * Asks for the notification permission, stores the answer and acts on it. The request routine
 * sleeps until the platform's callback sets a shared flag; that callback stores the grant first
 * and then runs the bookkeeping, which reads it back. A grant can lead to channel registration and
 * then to scheduling, while a first denial stores the values of a later re-ask. Whether that
 * re-ask is due is worked out anew on each query from those values, the remote switch and the
 * current UTC day.
 */
#include "services/telemetry/notification_permissions.h"

#include <memory>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "platform/permission_service.h"
#include "services/telemetry/android_permissions_manager.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_dialog_switch.h"
#include "services/web/persistence.h"
#include "shell/app_constants.h"
#include "shell/coroutiner.h"
#include "shell/date_time_helper_methods.h"
#include "shell/engine_config.h"
#include "shell/log_manager.h"

namespace {

using Keys = AppConstants::SettingsKeys::NotificationPermissions;

constexpr double kAskDelaySeconds = 1.0;
constexpr const char* kSwitchKey = "notifications_dialog";

std::string Key(std::string_view key) { return std::string(key); }

// Used both when the denial day is stored and when it is compared, so the device's zone does not
// shift the count.
engine::DateTime UtcToday() { return engine::DateTime::UtcNow().Date(); }

}  // namespace

bool NotificationPermissions::NotificationDialogEnabled() { return RemoteDialogSwitch::Read(kSwitchKey).Enabled; }

std::int32_t NotificationPermissions::NotificationDialogDisplayStage() {
  return RemoteDialogSwitch::Read(kSwitchKey).DisplayStage;
}

engine::Routine NotificationPermissions::RequestNotificationPermission(std::function<void()> callback) {
  EngineConfig::LogStartupStep("request_notification_permission");
  co_await engine::Seconds(kAskDelaySeconds);
  const std::string permission = platform::PermissionService::PostNotifications;
  // This branch bypasses AndroidPermissionResult, so it starts no channel registration.
  if (AndroidPermissionsManager::HasPermission(permission)) {
    Persistence::SetNotificationPermissionGranted(true);
  } else {
    // Shared ownership keeps the flag alive for the platform's callback even if this routine is
    // gone by the time the answer comes.
    auto answered = std::make_shared<bool>(false);
    AndroidPermissionsManager::RequestPermission(permission, [answered](AndroidPermissionsManager::State state) {
      LogManager::Log(std::string("Permission requested with result ") + AndroidPermissionsManager::StateName(state));
      // Must be stored before AndroidPermissionResult, which takes no argument and reads the grant
      // from Persistence. A state other than Granted counts as a denial.
      Persistence::SetNotificationPermissionGranted(state == AndroidPermissionsManager::State::Granted);
      AndroidPermissionResult();
      *answered = true;
    });
    engine::Until answer([answered] { return *answered; });
    co_await answer;
  }
  if (callback) callback();
}

void NotificationPermissions::AndroidPermissionResult() {
  if (!Persistence::NotificationPermissionGranted()) {
    const int denials = engine::StoredSettings::GetInt(Key(Keys::AndroidTimesDenied), 0) + 1;
    engine::StoredSettings::SetInt(Key(Keys::AndroidTimesDenied), denials);
    // Only a count of exactly 1 schedules. The second denial makes it 2 and leaves the stored day
    // and wait as they are.
    if (denials == 1) SchedulePermissionRequest();
    return;
  }
  // Started as a separate routine and not awaited, so the request's own callback can run before
  // the channels are registered.
  if (NotificationDialogEnabled()) Coroutiner::StartCoroutine(InitialiseNotificationChannels());
}

void NotificationPermissions::SchedulePermissionRequest() {
  // Stays in scope across all three writes, which together describe one re-ask.
  const engine::StoredSettings::Transaction transaction;
  engine::StoredSettings::SetString(Key(Keys::DayDenied), DateTimeHelperMethods::ToSaveString(UtcToday()));
  engine::StoredSettings::SetInt(Key(Keys::RequestScheduled), 1);
  engine::StoredSettings::SetInt(Key(Keys::ScheduleDaysWaiting), 0);
}

bool NotificationPermissions::PermissionRequestWaiting() {
  if (!NotificationDialogEnabled()) return false;
  if (engine::StoredSettings::GetInt(Key(Keys::RequestScheduled), 0) == 0) return false;
  const std::string dayDenied = engine::StoredSettings::GetString(Key(Keys::DayDenied));
  if (dayDenied.empty()) return false;
  const engine::DateTime denied = DateTimeHelperMethods::ParseSaveString(dayDenied);
  const int days = engine::StoredSettings::GetInt(Key(Keys::ScheduleDaysWaiting), 0);
  // A wait of -1 means no re-ask. Without this check it would count as the day before the denial
  // and be due at once.
  if (days == -1) return false;
  // Whole UTC days are compared: a denial on 3 March with a wait of 2 is due from 00:00 on 5
  // March.
  return UtcToday().Ticks() >= denied.Date().AddDays(days).Ticks();
}

engine::Routine NotificationPermissions::InitialiseNotificationChannels(std::function<void()> onComplete) {
  if (Persistence::NotificationPermissionGranted()) {
    const auto registration = Coroutiner::StartCoroutine(KxNotificationManager::InitNotificationChannels());
    // The handle is captured by value, so it lives as long as the wait. Scheduling comes after it
    // because notifications are sent to the channels registered here.
    engine::Until registered([registration] { return registration->isComplete.load(); });
    co_await registered;
    KxNotificationManager::ScheduleLocalNotifications();
  }
  if (onComplete) onComplete();
}
