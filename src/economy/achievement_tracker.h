#pragma once

#include <chrono>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace Hands {
class Hand;
}

// Turns game events into achievement stages: poker deals and rounds, the balance, the
// denomination, play time and app openings. One component that lives across scene loads; the
// round hooks are class-wide so the round states can call them without it. Main thread only.
class AchievementTracker : public engine::Component {
public:
  static constexpr const char* TimePlayedKey = "TotalTimePlayed";
  static constexpr const char* SessionKey = "Session_Count";
  static constexpr const char* GameCountKey = "Games_Played";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // When a poker deal ends, with all of the dealer's hands in order.
  static void OnDealComplete(const std::vector<Hands::Hand*>& hands);
  // At the start of a poker roll-up, before the round's win is paid.
  static void OnGamePlayed(const std::vector<Hands::Hand*>& hands);
  // A bingo card was completed; counts even during a contest.
  static void OnBingoCardComplete();

  static bool Enabled();
  static std::chrono::seconds TimePlayed();
  static int SessionCount();
  static int GamesCount();

  // The app opening: counts the session and starts the opening and one-hour waits.
  void OnOpen();

  static void ResetForTests();

private:
  static void CheckGamesWon(const std::vector<Hands::Hand*>& hands);
  static void CheckCredits();
  static void CheckDenomination();
  static void AddToTimeCounter();
  static void IncrementGameCounter();
  void StartGrindAchievementTimer();
  void StartOpenAchievements();
  engine::Routine DelayAppOpenAchievments();
  engine::Routine CountGrind();

  engine::Subscription sceneLoaded_;
  engine::Subscription dailyBonusComplete_;
  engine::RoutineHandle grindTimer_;
  bool openHandled_ = false;
};
