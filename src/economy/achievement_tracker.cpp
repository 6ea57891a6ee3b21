/*
 * Feeds app events into AchievementManager, which does the stage counting; this side decides only
 * when a stage is earned. The component handles app opening, the timed waits and the daily bonus,
 * while the static hooks handle rounds, hands and bingo cards without needing an instance. Both
 * sides share one process-wide state that caches the session and game counters and the time of the
 * last play-time check.
 */
#include "economy/achievement_tracker.h"

#include <algorithm>
#include <optional>

#include "economy/achievement_manager.h"
#include "economy/credit_manager.h"
#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "engine/clock.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "shell/streaming_scene_controller.h"

namespace {

using Achievement = AchievementManager::Achievement;
using engine::StoredSettings;

// An empty counter has not been read from stored settings yet, and an empty time means no check
// has happened in this process.
struct TrackerState {
  std::optional<engine::Clock::TimePoint> lastCheckTime;
  std::optional<int> sessionCount;
  std::optional<int> gamesCount;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

void Unlock(Achievement achievement) { AchievementManager::UnlockAchievement(achievement, false); }

// Reads the setting only on the first use, then counts in memory and writes every new value back.
// Code that writes the key directly after that would be overwritten.
int CountUp(std::optional<int>& cached, const char* key) {
  if (!cached) cached = StoredSettings::GetInt(key, 0);
  cached = *cached + 1;
  StoredSettings::SetInt(key, *cached);
  return *cached;
}

}  // namespace

void AchievementTracker::Awake() { Object().DontDestroyOnLoad(); }

void AchievementTracker::OnEnable() {
  if (!openHandled_) {
    sceneLoaded_ = engine::SceneManager::Instance().sceneLoaded.Subscribe([this](const std::string& scene, int) {
      if (scene != StreamingSceneController::GetSceneName(StreamingSceneController::AdditiveSceneType::GameMenu))
        return;
      // App opening is handled once per process.
      openHandled_ = true;
      OnOpen();
      sceneLoaded_ = {};
    });
  }
  // One use per enabling: the first completed daily bonus starts the opening wait, then the
  // subscription is dropped.
  dailyBonusComplete_ = DailyBonusController::OnDailyBonusComplete().Subscribe([this] {
    StartOpenAchievements();
    dailyBonusComplete_ = {};
  });
  // Catches a balance that passed a limit before this component was enabled.
  CheckCredits();
}

void AchievementTracker::OnDisable() {
  sceneLoaded_ = {};
  dailyBonusComplete_ = {};
  StopRoutine(grindTimer_);
}

void AchievementTracker::OnOpen() {
  if (!Enabled()) return;
  CountUp(State().sessionCount, SessionKey);
  // Starts the play-time measure at app opening, so the first round also counts the time before
  // it.
  State().lastCheckTime = engine::Clock::UtcNow();
  StartGrindAchievementTimer();
  // If AwardBonus returns true, the opening stages wait for the daily bonus to complete, through
  // the subscription made in OnEnable.
  if (!DailyBonusSystem::AwardBonus()) StartOpenAchievements();
}

void AchievementTracker::StartOpenAchievements() { StartRoutine(DelayAppOpenAchievments()); }

engine::Routine AchievementTracker::DelayAppOpenAchievments() {
  co_await engine::Seconds(3.0);
  AchievementManager::UnlockOpenAchievementStage();
}

void AchievementTracker::StartGrindAchievementTimer() {
  // False also when Grind has no entry, so no timer runs that could unlock nothing.
  if (AchievementManager::GetLockedState(Achievement::Grind)) grindTimer_ = StartRoutine(CountGrind());
}

engine::Routine AchievementTracker::CountGrind() {
  // One hour without a break: the elapsed time is not stored, and OnDisable stops the wait.
  co_await engine::Seconds(3600.0);
  Unlock(Achievement::Grind);
}

bool AchievementTracker::Enabled() { return AchievementManager::Enabled(); }

std::chrono::seconds AchievementTracker::TimePlayed() {
  return std::chrono::seconds(StoredSettings::GetInt(TimePlayedKey, 0));
}

int AchievementTracker::SessionCount() {
  if (!State().sessionCount) State().sessionCount = StoredSettings::GetInt(SessionKey, 0);
  return *State().sessionCount;
}

int AchievementTracker::GamesCount() {
  if (!State().gamesCount) State().gamesCount = StoredSettings::GetInt(GameCountKey, 0);
  return *State().gamesCount;
}

void AchievementTracker::OnGamePlayed() {
  if (!Enabled()) return;
  // Needs a name to live until the function returns, so that it spans the writes of all three
  // checks.
  const StoredSettings::Transaction oneCommit;
  CheckCredits();
  CheckDenomination();
  AddToTimeCounter();
}

void AchievementTracker::OnBingoCardComplete() { Unlock(Achievement::BellquistMaster); }

// The limits build on each other: a balance of 150000 unlocks Stacks and Brasswell, then stops
// before MrHouse. Repeated calls are expected, as the manager ignores achievements that are
// already unlocked.
void AchievementTracker::CheckCredits() {
  const std::int64_t balance = CreditManager::Credits();
  if (balance < 10000) return;
  Unlock(Achievement::Stacks);
  if (balance < 100000) return;
  Unlock(Achievement::Brasswell);
  if (balance < 1000000) return;
  Unlock(Achievement::MrHouse);
}

void AchievementTracker::CheckDenomination() {
  if (CreditManager::Denom() == 1000000) Unlock(Achievement::DenomDemon);
}

void AchievementTracker::AddToTimeCounter() {
  const engine::Clock::TimePoint now = engine::Clock::UtcNow();
  // Without an earlier check the elapsed time is 0, and this call only sets the starting point.
  const engine::Clock::TimePoint last = State().lastCheckTime.value_or(now);
  // Subtracts the earlier time from the later one, so the elapsed time is never negative even if
  // the clock was set back.
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now > last ? now - last : last - now);
  const std::chrono::seconds total = TimePlayed() + elapsed;
  // The setting holds an int, so the total stops at INT32_MAX seconds instead of wrapping.
  StoredSettings::SetInt(TimePlayedKey, static_cast<int>(std::min<std::int64_t>(total.count(), INT32_MAX)));
  State().lastCheckTime = now;
  if (total >= std::chrono::hours(10)) Unlock(Achievement::TimeBank);
}

// One hand counts a stage for all five, which differ in how many they need; LivingLegend ships
// with 100000. The games counter rises even when achievements are disabled, because only the
// unlocks check that.
void AchievementTracker::CountPlayedHand() {
  CountUp(State().gamesCount, GameCountKey);
  Unlock(Achievement::Rookie);
  Unlock(Achievement::BuyIn);
  Unlock(Achievement::AnteUp);
  Unlock(Achievement::LongHaul);
  Unlock(Achievement::LivingLegend);
}

// Clears only the cached values, so the next read takes the counters from stored settings again.
void AchievementTracker::ResetForTests() { State() = TrackerState{}; }
