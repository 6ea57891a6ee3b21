#include "services/telemetry/kx_notification_manager.h"

namespace {

int& Count() {
  static int count = 0;
  return count;
}

}  // namespace

void KxNotificationManager::ScheduleLocalNotifications() { ++Count(); }

int KxNotificationManager::ScheduleCount() { return Count(); }

void KxNotificationManager::ResetForTests() { Count() = 0; }
