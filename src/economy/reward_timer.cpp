/*
 * Decides when a timed reward is due by comparing the stored moment of the last one with the
 * clock. A Regular timer checks in a routine about once a second, while a Singular one checks when
 * the first scene after start has loaded. A due reward raises onRewardValid, and the routine then
 * stops checking until RewardValidated stores the new moment. Each check first moves a moment
 * saved in the older text form to ticks.
 */
#include "economy/reward_timer.h"

#include <iomanip>
#include <sstream>

#include "engine/parse_number.h"
#include "engine/scene_manager.h"
#include "engine/stored_settings.h"
#include "shell/log_manager.h"

using engine::Clock;
using engine::StoredSettings;
using std::chrono::duration_cast;

namespace {

constexpr int FirstSceneAfterStart = 1;

}  // namespace

// A tick is 100 nanoseconds, so one second after the Unix epoch gives UnixEpochTicks + 10,000,000.
// FromTicks must take off the same offset.
std::int64_t RewardTimer::ToTicks(Clock::TimePoint moment) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return UnixEpochTicks + duration_cast<Ticks>(moment.time_since_epoch()).count();
}

Clock::TimePoint RewardTimer::FromTicks(std::int64_t ticks) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return Clock::TimePoint(duration_cast<Clock::TimePoint::duration>(Ticks(ticks - UnixEpochTicks)));
}

std::optional<Clock::TimePoint> RewardTimer::ParseLegacyDateTime(const std::string& text) {
  for (const char* format : {"%Y-%m-%d %H:%M:%S", "%m/%d/%Y %I:%M:%S %p"}) {
    // Both are made anew for each format, because a failed attempt leaves the stream failed and
    // the fields partly filled.
    std::tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, format);
    if (stream.fail()) continue;
    using namespace std::chrono;
    const year_month_day date{year{parts.tm_year + 1900}, month{static_cast<unsigned>(parts.tm_mon + 1)},
                              day{static_cast<unsigned>(parts.tm_mday)}};
    // get_time checks each field by itself and lets 30 February through; this rejects it.
    if (!date.ok()) continue;
    return sys_days{date} + std::chrono::hours(parts.tm_hour) + std::chrono::minutes(parts.tm_min) +
           std::chrono::seconds(parts.tm_sec);
  }
  return std::nullopt;
}

std::string RewardTimer::TypeName() const { return rewardType == RewardType::Singular ? "Singular" : "Regular"; }

std::string RewardTimer::LastRewardKey() const { return "lastRewardDateTimeTicks_" + TypeName(); }

