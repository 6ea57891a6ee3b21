#include "economy/achievement_manager.h"

#include <string>

#include "services/telemetry/velkrin.h"

namespace {

struct Progress {
  int stages = 0;
  int stage = 0;
  bool unlocked = false;
};

struct AchievementState {
  bool enabled = true;
  std::map<AchievementManager::Achievement, Progress> configured;
};

AchievementState& State() {
  static AchievementState state;
  return state;
}

std::string NameOf(AchievementManager::Achievement achievement) {
  switch (achievement) {
    case AchievementManager::Achievement::PocketPair: return "PocketPair";
    case AchievementManager::Achievement::BigBet: return "BigBet";
  }
  return std::to_string(static_cast<int>(achievement));
}

}  // namespace

bool AchievementManager::Enabled() { return State().enabled; }

void AchievementManager::SetEnabled(bool enabled) { State().enabled = enabled; }

void AchievementManager::Configure(Achievement achievement, int stages) {
  State().configured[achievement] = Progress{stages > 0 ? stages : 1, 0, false};
}

void AchievementManager::UnlockAchievement(Achievement achievement, bool forceUnlock) {
  if (!Enabled()) return;
  const auto found = State().configured.find(achievement);
  if (found == State().configured.end() || found->second.unlocked) return;
  Progress& progress = found->second;
  ++progress.stage;
  if (!forceUnlock && progress.stage < progress.stages) return;
  progress.stage = progress.stages;
  progress.unlocked = true;
  Velkrin::LogAchievementComplete(NameOf(achievement));
  OnAchievementUnlocked().Raise(achievement);
}

bool AchievementManager::IsUnlocked(Achievement achievement) {
  const auto found = State().configured.find(achievement);
  return found != State().configured.end() && found->second.unlocked;
}

int AchievementManager::Stage(Achievement achievement) {
  const auto found = State().configured.find(achievement);
  return found == State().configured.end() ? 0 : found->second.stage;
}

void AchievementManager::UnlockLevelUpAchievements() {}

engine::Event<AchievementManager::Achievement>& AchievementManager::OnAchievementUnlocked() {
  static engine::Event<Achievement> event;
  return event;
}

void AchievementManager::ResetForTests() {
  State() = AchievementState{};
  OnAchievementUnlocked().Clear();
}
