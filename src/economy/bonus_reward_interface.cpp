/*
 * Runs a countdown from a stored start moment and unlocks a claim button when the set time has
 * passed. The stored text is empty, STANDBY or a unix time; the first two make UpdateTime begin a
 * new wait. ConfigureTimerSettings loads the start and length, and UpdateRemainingTime then
 * derives the remaining time, labels and button from the clock, once per frame while the wait
 * runs. A claim pays and stores a new start.
 */
#include "economy/bonus_reward_interface.h"

#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "economy/timer_utils.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/parse_number.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"

using engine::StoredSettings;

namespace {

void Show(engine::Text* text, bool shown) {
  if (text) text->Object().SetActive(shown);
}

}  // namespace

void BonusRewardInterface::Start() {
  if (countdownLabel) countdownLabel->SetText("");
  if (StoredSettings::GetString(TimeKey()) == STANDBY_STR) SetButtonActive(true);
  ValidateTime();
}

void BonusRewardInterface::ValidateTime() { UpdateTime(); }

void BonusRewardInterface::UpdateTime() {
  const std::string stored = StoredSettings::GetString(TimeKey());
  if (stored.empty() || stored == STANDBY_STR) {
    StoreTimerSettings();
    return ConfigureTimerSettings();
  }
  const int date = StoredSettings::GetInt(DateKey(), 0);
  if (date < 0) return SetButtonActive(true);
  if (date > 0) return LogManager::LogError(fmt::format("Error with date {0} || {1}", 0, date));
  // StoreTimerSettings writes date 0, which passes both checks above and resumes the wait from its
  // stored start, so time spent with the app closed counts too.
  ConfigureTimerSettings();
}

void BonusRewardInterface::StoreTimerSettings() {
  // Time and date are written together, so a new start is never stored beside an old date.
  StoredSettings::Transaction transaction;
  StoredSettings::SetString(TimeKey(), std::to_string(TimerUtils::ToUnixTimestamp(engine::Clock::UtcNow())));
  StoredSettings::SetInt(DateKey(), 0);
}

void BonusRewardInterface::ConfigureTimerSettings() {
  auto start = engine::ParseNumber<std::int32_t>(StoredSettings::GetString(TimeKey()));
  if (!start) {
    // A local time of day kept by older versions cannot be placed on a date: start afresh.
    StoreTimerSettings();
    start = engine::ParseNumber<std::int32_t>(StoredSettings::GetString(TimeKey()));
  }
  // The wait is measured from the stored moment rather than counted down, so skipped or slow
  // frames cause no drift.
  startTime_ = TimerUtils::ToDateTimeFromUnix(start.value_or(0));
  endTime_ = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
  UpdateRemainingTime();
}

void BonusRewardInterface::UpdateRemainingTime() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow() - startTime_);
  remainingTime_ = endTime_ - elapsed;
  // Must run before the button is unlocked: it writes the countdown text, which would otherwise
  // replace "Claim Reward!".
  SetProgress();
  // Reaching the exact length completes the wait: with one hour set, 3599 seconds still count down
  // and 3600 unlock.
  if (elapsed >= endTime_) {
    timerComplete_ = true;
    Show(collectLabel, true);
    Show(countdownLabel, false);
    if (timerGroup) timerGroup->SetActive(false);
    SetButtonActive(true);
  } else {
    timerComplete_ = false;
    timerReady_ = true;
    Show(collectLabel, false);
    Show(countdownLabel, true);
    if (timerGroup && countdownLabel) timerGroup->SetActive(true);
  }
}

void BonusRewardInterface::SetProgress() {
  // Falls from 1 at the start towards 0; with one hour set and 2400 seconds left it is about 0.67.
  // A length of zero gives 0 instead of a division by zero.
  progressValue = endTime_.count() > 0 ? static_cast<float>(remainingTime_.count()) / static_cast<float>(endTime_.count())
                                       : 0.0f;
  if (progressBar) progressBar->SetFillAmount(progressValue);
  if (!countdownLabel) return;
  // A wait that ended long ago has a negative remainder, which the label shows as zero. Fields are
  // not padded: 3725 seconds read "1:2:5".
  const long long left = remainingTime_.count() < 0 ? 0 : remainingTime_.count();
  countdownLabel->SetText(fmt::format("{0}:{1}:{2}", left / 3600, (left / 60) % 60, left % 60));
}

void BonusRewardInterface::Update() {
  // Nothing to do before a wait has been set up or once it is complete; a claim that starts a new
  // wait clears timerComplete_ and so resumes the updates.
  if (!timerReady_ || timerComplete_ || !StoredSettings::HasKey(TimeKey())) return;
  UpdateRemainingTime();
  if (progressValue <= 0.0f && !timerComplete_) {
    ValidateTime();
    timerComplete_ = true;
  }
}

void BonusRewardInterface::ClaimButtonPressed() {
  if (timerComplete_) Claim(true);
}

// Restarts the wait in either case and pays only when addCoins is true. It does not check whether
// the time is up; ClaimButtonPressed does that, so other callers must check for themselves.
void BonusRewardInterface::Claim(bool addCoins) {
  // The payment and the fresh start that stops a second one commit together.
  StoredSettings::Transaction transaction;
  StoredSettings::SetString(TimeKey(), STANDBY_STR);
  ValidateTime();
  if (!addCoins) return;
  CreditManager::AddCoins(AppConstants::HourlyBonusAward());
  StoreTimerSettings();
  ConfigureTimerSettings();
}

// Reports the state of the button, not timerComplete_, and is false when no button is assigned.
bool BonusRewardInterface::Ready() const { return rewardBtn && rewardBtn->interactable; }

void BonusRewardInterface::SetButtonActive(bool active) {
  if (rewardBtn) rewardBtn->interactable = active;
  if (active && countdownLabel) countdownLabel->SetText("Claim Reward!");
}
