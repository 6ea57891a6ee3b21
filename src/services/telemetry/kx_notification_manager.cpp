#include "services/telemetry/kx_notification_manager.h"

namespace {

int& Schedules() {
  static int count = 0;
  return count;
}

}  // namespace

void KxNotificationManager::ScheduleLocalNotifications() { ++Schedules(); }
int KxNotificationManager::ScheduleCount() { return Schedules(); }
void KxNotificationManager::ResetForTests() { Schedules() = 0; }
