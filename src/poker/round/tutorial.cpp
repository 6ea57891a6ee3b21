/*
 * Stores whether a tutorial has been completed and pays the completion award at most once, tying
 * payment and flag together.
 */
#include "poker/round/tutorial.h"

#include "economy/credit_manager.h"
#include "engine/stored_settings.h"
#include "shell/app_constants.h"

bool Tutorial::TutorialCompleted() { return engine::StoredSettings::GetInt(TutorialCompleteKey, 0) == 1; }

void Tutorial::SetTutorialCompleted(bool completed) {
  engine::StoredSettings::SetInt(TutorialCompleteKey, completed ? 1 : 0);
}

std::int64_t Tutorial::AwardDue() { return TutorialCompleted() ? 0 : AppConstants::TutorialAward(); }

std::int64_t Tutorial::PayAwardWithFlag() {
  const engine::StoredSettings::Transaction transaction;
  // Read before the flag is set, because afterwards AwardDue returns 0. A second call therefore
  // pays nothing and returns 0.
  const std::int64_t award = AwardDue();
  if (award > 0) CreditManager::AddCoins(award);
  SetTutorialCompleted(true);
  return award;
}
