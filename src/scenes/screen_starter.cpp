/*
 * Shows the storage notice, then has the paytable controller select its default; without a
 * controller it logs an error, with the notice already shown.
 */
#include "scenes/screen_starter.h"

#include "poker/core/paytable_controller.h"
#include "scenes/storage_notice.h"
#include "shell/log_manager.h"

namespace scenes {

void ScreenStarter::Start() {
  ShowStorageNotice();
  PaytableController* controller = PaytableController::Instance();
  if (!controller) {
    LogManager::LogError("The screen has no paytable controller to start it");
    return;
  }
  controller->SetDefault();
}

}  // namespace scenes
