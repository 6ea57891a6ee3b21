#pragma once

#include <chrono>
#include <string>

#include "engine/clock.h"
#include "engine/component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// A claim button that unlocks after a set time. Each button keeps its own timer, and its start
// is stored as a UTC moment, so a wait running across midnight or a time-zone change stays right.
class BonusRewardInterface : public engine::Component {
public:
  enum class RewardType { Hourly = 0, Daily = 1 };
  static constexpr const char* STANDBY_STR = "STANDBY";

  RewardType type = RewardType::Hourly;
  engine::Button* rewardBtn = nullptr;
  engine::Text* countdownLabel = nullptr;
  engine::Text* collectLabel = nullptr;
  engine::SceneObject* timerGroup = nullptr;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  engine::Image* progressBar = nullptr;
  float progressValue = 1.0f;

  void Start() override;
  void Update() override;

  void ClaimButtonPressed();
  void Claim(bool addCoins);
  bool Ready() const;
  std::chrono::seconds RemainingTime() const { return remainingTime_; }
  bool TimerComplete() const { return timerComplete_; }
  bool TimerReady() const { return timerReady_; }
  std::string SaveKey() const { return type == RewardType::Hourly ? "hourly" : "daily"; }
  std::string TimeKey() const { return "time_" + SaveKey(); }
  std::string DateKey() const { return "date_" + SaveKey(); }

private:
  void ValidateTime();
  void UpdateTime();
  void StoreTimerSettings();
  void ConfigureTimerSettings();
  void UpdateRemainingTime();
  void SetProgress();
  void SetButtonActive(bool active);

  bool timerComplete_ = false;
  bool timerReady_ = false;
  engine::Clock::TimePoint startTime_{};
  std::chrono::seconds endTime_{0};
  std::chrono::seconds remainingTime_{0};
};
