/*
 * Keeps the install's identity, install time, session count, player level and purchase totals in
 * stored settings, and the tutorial's step clock in memory. Creating VelkrinUser fills in what is
 * missing and adds a session; its getters then read stored settings each time and cache nothing.
 * PurchaseAnalytics works on the same store without needing VelkrinUser, and TutorialAnalytics
 * starts afresh with each object.
 */
#include "services/telemetry/velkrin_user.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/parse_number.h"
#include "engine/stored_settings.h"
#include "engine/time.h"

namespace Tolvane {
namespace {

std::unique_ptr<VelkrinUser>& Slot() {
  static std::unique_ptr<VelkrinUser> user;
  return user;
}

std::int64_t LocalTicksNow() { return engine::DateTime::FromSystemTime(engine::Clock::LocalNow()).Ticks(); }

}  // namespace

VelkrinUser& VelkrinUser::Instance() {
  // The constructor is private, so std::make_unique could not call it.
  if (!Slot()) Slot().reset(new VelkrinUser());
  return *Slot();
}

VelkrinUser::VelkrinUser() {
  using engine::StoredSettings;
  // The two key checks keep the first identifier and install time for later launches, while the
  // session count below rises on each construction.
  if (!StoredSettings::HasKey(UserIdentifierKey)) StoredSettings::SetString(UserIdentifierKey, NewIdentifier());
  if (!StoredSettings::HasKey(InstallDateTicksKey))
    StoredSettings::SetString(InstallDateTicksKey, std::to_string(LocalTicksNow()));
  StoredSettings::SetInt(SessionKey, StoredSettings::GetInt(SessionKey, 0) + 1);
  StoredSettings::Save();
}

std::int32_t VelkrinUser::GetSession() const { return engine::StoredSettings::GetInt(SessionKey, 1); }

std::int32_t VelkrinUser::GetDaysSinceInstall() const {
  if (!engine::StoredSettings::HasKey(InstallDateTicksKey)) return 0;
  const auto installed = engine::ParseNumber<std::int64_t>(engine::StoredSettings::GetString(InstallDateTicksKey));
  // A stored text that is not a number counts as day 0, as a missing one does.
  if (!installed) return 0;
  return engine::TimeSpan::FromTicks(LocalTicksNow() - *installed).Days();
}

std::int32_t VelkrinUser::GetPlayerLevel() const { return engine::StoredSettings::GetInt(PlayerLevelKey, 1); }

void VelkrinUser::LevelUpPlayer(std::int32_t newLevel) {
  engine::StoredSettings::SetInt(PlayerLevelKey, newLevel);
  engine::StoredSettings::Save();
}

std::string VelkrinUser::NewIdentifier() {
  unsigned char bytes[16] = {};
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    // The crypto library could not seed itself; the identifier is never read back, so a
    // clock-derived one does no harm.
    const auto ticks = static_cast<std::uint64_t>(LocalTicksNow());
    // Fills bytes 0 to 7, lowest first, and leaves 8 to 15 zero; the version and variant bits are
    // still set below.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(ticks >> (8 * i));
  }
  // Puts 4 in the high half of byte 6 and binary 10 in the top bits of byte 8: 0xff becomes 0x4f
  // and 0xbf.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", bytes[i]);
  }
  return text;
}

void VelkrinUser::ResetForTests() { Slot().reset(); }

void PurchaseAnalytics::AddPurchase(float amount) {
  engine::StoredSettings::SetInt(CountKey, GetPurchaseCount() + 1);
  engine::StoredSettings::SetFloat(TotalKey, GetPurchaseTotal() + amount);
  engine::StoredSettings::Save();
}

std::int32_t PurchaseAnalytics::GetPurchaseCount() const { return engine::StoredSettings::GetInt(CountKey, 0); }

float PurchaseAnalytics::GetPurchaseTotal() const { return engine::StoredSettings::GetFloat(TotalKey, 0.0f); }

std::int32_t TutorialAnalytics::Now() {
  // Rounds the reading before any subtraction, so durations are differences of whole seconds: from
  // 2.5 to 3.5 counts as 2.
  return static_cast<std::int32_t>(engine::Format::RoundHalfEven(engine::Time::RealtimeSinceStartup()));
}

void TutorialAnalytics::ResetTutorial() {
  currentStep = 0;
  lastStepSeconds = 0;
  startSeconds = Now();
  currentStepSeconds = startSeconds;
}

// Unlike ResetTutorial, keeps the step number.
void TutorialAnalytics::ResetTimers() {
  startSeconds = Now();
  lastStepSeconds = startSeconds;
  currentStepSeconds = startSeconds;
}

// The old step start must be saved before it is overwritten. Started at 10 with steps at 15 and
// 22, the second call leaves lastStepSeconds at 15, so GetStepTime gives 7, the length of the step
// just finished.
void TutorialAnalytics::IncrementCurrentStep() {
  lastStepSeconds = currentStepSeconds;
  currentStepSeconds = Now();
  ++currentStep;
}

std::string EnumEx::GetEnumDescription(UserLoginMethod method) {
  switch (method) {
    case UserLoginMethod::Facebook: return "Facebook";
    case UserLoginMethod::Apple: return "Apple";
    case UserLoginMethod::Google: return "Google";
    case UserLoginMethod::Email: return "Email";
    case UserLoginMethod::Custom: return "Custom";
  }
  // Reached only by a value outside the enumeration, which is written as its number.
  return std::to_string(static_cast<int>(method));
}

}  // namespace Tolvane
