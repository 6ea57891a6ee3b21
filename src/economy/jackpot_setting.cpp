/*
 * Decides whether the progressive jackpots may play, from the feature switch, the contest state
 * and a stored choice cached for the process.
 */
#include "economy/jackpot_setting.h"

#include "economy/progressive_manager.h"
#include "engine/stored_settings.h"
#include "services/gameserver/contest_controller.h"
#include "shell/app_constants.h"

namespace {

constexpr const char* kProgressiveKey = "progressive_jackpots";

// -1 until read.
int& Cached() {
  static int cached = -1;
  return cached;
}

}  // namespace

bool JackpotSetting::On() {
  // Returns before touching the cache, so a contest hides the player's choice without changing it.
  if (!AppConstants::FeatureEnabled::Progressives() || ContestController::InContest()) return false;
  if (Cached() == -1) Cached() = engine::StoredSettings::GetInt(kProgressiveKey, 1);
  return Cached() == 1;
}

void JackpotSetting::Set(bool on) {
  // Cache and storage change before the announcement, so On already gives the new choice to
  // whoever is told.
  Cached() = on ? 1 : 0;
  engine::StoredSettings::SetInt(kProgressiveKey, Cached());
  ProgressiveManager::OnProgressiveEnabledStateChanged(on);
}

void JackpotSetting::ResetForTests() { Cached() = -1; }
