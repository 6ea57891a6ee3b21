/*
 * Counts a contest's hands and winnings in one record, raises events after each change, and writes
 * that record to the stored settings as JSON text and reads it back. Cashing out is final: the
 * counting methods then return early and raise nothing. Save and Load use the same member names,
 * so a renamed member must change in both.
 */
#include "services/gameserver/contest_session.h"

#include "engine/log.h"
#include "engine/stored_settings.h"
#include "engine/json_text.h"

using Json = nlohmann::ordered_json;

// Members are initialised in declaration order, so end_ reads the parameter before contest_ moves
// from it.
ContestSession::ContestSession(ContestData contest) : end_(contest.endTime), contest_(std::move(contest)) {
  data_.HandsRemaining = contest_.contestHands;
  data_.ContestID = contest_.id;
  data_.End = end_.Ticks();
}

// data_ is initialised first, so the end time comes from the stored ticks and not from the
// contest's own endTime.
ContestSession::ContestSession(ContestData contest, SessionData data)
    : data_(std::move(data)), end_(engine::DateTime::FromTicks(data_.End, engine::DateTimeKind::Utc)),
      contest_(std::move(contest)) {}

ContestSession::ContestSession(std::int32_t contestHands) : ContestSession(ContestData{.contestHands = contestHands}) {}

void ContestSession::DecrementHandsPlayed() {
  if (data_.HasCashedOut || data_.HandsRemaining <= 0) return;
  --data_.HandsRemaining;
  ++data_.HandsPlayed;
  // Both counts are already updated here, so a handler of either event sees a matching pair.
  OnHandsPlayedChange.Raise(data_.HandsPlayed);
  OnHandsRemainingChange.Raise(data_.HandsRemaining);
  OnChange.Raise(*this);
}

void ContestSession::AddGameWin(std::int32_t win) {
  if (data_.HasCashedOut) return;
  // Added in 64 bits, then clamped: INT32_MAX plus 1 stays INT32_MAX. A win of 0 still raises both
  // events.
  data_.TotalWin = ClampToInt32(static_cast<std::int64_t>(data_.TotalWin) + win);
  OnTotalWinChange.Raise(data_.TotalWin);
  OnChange.Raise(*this);
}

void ContestSession::CashOut() {
  if (data_.HasCashedOut) return;
  data_.HasCashedOut = true;
  data_.HandsRemaining = 0;
  OnHandsRemainingChange.Raise(0);
  OnCashOut.Raise();
  OnChange.Raise(*this);
}

void ContestSession::Save(const std::string& key, const ContestSession* session) {
  if (!session) {
    engine::StoredSettings::DeleteKey(key);
    return;
  }
  const SessionData& data = session->data_;
  const Json stored{{"HandsRemaining", data.HandsRemaining}, {"HandsPlayed", data.HandsPlayed},
                    {"TotalWin", data.TotalWin},             {"HasCashedOut", data.HasCashedOut},
                    {"ContestID", data.ContestID},           {"End", data.End}};
  engine::StoredSettings::SetString(key, stored.dump());
}

std::unique_ptr<ContestSession> ContestSession::Load(const std::string& key, const ContestData& contest) {
  if (!engine::StoredSettings::HasKey(key)) return nullptr;
  try {
    const Json stored = engine::JsonText::ParseOrdered(engine::StoredSettings::GetString(key));
    SessionData data;
    // at() throws on a missing member and get() on a wrong type; both end in the handler below.
    data.HandsRemaining = ClampToInt32(stored.at("HandsRemaining").get<std::int64_t>());
    data.HandsPlayed = ClampToInt32(stored.at("HandsPlayed").get<std::int64_t>());
    data.TotalWin = ClampToInt32(stored.at("TotalWin").get<std::int64_t>());
    data.HasCashedOut = stored.at("HasCashedOut").get<bool>();
    data.ContestID = stored.at("ContestID").get<std::string>();
    data.End = stored.at("End").get<std::int64_t>();
    // Checked after the whole record is read, so an unreadable record is logged whichever contest
    // it belongs to.
    if (data.ContestID != contest.id) return nullptr;
    return std::make_unique<ContestSession>(contest, std::move(data));
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Error loading session: ") + error.what());
    return nullptr;
  }
}
