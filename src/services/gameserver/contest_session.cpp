#include "services/gameserver/contest_session.h"

void ContestSession::AddGameWin(std::int32_t win) {
  if (cashedOut_) return;
  // The score is 32-bit; a sum past its range stays at the top rather than wrapping negative.
  const std::int64_t total = static_cast<std::int64_t>(totalWin_) + win;
  totalWin_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
  OnTotalWinChanged.Raise(totalWin_);
  OnSessionChanged.Raise();
}

void ContestSession::DecrementHandsPlayed() {
  if (cashedOut_ || handsRemaining_ <= 0) return;
  --handsRemaining_;
  ++handsPlayed_;
  OnHandsPlayedChanged.Raise(handsPlayed_);
  OnHandsRemainingChanged.Raise(handsRemaining_);
  OnSessionChanged.Raise();
}

void ContestSession::CashOut() {
  if (cashedOut_) return;
  cashedOut_ = true;
  OnSessionChanged.Raise();
}
