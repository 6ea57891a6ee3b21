/*
 * Keeps the moment from which the next bonus may be collected, both in memory and as a Unix
 * timestamp in the stored settings. The live component loads or creates that moment at its first
 * check, then raises the ready event at each check that finds it passed. Collecting moves the
 * moment one interval ahead and announces the claim.
 */
#include "economy/hourly_bonus_system.h"

#include "economy/timer_utils.h"
#include "engine/stored_settings.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"

using engine::StoredSettings;

namespace {

constexpr const char* RepeatName = "CheckBonusValidity";

engine::Clock::TimePoint Now() { return engine::Clock::UtcNow(); }

}  // namespace

void HourlyBonusSystem::Awake() { instance_ = this; }

void HourlyBonusSystem::Start() { StartRepeat(); }

void HourlyBonusSystem::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void HourlyBonusSystem::StartRepeat() {
  CheckBonusValidity();
  InvokeRepeating(RepeatName, RepeatSeconds, RepeatSeconds, [this] { CheckBonusValidity(); });
}

void HourlyBonusSystem::StopRepeat() { CancelInvoke(RepeatName); }

void HourlyBonusSystem::CheckBonus() {
  if (instance_) instance_->CheckBonusValidity();
}

void HourlyBonusSystem::CheckBonusValidity() {
  // With no key stored, SaveNextTime(true) stores the present moment, so the first bonus is ready
  // at once. A stored value is read just while validFrom_ is empty; later checks rely on memory.
  if (!StoredSettings::HasKey(UnixTimestampKey))
    SaveNextTime(true);
  else if (!validFrom_)
    validFrom_ = TimerUtils::ToDateTimeFromUnix(StoredSettings::GetInt(UnixTimestampKey));
  if (IsBonusReady()) OnBonusReady().Raise();
}

void HourlyBonusSystem::SaveNextTime(bool firstTime) {
  TimePoint next = Now();
  if (!firstTime) next += std::chrono::seconds(AppConstants::HourlyBonusInterval());
  validFrom_ = next;
  StoredSettings::SetInt(UnixTimestampKey, TimerUtils::ToUnixTimestamp(next));
}

bool HourlyBonusSystem::IsBonusReady() { return validFrom_ && Now() >= *validFrom_; }

std::chrono::seconds HourlyBonusSystem::TimeRemaining() {
  if (!validFrom_) return std::chrono::seconds(AppConstants::HourlyBonusInterval());
  // Negative once the moment has passed; fractions are cut toward zero.
  return std::chrono::duration_cast<std::chrono::seconds>(*validFrom_ - Now());
}

bool HourlyBonusSystem::CollectBonus() {
  if (!IsBonusReady()) return false;
  if (instance_) instance_->StopRepeat();
  // Must precede StartRepeat, whose immediate check would otherwise find the old moment passed and
  // raise ready again.
  SaveNextTime(false);
  if (instance_ && instance_->IsActiveAndEnabled()) instance_->StartRepeat();
  OnBonusClaimed().Raise();
  return true;
}

bool HourlyBonusSystem::IsRateUsBonusReady() {
  // More than 3 means from the fourth session on.
  return !StoredSettings::HasKey(AppRatingKey) && UserData::GetSessionCount() > 3;
}

void HourlyBonusSystem::SetValidNow() {
  if (instance_) instance_->StopRepeat();
  validFrom_ = Now();
  StoredSettings::SetInt(UnixTimestampKey, TimerUtils::ToUnixTimestamp(*validFrom_));
}

engine::Event<>& HourlyBonusSystem::OnBonusReady() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& HourlyBonusSystem::OnBonusClaimed() {
  static engine::Event<> event;
  return event;
}

void HourlyBonusSystem::ResetForTests() {
  instance_ = nullptr;
  validFrom_.reset();
  OnBonusReady().Clear();
  OnBonusClaimed().Clear();
}
