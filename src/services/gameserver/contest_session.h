#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/event.h"

// One entry's play in a contest: the hands left and the score so far. Main thread only.
class ContestSession {
public:
  explicit ContestSession(std::int32_t handsRemaining = 0) : handsRemaining_(handsRemaining) {}

  // In credits; ignored once cashed out.
  void AddGameWin(std::int32_t win);
  // One hand fewer remaining, one more played; ignored once cashed out or out of hands.
  void DecrementHandsPlayed();
  void CashOut();

  std::int32_t HandsRemaining() const { return handsRemaining_; }
  std::int32_t HandsPlayed() const { return handsPlayed_; }
  bool HasCashedOut() const { return cashedOut_; }
  // The contest score: the sum of the wins added.
  std::int32_t TotalWin() const { return totalWin_; }

  engine::Event<std::int32_t> OnTotalWinChanged;
  engine::Event<std::int32_t> OnHandsPlayedChanged;
  engine::Event<std::int32_t> OnHandsRemainingChanged;
  engine::Event<> OnSessionChanged;

private:
  std::int32_t handsRemaining_ = 0;
  std::int32_t handsPlayed_ = 0;
  std::int32_t totalWin_ = 0;
  bool cashedOut_ = false;
};