std::chrono::seconds RewardTimer::Wait() const {
  return std::chrono::hours(24 * days + hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

bool RewardTimer::IsMigratedToUTC() { return StoredSettings::GetInt(MigrateKey, 0) == 1; }

void RewardTimer::SetMigratedToUTC() { StoredSettings::SetInt(MigrateKey, 1); }

void RewardTimer::Start() {
  sceneLoaded_ = engine::SceneManager::Instance().sceneLoaded.Subscribe(
      [this](const std::string&, int buildIndex) { OnSceneLoaded(buildIndex); });
  if (rewardType == RewardType::Regular) update_ = StartRoutine(UpdateRoutine());
}

void RewardTimer::OnDestroy() { sceneLoaded_ = {}; }

void RewardTimer::OnSceneLoaded(int buildIndex) {
  if (buildIndex != FirstSceneAfterStart) return;
  sceneLoaded_ = {};
  if (rewardType == RewardType::Regular) {
    // Without the stop, two routines would check side by side.
    StopRoutine(update_);
    update_ = StartRoutine(UpdateRoutine());
  } else {
    CheckLastReward();
  }
}

engine::Routine RewardTimer::UpdateRoutine() {
  while (true) {
    // Skipped while a reward waits to be validated, or onRewardValid would be raised again every
    // second.
    if (!awaitingValidation_) CheckLastReward();
    co_await engine::Seconds(1.0f);
  }
}

void RewardTimer::CheckLastReward() {
  if (IsRewardValid()) RewardValid();
}

void RewardTimer::RewardValid() {
  awaitingValidation_ = true;
  onRewardValid.Raise();
}

void RewardTimer::Migrate() {
  const std::string legacyKey = "lastrewarddatetime_" + TypeName();
  if (!StoredSettings::HasKey(legacyKey)) return;
  const std::string text = StoredSettings::GetString(legacyKey);
  // Removing the old key and writing the new one belong together, so the last moment is not lost
  // between them. Text in neither format is dropped, and without stored ticks the reward then
  // counts as due.
  StoredSettings::Transaction transaction;
  StoredSettings::DeleteKey(legacyKey);
  if (const auto moment = ParseLegacyDateTime(text))
    StoredSettings::SetString(LastRewardKey(), std::to_string(ToTicks(*moment)));
}

// An empty result has two meanings, told apart by stored. False means no reward yet, so one is due
// and the streak starts at 1; true means unreadable ticks, so the reward is withheld and the
// streak kept.
std::optional<std::chrono::system_clock::duration> RewardTimer::Elapsed(bool& stored) {
  Migrate();
  stored = StoredSettings::HasKey(LastRewardKey());
  if (!stored) return std::nullopt;
  const auto ticks = engine::ParseNumber<std::int64_t>(StoredSettings::GetString(LastRewardKey()));
  if (!ticks) return std::nullopt;
  const bool migrated = IsMigratedToUTC();
  // Before the move to UTC the ticks were a local wall-clock reading.
  const Clock::TimePoint now = migrated ? Clock::UtcNow() : Clock::LocalNow();
  return now - FromTicks(*ticks);
}

bool RewardTimer::IsRewardValid() {
  bool stored = false;
  const auto elapsed = Elapsed(stored);
  if (!stored) return true;
  if (!elapsed) return false;
  const auto left = duration_cast<std::chrono::seconds>(Wait() - *elapsed);
  if (rewardType == RewardType::Regular) onUpdateTime.Raise(left);
  // The whole wait, not each component alone: a 2-hour wait one day and one hour on is over.
  const bool valid = *elapsed >= Wait();
  LogManager::Log("T" + TypeName() + " Time Diff: " + std::to_string(duration_cast<std::chrono::seconds>(*elapsed).count()));
  LogManager::Log("Is ready for daily bonus? RewardType " + TypeName() + " " + (valid ? "True" : "False"));
  return valid;
}

void RewardTimer::RewardValidated() {
  const Clock::TimePoint now = Clock::UtcNow();
  // Singular rewards count from midnight UTC: one taken at 18:00 is stored as 00:00, so a 24-hour
  // wait ends 6 hours later.
  const Clock::TimePoint moment =
      rewardType == RewardType::Singular ? std::chrono::floor<std::chrono::days>(now) : now;
  StoredSettings::Transaction transaction;
  StoredSettings::SetString(LastRewardKey(), std::to_string(ToTicks(moment)));
  SetMigratedToUTC();
  awaitingValidation_ = false;
}

// Call this once per reward and before RewardValidated, which moves the stored moment to now and
// would make each gap look short. A streak of 4 becomes 5 after 30 hours but falls to 1 after 50.
int RewardTimer::GetUpdatedStreak() {
  bool stored = false;
  const auto elapsed = Elapsed(stored);
  int streak = StoredSettings::GetInt(StreakKey, 0);
  if (!stored) {
    streak = 1;
  } else if (elapsed) {
    if (*elapsed < std::chrono::hours(48)) {
      ++streak;
    } else {
      streak = 1;
      if (!IsMigratedToUTC()) SetMigratedToUTC();
    }
  }
  StoredSettings::SetInt(StreakKey, streak);
  return streak;
}
