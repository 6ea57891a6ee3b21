/*
 * Keeps the player's choice in one cached integer, loaded from the stored settings on first use
 * and written through on each change. Switching it off also cancels the notifications of both
 * managers.
 */
#include "services/telemetry/notification_settings.h"

#include "engine/stored_settings.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/notification_manager.h"

namespace {

constexpr const char* kLocalNotificationsKey = "APP_USE_NOTIFICATIONS";

// -1 until read.
int& Cached() {
  static int cached = -1;
  return cached;
}

}  // namespace

bool NotificationSettings::LocalNotifications() {
  // A missing key reads as 1, which makes on the default; a stored value other than 1 counts as
  // off.
  if (Cached() == -1) Cached() = engine::StoredSettings::GetInt(kLocalNotificationsKey, 1);
  return Cached() == 1;
}

void NotificationSettings::SetLocalNotifications(bool on) {
  Cached() = on ? 1 : 0;
  engine::StoredSettings::SetInt(kLocalNotificationsKey, Cached());
  if (on) return;
  if (NotificationManager* legacy = NotificationManager::Instance()) legacy->CancelScheduledNotifications();
  // The legacy ids are only part of what is scheduled.
  KxNotificationManager::ClearAllNotifications();
}

void NotificationSettings::ResetForTests() { Cached() = -1; }
