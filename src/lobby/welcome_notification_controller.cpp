#include "lobby/welcome_notification_controller.h"

#include "engine/log.h"

namespace {

int& Opened() {
  static int count = 0;
  return count;
}

}  // namespace

void WelcomeNotificationController::OpenWelcome() {
  ++Opened();
  engine::Log::Info("Welcome sequence has no dialogs yet");
}
int WelcomeNotificationController::OpenCount() { return Opened(); }
void WelcomeNotificationController::ResetForTests() { Opened() = 0; }
