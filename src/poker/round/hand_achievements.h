#pragma once

#include <vector>

namespace Hands {
class Hand;
}

// The achievements a poker round's hands earn: a pocket pair and the under-dog's held deal when
// the deal ends, the won and lost hands when the round is played. Class-wide so the round states
// can call it. Main thread only.
class HandAchievements {
public:
  // When a poker deal ends, with all of the dealer's hands in order.
  static void OnDealComplete(const std::vector<Hands::Hand*>& hands);
  // At the start of a poker roll-up, before the round's win is paid: the hands, then the
  // tracker's balance, denomination and play-time checks, in one stored commit.
  static void OnGamePlayed(const std::vector<Hands::Hand*>& hands);

  static void ResetForTests();
};
