#pragma once

#include <string>

#include "engine/component.h"

// Tells the web service once a local day that a signed-in player used the app: at start and on
// every return from the background, until the service has accepted a ping today.
class DailyActivityController : public engine::Component {
public:
  static constexpr const char* PostDateKey = "daily_active_post_date";

  void Start() override;
  void OnApplicationPause(bool paused) override;

  // Sends the ping when none was accepted today and the player is signed in.
  static void PostDailyActivityLog();
  static void OnDailyActivityRecorded(const std::string& reply);
};
