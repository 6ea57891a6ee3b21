#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/event.h"

// A daily or repeating reward timer that remembers its last reward in stored settings as
// 100-nanosecond ticks since 0001-01-01. Main thread only.
class RewardTimer : public engine::Component {
public:
  enum class RewardType { Singular = 0, Regular = 1 };

  static constexpr const char* MigrateKey = "daily_reward_migrate_utc";
  static constexpr const char* StreakKey = "daily_bonus_streak";
  static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

  RewardType rewardType = RewardType::Singular;
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  engine::Event<> onRewardValid;
  engine::Event<std::chrono::seconds> onUpdateTime;

  void Start() override;
  void OnDestroy() override;

  void CheckLastReward();
  void RewardValid();
  bool IsRewardValid();
  void RewardValidated();
  int GetUpdatedStreak();
  static bool IsMigratedToUTC();
  static void SetMigratedToUTC();
  bool AwaitingValidation() const { return awaitingValidation_; }
  std::string LastRewardKey() const;
  std::chrono::seconds Wait() const;

  static std::int64_t ToTicks(engine::Clock::TimePoint moment);
  static engine::Clock::TimePoint FromTicks(std::int64_t ticks);
  // A legacy date-time text, read as local time: "yyyy-MM-dd HH:mm:ss" or "M/d/yyyy h:mm:ss tt".
  static std::optional<engine::Clock::TimePoint> ParseLegacyDateTime(const std::string& text);

private:
  std::string TypeName() const;
  void Migrate();
  // Time since the last reward; none when no reward is stored or its ticks are unreadable.
  std::optional<std::chrono::system_clock::duration> Elapsed(bool& stored);
  engine::Routine UpdateRoutine();
  void OnSceneLoaded(int buildIndex);

  bool awaitingValidation_ = false;
  engine::Subscription sceneLoaded_;
  engine::RoutineHandle update_;
};
