#pragma once

#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
}

// Asks for the notification permission. In the first session, before the player is welcomed,
// its close opens the welcome dialog.
class NotificationDialog : public Dialog {
public:
  engine::Button* allowNotifications = nullptr;  // scene data; may be none
  engine::Button* denyNotifications = nullptr;   // scene data; may be none
  // An opener's reaction to the close, held for the dialog's life.
  engine::Subscription closeCallback;

  void Start() override;
  // The system's request runs on a runner of its own and ends after the dialog has closed.
  void OnAllow();
  // Schedules one later ask.
  void DenyAllow();
  void OnBeforeClose() override;

private:
  engine::Subscription allowClick_, denyClick_;
};
