#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine.h"

// The operating system's notification permission: the request, the answer kept in the stored
// settings, the channels and reminders once it is granted, and after the first denial one later
// re-ask through the app's own notification dialog. Whether that dialog is used, and at which
// point of the player's progress, comes from the remote "notifications_dialog" record. Main thread.
class NotificationPermissions {
public:
  // The record's Enabled flag; false when absent.
  static bool NotificationDialogEnabled();
  static std::int32_t NotificationDialogDisplayStage();
  // Set by whoever shows the notification-permission dialog in this run; never stored.
  static inline bool PromptedThisSession = false;

  // Logs its start-up step, waits 1 s, then asks the system unless the permission is granted
  // already, records the answer and calls the callback (which may be empty) once it is in.
  static engine::Routine RequestNotificationPermission(std::function<void()> callback = {});
  // The bookkeeping after an answer: a first denial schedules the re-ask; a grant with the
  // dialog in use registers the channels.
  static void AndroidPermissionResult();
  // A re-ask is pending from today (UTC).
  static void SchedulePermissionRequest();
  // The dialog is in use and a pending re-ask has come due.
  static bool PermissionRequestWaiting();
  // With the permission granted, registers the channels and reschedules the local
  // notifications; then calls onComplete (which may be empty) either way.
  static engine::Routine InitialiseNotificationChannels(std::function<void()> onComplete = {});
};
