#pragma once

#include "shell/dialog.h"

// Asks for the notification permission.
class NotificationDialog : public Dialog {};
