#pragma once

// Development builds only: its buttons change coins, sessions and bonus clocks.
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include <string>

#include "shell/dialog.h"

namespace engine {
class Text;
}

// The testers' dialog of the lobby's top bar: shows the session count, the days since install and
// the daily bonus streak, and offers one operation per button. Main thread only.
class AdminDialog : public Dialog {
public:
  static constexpr const char* SessionKey = "session";
  static constexpr const char* AppRatingKey = "app_rating";
  static constexpr const char* DailyBonusStreakKey = "daily_bonus_streak";
  static constexpr const char* HourlyBonusTimeKey = "lastrewarddatetime_Regular";
  static constexpr int AddedCoins = 1000;
  static constexpr int LowCredits = 10;

  engine::Text* sessionCount = nullptr;
  engine::Text* daysSinceInstall = nullptr;
  engine::Text* dailyBonusStreak = nullptr;

  void Start() override { RefreshTexts(); }

  void ShowPurchaseSuccess();
  void ShowPurchaseFailure();
  void ShowLevelUp();
  // Experience 0 and level 1, then the welcome dialog.
  void OnPlayTutorial();
  void ResetRating();
  void ResetSessions();
  void Add5Sessions();
  void ResetHourlyBonus();
  // Forces the daily bonus check, then closes.
  void DoDailyBonus();
  void IncrementDailyBonusStreak();
  void OnAddCoins();
  void OnSetLowCredits();
  void RateInStore();

  void RefreshTexts();
};

#endif
