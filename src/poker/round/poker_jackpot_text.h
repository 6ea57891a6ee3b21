#pragma once

#include <string>

// The jackpot text of a poker screen's top-award cell: the active paytable's maximum-bet top
// award in coins plus the active pot, in dollars ("$1,234.00"). Empty without an active pot.
// Poker screens use this rather than the progressive manager's own text, which is worked out
// from a keno screen's game and has nothing to work from here.
class PokerJackpotText {
public:
  static std::string Formatted();
};
