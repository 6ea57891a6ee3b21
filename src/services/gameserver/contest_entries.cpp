/*
 * Keeps the count of entries left for the current contest and grants, spends and sells them. An
 * announced contest reaches OnContestChange, which remembers it and runs CheckContestEntries.
 * Grants, deductions and purchases all go through SetCurrent, which updates the cache, raises the
 * event and writes the store, while GetCurrent reads the store only when the cache is empty. Init
 * must have run for announcements to arrive.
 */
#include "services/gameserver/contest_entries.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "services/gameserver/contest_controller.h"
#include "services/web/coin_balance.h"
#include "engine/json_text.h"

using Json = nlohmann::ordered_json;

namespace {

// The contest is held in memory only, so after a restart checks and purchases do nothing until one
// is announced.
struct EntriesState {
  std::optional<ContestEntries> cached;
  std::optional<ContestData> currentContest;
  engine::Subscription contestChange;
};

EntriesState& State() {
  static EntriesState state;
  return state;
}

engine::DateTime UtcNow() { return engine::DateTime::UtcNow(); }

}  // namespace

engine::DateTime ContestEntries::TimeAwarded() const {
  return engine::DateTime::FromTicks(TimeAwardedTicks, engine::DateTimeKind::Utc);
}

std::optional<ContestEntries> ContestEntries::GetCurrent() {
  auto& state = State();
  if (state.cached) return state.cached;
  if (!engine::StoredSettings::HasKey(StoredKey)) return std::nullopt;
  try {
    // A missing member or a wrong type throws and is caught below. Nothing is cached then, so
    // later calls read and log again until SetCurrent supplies a record.
    const Json stored = engine::JsonText::ParseOrdered(engine::StoredSettings::GetString(StoredKey));
    ContestEntries entries;
    entries.NumEntries = ClampToInt32(stored.at("NumEntries").get<std::int64_t>());
    entries.TimeAwardedTicks = stored.at("TimeAwardedTicks").get<std::int64_t>();
    entries.ContestID = stored.at("ContestID").get<std::string>();
    state.cached = entries;
    return entries;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Error loading contest entries, Error ") + error.what());
    return std::nullopt;
  }
}

void ContestEntries::SetCurrent(const ContestEntries& entries) {
  // Set before the event, so a subscriber that calls GetCurrent gets the new record.
  State().cached = entries;
  OnCurrentEntriesChanged().Raise(entries);
  const Json stored{{"NumEntries", entries.NumEntries},
                    {"TimeAwardedTicks", entries.TimeAwardedTicks},
                    {"ContestID", entries.ContestID}};
  engine::StoredSettings::SetString(StoredKey, stored.dump());
  if (!engine::StoredSettings::CanSave()) engine::Log::Error("Error saving contest entries, Error the store is read-only");
}

engine::Event<const ContestEntries&>& ContestEntries::OnCurrentEntriesChanged() {
  static engine::Event<const ContestEntries&> event;
  return event;
}

void ContestEntries::ResetForTests() {
  State().cached.reset();
  OnCurrentEntriesChanged().Clear();
}

void ContestEntryController::Init() {
  // One subscription however often the controller wakes.
  State().contestChange = ContestController::OnContestDataChange().Subscribe(&ContestEntryController::OnContestChange);
}

void ContestEntryController::OnContestChange(const ContestData& contest) {
  State().currentContest = contest;
  CheckContestEntries();
}

void ContestEntryController::CheckContestEntries() {
  const auto& contest = State().currentContest;
  if (!contest) return;
  const auto entries = ContestEntries::GetCurrent();
  const engine::DateTime now = UtcNow();
  std::int32_t granted = contest->numEntriesPerDay;
  if (entries) {
    const bool sameContest = entries->ContestID == contest->id;
    // The same contest grants again only after more than 24 hours: a grant at 10:00:00 still
    // blocks at 10:00:00 the next day. Another contest id skips the wait.
    if (sameContest && now - engine::TimeSpan::FromDays(1) <= entries->TimeAwarded()) return;
    // Takes the larger number instead of adding: with 3 a day, 1 left becomes 3 and 5 left stays
    // 5.
    granted = std::max(entries->NumEntries, contest->numEntriesPerDay);
  }
  // The time moves to now even when the count is unchanged, so the next day is counted from this
  // check.
  ContestEntries::SetCurrent({granted, now.Ticks(), contest->id});
}

bool ContestEntryController::DeductContestEntry() {
  // This is a copy, so the lower count takes effect only through SetCurrent. The grant time is
  // carried over unchanged.
  auto entries = ContestEntries::GetCurrent();
  if (!entries || entries->NumEntries <= 0) return false;
  --entries->NumEntries;
  ContestEntries::SetCurrent(*entries);
  return true;
}

bool ContestEntryController::CanBuyEntries() {
  const auto& contest = State().currentContest;
  return ContestEntries::GetCurrent() && contest && CoinBalance::Credits() >= contest->contestEntryPrice;
}

bool ContestEntryController::BuyContestEntry() {
  // Also guarantees that the record and the contest dereferenced below exist.
  if (!CanBuyEntries()) return false;
  auto entries = *ContestEntries::GetCurrent();
  ++entries.NumEntries;
  ContestEntries::SetCurrent(entries);
  // Widened before negating, because the lowest 32-bit price has no positive 32-bit counterpart.
  CoinBalance::AddCoins(-static_cast<std::int64_t>(State().currentContest->contestEntryPrice));
  return true;
}

// Leaves the cached entries alone; ContestEntries::ResetForTests clears those.
void ContestEntryController::ResetForTests() {
  State().currentContest.reset();
  State().contestChange = {};
}
