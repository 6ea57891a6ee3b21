/*
 * Reads and writes the player's choices, combining stored values with conditions that can force a
 * choice off. Double up is kept in a process-wide cache, the gold trainer, XP bar and card back
 * are read from storage on each call, and notifications and jackpots are delegated to their own
 * classes. Setting double up also updates the game panel if there is one.
 */
#include "poker/round/app_settings.h"

#include <string>

#include "economy/jackpot_setting.h"
#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/round/game_interface.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/notification_settings.h"
#include "shell/app_constants.h"

namespace {

constexpr const char* kDoubleUpKey = "double_up";
constexpr const char* kGoldTrainerKey = "gold_trainer_enabled";
constexpr const char* kXpBarKey = "game_screen_xp_progress_bar";

// -1 until read.
struct Caches {
  int doubleUp = -1;
};

Caches& Cached() {
  static Caches caches;
  return caches;
}

// Reads storage only while the cache holds -1, then keeps the result. Only 1 means on; a stored 2
// reads as off.
bool ReadCached(int& cache, const char* key, int fallback) {
  if (cache == -1) cache = engine::StoredSettings::GetInt(key, fallback);
  return cache == 1;
}

// Updates cache and storage together, so the next read sees the choice without going back to
// storage.
void Store(int& cache, const char* key, bool on) {
  cache = on ? 1 : 0;
  engine::StoredSettings::SetInt(key, cache);
}

}  // namespace

bool AppSettings::LocalNotifications() { return NotificationSettings::LocalNotifications(); }

void AppSettings::SetLocalNotifications(bool on) { NotificationSettings::SetLocalNotifications(on); }

bool AppSettings::DoubleUp() {
  // Tested before the cache is touched, so a forced off is never remembered as the player's choice
  // and the stored value counts again afterwards.
  if (!AppConstants::FeatureEnabled::DoubleUp() || ContestController::InContest()) return false;
  return ReadCached(Cached().doubleUp, kDoubleUpKey, 0);
}

void AppSettings::SetDoubleUp(bool on) {
  Store(Cached().doubleUp, kDoubleUpKey, on);
  GameInterface* panel = GameInterface::_instance();
  // The choice is already stored here, so a missing panel loses only the immediate screen update.
  if (!panel) return;
  if (on) {
    // Turning the option on clears the win the panel remembers, and leaves the button as it is.
    panel->previousWin = 0;
  } else if (panel->doubleUpBtn) {
    panel->doubleUpBtn->interactable = false;
    panel->doubleUpBtn->Object().SetActive(false);
  }
}

bool AppSettings::ProgressiveJackpots() { return JackpotSetting::On(); }

void AppSettings::SetProgressiveJackpots(bool on) { JackpotSetting::Set(on); }

bool AppSettings::GoldTrainer() { return engine::StoredSettings::GetInt(kGoldTrainerKey, 0) == 1; }

void AppSettings::SetGoldTrainer(bool on) {
  engine::StoredSettings::SetInt(kGoldTrainerKey, on ? 1 : 0);
}

bool AppSettings::GameScreenXpProgressBar() {
  return engine::StoredSettings::GetInt(kXpBarKey, 1) == 1;
}

void AppSettings::SetGameScreenXpProgressBar(bool on) {
  engine::StoredSettings::SetInt(kXpBarKey, on ? 1 : 0);
}

bool AppSettings::SeasonalCardBack() {
  return engine::StoredSettings::GetInt(std::string(AppConstants::SettingsKeys::SeasonalCardBackEnabled), 1) == 1;
}

// Puts the cache back to -1 so the next read goes to storage; the stored double up value itself is
// not erased here.
void AppSettings::ResetForTests() {
  Cached() = Caches{};
  NotificationSettings::ResetForTests();
  JackpotSetting::ResetForTests();
}
