#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/formats.h"
#include "engine/routine.h"

// The app's scheduled local notifications: re-engagement reminders, the hourly and daily bonus
// reminders, the two tournament reminders and the display of a push message that arrives in the
// foreground. Every rebuild cancels everything and schedules the whole set again from the current
// state, so callers reschedule after anything that moves a due time. With the player's
// notification setting off, nothing is scheduled. Main thread only.
class KxNotificationManager {
public:
  static const std::string& GeneralChannelId();
  static const std::string& BonusesChannelId();
  static const std::string& ContestChannelId();

  // Cancels and rebuilds every local notification. The daily reminder follows once the daily
  // bonus clock is known, possibly frames later; a newer rebuild supersedes a waiting one.
  static void ScheduleLocalNotifications();
  // Registers the three channels; ends on the next frame.
  static engine::Routine InitNotificationChannels();
  // Cancels every scheduled and every shown notification of the app.
  static void ClearAllNotifications();
  // A push message that arrived while the app runs, shown as a notification in 1 second.
  static void ScheduleForegroundPushNotification(const std::string& title, const std::string& body);
  // Due in seconds from now.
  static void ScheduleLocalNotification(const std::string& type, const std::string& identifier,
                                        const std::string& channel, std::int32_t seconds, const std::string& title,
                                        const std::string& message, const std::string& smallIcon);
  // Due at a local date and time; nothing when that has passed.
  static void ScheduleLocalNotification(const std::string& type, const std::string& identifier,
                                        const std::string& channel, const engine::DateTime& localTime,
                                        const std::string& title, const std::string& message,
                                        const std::string& smallIcon);

  // The one-line payload {"type", "identifier"} a notification carries back when opened.
  static std::string Payload(const std::string& type, const std::string& identifier);

  // The bonus clocks the reminders read, kept by the economy above; connected at start. Without
  // them no bonus reminder is scheduled.
  struct BonusClock {
    std::function<bool()> isReady;
    std::function<std::chrono::seconds()> timeRemaining;
  };
  struct BonusClocks {
    BonusClock hourly;
    BonusClock daily;
    // The daily bonus's clock has been read from the server.
    std::function<bool()> isDailyKnown;
  };
  static void ConnectBonusClocks(BonusClocks clocks);

  // Rebuilds so far in this run.
  static int ScheduleCount();
  static void ResetForTests();
};
