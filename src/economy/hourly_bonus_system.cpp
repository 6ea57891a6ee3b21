#include "economy/hourly_bonus_system.h"

#include <optional>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"

namespace {

std::optional<engine::DateTime>& ValidFrom() {
  static std::optional<engine::DateTime> validFrom;
  return validFrom;
}

engine::DateTime UtcNow() { return engine::DateTime::FromSystemTime(engine::Clock::UtcNow()); }

}  // namespace

bool HourlyBonusSystem::IsBonusReady() { return ValidFrom() && UtcNow() >= *ValidFrom(); }

void HourlyBonusSystem::SetValidNow() {
  const engine::DateTime now = UtcNow();
  ValidFrom() = now;
  engine::StoredSettings::SetInt(ValidTimeKey, static_cast<int>(now.ToUnixSeconds()));
}

void HourlyBonusSystem::ResetForTests() { ValidFrom().reset(); }
