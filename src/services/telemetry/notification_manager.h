#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

// One notification queued with the older scheduler: its texts and its delay from now.
struct NotificationData {
  NotificationData() = default;
  NotificationData(std::string heading, std::string message, std::int32_t days, std::int32_t hours,
                   std::int32_t minutes, std::int32_t seconds)
      : heading(std::move(heading)), message(std::move(message)), days(days), hours(hours), minutes(minutes),
        seconds(seconds) {}

  std::string heading;
  std::string message;
  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
};

// The older local-notification scheduler. It keeps the ids of what it sent in the stored settings
// so a later run can cancel them; at start it cancels those of earlier runs and, with the player's
// notification setting on, registers its channel. Nothing in the app schedules through it any
// more. One instance lives in the scene that survives screen changes. Main thread only.
class NotificationManager : public engine::Component {
public:
  static constexpr const char* DATA_KEY = "KWT_Notifications";
  static constexpr const char* ChannelId = "Android_Channel_ID";
  static constexpr const char* SendChannelId = "KWT_Android";

  static NotificationManager* Instance() { return instance_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Registers the default channel; ends two frames later.
  virtual engine::Routine RequestAuthorization();
  // The stored id list; an unusable stored text is deleted.
  virtual std::vector<std::int32_t> LoadSchedule();
  virtual void SaveSchedule();
  // Sends one notification (nothing for none, or with the setting off) and records its id;
  // the list is stored only by SaveSchedule.
  virtual void ScheduleAndroid(const NotificationData* data);
  virtual void CancelNotification(std::int32_t id);
  // Cancels the id when it is scheduled or shown.
  virtual void CancelAndroid(std::int32_t id);
  virtual void ScheduleNotification(const std::string& heading, const std::string& message, std::int32_t days,
                                    std::int32_t hours, std::int32_t minutes, std::int32_t seconds);

  // Cancels every recorded id; the list itself is kept.
  void CancelScheduledNotifications();

  std::vector<NotificationData> notificationDatas;
  std::vector<std::int32_t> notificationIDs;

  static void ResetForTests() { instance_ = nullptr; }

private:
  static inline NotificationManager* instance_ = nullptr;
};
