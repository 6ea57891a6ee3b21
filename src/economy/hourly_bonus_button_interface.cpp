/*
 * Runs the button that shows the time left until the hourly bonus and pays it out when pressed.
 * OnEnable picks the ready or the counting state, a routine refreshes the countdown once a second,
 * and the claimed event starts it again. ClaimButtonPressed collects the bonus and adds the coins
 * in one transaction, then plays the effects. RateUsBonusButtonInterface reuses the labels for a
 * reward that has no countdown.
 */
#include "economy/hourly_bonus_button_interface.h"

#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "economy/hourly_bonus_system.h"
#include "engine/audio_source.h"
#include "engine/canvas_group.h"
#include "engine/particle_system.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "lobby/review_pre_prompt_dialog.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_constants.h"
#include "shell/coin_shower.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

// These overloads accept null, so the state changes below need no checks for parts the scene
// leaves out.
void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(engine::Text* text, bool active) {
  if (text) text->Object().SetActive(active);
}

}  // namespace

std::string HourlyBonusButtonInterface::FormatN0(std::int64_t amount) {
  const std::string digits = std::to_string(amount < 0 ? -amount : amount);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For 1234567 that
    // is at i = 1 and i = 4, giving 1,234,567. The sign is kept apart, so -123 does not become
    // "-,123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return amount < 0 ? "-" + grouped : grouped;
}

std::string HourlyBonusButtonInterface::CollectText(std::int64_t award, bool storeLayout) {
  return storeLayout ? FormatN0(award) + " FREE COINS" : "COLLECT " + FormatN0(award) + " COINS";
}

