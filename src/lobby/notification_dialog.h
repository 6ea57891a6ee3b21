#pragma once

#include "engine/event.h"
#include "shell/dialog.h"

// Asks for the notification permission.
class NotificationDialog : public Dialog {
public:
  // An opener's reaction to the close, held for the dialog's life.
  engine::Subscription closeCallback;
};
