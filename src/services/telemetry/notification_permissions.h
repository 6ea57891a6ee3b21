#pragma once

#include <cstdint>

// The notification permission flow's flags, from the remote "notifications_dialog" record.
// No re-ask is ever scheduled yet, so no permission request is waiting.
class NotificationPermissions {
public:
  static bool NotificationDialogEnabled();
  static std::int32_t NotificationDialogDisplayStage();
  static bool PermissionRequestWaiting();
};