std::string HourlyBonusButtonInterface::CountdownText(std::chrono::seconds timeLeft) {
  using namespace std::chrono;
  // A time already past shows as 00:00:00. 3725 seconds give 01:02:05, and the hours wrap at 24.
  const long long total = timeLeft.count() < 0 ? 0 : timeLeft.count();
  return fmt::format("{:02}:{:02}:{:02}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

int HourlyBonusButtonInterface::HourlyBonusAward() { return AppConstants::HourlyBonusAward(); }

void HourlyBonusButtonInterface::OnEnable() {
  // Subscribes before reading the state, so the button follows claims from here on.
  claimed_ = HourlyBonusSystem::OnBonusClaimed().Subscribe([this] { BonusClaimed(); });
  if (HourlyBonusSystem::IsBonusReady()) SetTimerReady();
  else StartCountdown();
}

// Assigning an empty subscription drops the old one, whose callback captures this.
void HourlyBonusButtonInterface::OnDisable() { claimed_ = {}; }

void HourlyBonusButtonInterface::Start() { StartLabels(); }

void HourlyBonusButtonInterface::StartLabels() {
  if (!collectLabel) return;
  // The amount is named only where pressing the button pays it; ClaimButtonPressed returns early
  // under the same flag.
  collectLabel->SetText(claimButtonAddsCredits ? CollectText(HourlyBonusAward(), alternativeStoreLayoutButton)
                                               : "COLLECT NOW");
}

// The store layout switches a whole group, the other layout just the label. May be null, which
// SetActive accepts.
engine::SceneObject* HourlyBonusButtonInterface::CollectObject() const {
  if (alternativeStoreLayoutButton) return collectGroup;
  return collectLabel ? &collectLabel->Object() : nullptr;
}

void HourlyBonusButtonInterface::StartCountdown() {
  // Stops the previous routine first, so repeated claims or enabling do not leave two writing the
  // same label.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(CountdownRemainingTime());
}

// Tests for readiness before each display, so a bonus that is already due goes straight to the
// ready state. Otherwise it waits a second and asks the system again, so errors in the waits do
// not add up.
engine::Routine HourlyBonusButtonInterface::CountdownRemainingTime() {
  while (true) {
    if (HourlyBonusSystem::IsBonusReady()) {
      OnBonusReady();
      co_return;
    }
    SetTimerCountdown(HourlyBonusSystem::TimeRemaining());
    co_await engine::Seconds(1.0f);
  }
}

void HourlyBonusButtonInterface::OnBonusReady() {
  StopRoutine(countdown_);
  SetTimerReady();
}

// The opposite of SetTimerCountdown: both set the same three parts, so either can follow the other
// in any order.
void HourlyBonusButtonInterface::SetTimerReady() {
  SetActive(CollectObject(), true);
  SetActive(countdownLabel, false);
  SetActive(timerGroup, false);
}

void HourlyBonusButtonInterface::SetTimerCountdown(std::chrono::seconds timeLeft) {
  SetActive(CollectObject(), false);
  SetActive(countdownLabel, true);
  SetActive(timerGroup, true);
  if (countdownLabel) countdownLabel->SetText(CountdownText(timeLeft));
}

// Reached through the claimed event and not called by the press itself, so a claim raised
// elsewhere also restarts this countdown.
void HourlyBonusButtonInterface::BonusClaimed() { StartCountdown(); }

void HourlyBonusButtonInterface::ClaimButtonPressed() {
  LogManager::Log("Claim pressed " + Object().Name());
  if (!claimButtonAddsCredits) return;
  const std::int64_t award = HourlyBonusAward();
  {
    // The coins and the restarted interval commit together.
    engine::StoredSettings::Transaction transaction;
    // When there is nothing to collect, the method leaves before any coins, sound or telemetry.
    if (!HourlyBonusSystem::CollectBonus()) return;
    CreditManager::AddCoins(award);
  }
  // Comes after the transaction block, when the new interval is already in place.
  KxNotificationManager::ScheduleLocalNotifications();
  // Both the app's own flag and the remote one must be on. The remote flag falls back to false, so
  // the plain coin shower plays by default.
  const bool coinStream =
      AppConstants::FeatureEnabled::CoinStreamEnabled() &&
      RemoteConfigManager::GetFeatureEnabled(std::string(AppConstants::RemoteConfig::FeatureEnabled::CoinStreamAnimation),
                                             false);
  if (coinStream) StartRoutine(CoinStreamRollup(award));
  else CoinShower::PlayOneShot();
  if (collectSound) collectSound->Play();
  Velkrin::LogBonusHourlyCollect(award, "chips");
  if (altParticleSystem) altParticleSystem->Play();
}

// Animation only: the coins were added before it starts. With a balance of 5000 after an award of
// 500, the counter runs from 4500 to 5000.
engine::Routine HourlyBonusButtonInterface::CoinStreamRollup(std::int64_t award) {
  const std::int64_t balance = CreditManager::Credits();
  const std::int64_t before = balance - award;
  if (creditBoxCounter) creditBoxCounter->SetValue(before);
  if (creditBoxGroup) engine::Tweens::Fade(*creditBoxGroup, 1.0f, 0.25f).SetEase(engine::Ease::Linear);
  if (overlayGroup) engine::Tweens::Fade(*overlayGroup, 1.0f, 0.25f).SetEase(engine::Ease::Linear);
  // Lets the fade-in finish; the half second after it holds the old balance in view before the
  // counter moves.
  co_await engine::Seconds(0.25f);
  co_await engine::Seconds(0.5f);
  if (bonusCreditCounter)
    bonusCreditCounter->TweenToValueFromCurrent(balance, CreditManager::GetRollupLength(award), before);
  co_await engine::Seconds(1.0f);
  // The box stays up for three seconds in all once the counter has started, then fades out.
  co_await engine::Seconds(2.0f);
  if (creditBoxGroup) engine::Tweens::Fade(*creditBoxGroup, 0.0f, 0.25f).SetEase(engine::Ease::Linear);
  if (overlayGroup) engine::Tweens::Fade(*overlayGroup, 0.0f, 0.25f).SetEase(engine::Ease::Linear);
}

void HourlyBonusButtonInterface::LobbyCollectButtonPressed() { DialogSystem::OpenPurchaseDialog("LobbyCollectButtonPressed"); }

void HourlyBonusButtonInterface::RatingButtonPressed() {
  DialogSystem::Push<ReviewPrePromptDialog>(DialogSystem::OpenMethod::Stack);
}

int RateUsBonusButtonInterface::RateUsBonusAward() { return AppConstants::RatingAward(); }

void RateUsBonusButtonInterface::StartLabels() {
  if (collectLabel) collectLabel->SetText(CollectText(RateUsBonusAward(), alternativeStoreLayoutButton));
}

// This reward has no waiting time, so the counting state keeps the collect label visible and hides
// the countdown.
void RateUsBonusButtonInterface::SetTimerCountdown(std::chrono::seconds /*timeLeft*/) {
  SetActive(countdownLabel, false);
  SetActive(collectLabel, true);
}
