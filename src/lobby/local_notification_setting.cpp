/*
 * Ties a toggle to the local notification setting: a change is written through, and enabling the
 * component shows the stored value.
 */
#include "lobby/local_notification_setting.h"

#include "engine/toggle.h"
#include "lobby/settings_binding.h"
#include "poker/round/app_settings.h"

void LocalNotificationSetting::Awake() {
  changed_ = settings_binding::BindToggle(localNotificationsToggle, [](bool on) { AppSettings::SetLocalNotifications(on); });
}

void LocalNotificationSetting::OnEnable() { settings_binding::Show(localNotificationsToggle, AppSettings::LocalNotifications()); }
