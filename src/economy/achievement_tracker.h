#pragma once

#include <chrono>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

// Turns game events into achievement stages: played rounds and hands, the balance, the
// denomination, play time and app openings (the poker round judges its own hands). One component that lives across scene loads; the
// round hooks are class-wide so the round states can call them without it. Main thread only.
class AchievementTracker : public engine::Component {
public:
  static constexpr const char* TimePlayedKey = "TotalTimePlayed";
  static constexpr const char* SessionKey = "Session_Count";
  static constexpr const char* GameCountKey = "Games_Played";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A round was played, its hands counted: the balance, denomination and play-time checks.
  static void OnGamePlayed();
  // One played poker hand, for the games-played counts.
  static void CountPlayedHand();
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
  static void CheckCredits();
  static void CheckDenomination();
  static void AddToTimeCounter();
  void StartGrindAchievementTimer();
  void StartOpenAchievements();
  engine::Routine DelayAppOpenAchievments();
  engine::Routine CountGrind();

  engine::Subscription sceneLoaded_;
  engine::Subscription dailyBonusComplete_;
  engine::RoutineHandle grindTimer_;
  bool openHandled_ = false;
};
