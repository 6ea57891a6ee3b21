#pragma once

namespace Hands {
class Hand;
}

// The Pellmire game's bonus rules; here only the test that a hand wins a wheel spin.
class PellmireBonusManager {
public:
  // Four cards of one rank among the hand's dealt cards; the paytable's wild cards are not wild here.
  static bool HandActivatesBonus(const Hands::Hand& hand);
};
