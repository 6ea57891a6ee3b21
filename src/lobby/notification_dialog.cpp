/*
 * Handles the player's answer to the notification question. Start wires whichever buttons exist;
 * either answer logs an onboarding step, acts on the permission and then closes the dialog. The
 * close passes through OnBeforeClose, which may stack the welcome dialog.
 */
#include "lobby/notification_dialog.h"

#include <string>

#include "economy/promo_manager.h"
#include "engine/button.h"
#include "engine/stored_settings.h"
#include "lobby/welcome_dialog.h"
#include "lobby/welcome_notification_controller.h"
#include "services/telemetry/notification_permissions.h"
#include "services/telemetry/velkrin.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/coroutiner.h"
#include "shell/dialog_system.h"

namespace {

const std::string kRequestScheduled(AppConstants::SettingsKeys::NotificationPermissions::RequestScheduled);

}  // namespace

void NotificationDialog::Start() {
  if (allowNotifications) allowClick_ = allowNotifications->onClick.Subscribe([this] { OnAllow(); });
  if (denyNotifications) denyClick_ = denyNotifications->onClick.Subscribe([this] { DenyAllow(); });
  Velkrin::LogUserOnBoardingStep("open_notification_dialog");
}

void NotificationDialog::OnAllow() {
  Velkrin::LogUserOnBoardingStep("notification_dialog_on_allow");
  Velkrin::LogNotificationsEnabled();
  Coroutiner::StartCoroutine(NotificationPermissions::RequestNotificationPermission());
  // The flag has to be read before the next line clears it. Promos are shown only when it was 1; a
  // key that was never stored reads as 0.
  if (engine::StoredSettings::GetInt(kRequestScheduled, 0) == 1) PromoManager::ShowValidPromos();
  engine::StoredSettings::SetInt(kRequestScheduled, 0);
  Close();
}

void NotificationDialog::DenyAllow() {
  Velkrin::LogUserOnBoardingStep("notification_dialog_on_deny");
  NotificationPermissions::SchedulePermissionRequest();
  Close();
}

void NotificationDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  // Both conditions must hold: from the second session on, or once the player has been welcomed,
  // no welcome dialog is pushed here.
  if (UserData::GetSessionCount() == 1 && !WelcomeNotificationController::UserWelcomed)
    DialogSystem::Push<WelcomeDialog>(DialogSystem::OpenMethod::Stack);
}
