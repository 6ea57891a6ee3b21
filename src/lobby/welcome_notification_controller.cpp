/*
 * Chooses between opening the welcome at once and putting the notification dialog in front of it,
 * in which case the welcome waits for that dialog to close.
 */
#include "lobby/welcome_notification_controller.h"

#include "lobby/welcome_dialog.h"
#include "lobby/notification_dialog.h"
#include "services/telemetry/ab_test_core.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/notification_permissions.h"
#include "shell/coroutiner.h"
#include "shell/dialog_system.h"

namespace {

int& Opened() {
  static int count = 0;
  return count;
}

}  // namespace

void WelcomeNotificationController::OpenWelcome() {
  // Counts calls of OpenWelcome whichever dialog comes first; opening the welcome dialog directly
  // adds nothing.
  ++Opened();
  if (ABTestCore::Enabled() && NotificationPermissions::NotificationDialogEnabled()) {
    // Stage 0 asks first; the notification dialog opens the welcome when it closes.
    if (NotificationPermissions::NotificationDialogDisplayStage() == 0) {
      DialogSystem::Push<NotificationDialog>(DialogSystem::OpenMethod::Stack);
      // Going on from here would stack the welcome over the question still being asked.
      return;
    }
    // Reached at any stage but 0: the request is left for later and does not hold up the welcome.
    NotificationPermissions::SchedulePermissionRequest();
  }
  OpenWelcomeDialog();
}

void WelcomeNotificationController::OpenWelcomeDialog() {
  DialogSystem::Push<WelcomeDialog>(DialogSystem::OpenMethod::Stack);
  Coroutiner::StartCoroutine(KxNotificationManager::InitNotificationChannels());
}

int WelcomeNotificationController::OpenCount() { return Opened(); }

void WelcomeNotificationController::ResetForTests() {
  Opened() = 0;
  UserWelcomed = false;
}
