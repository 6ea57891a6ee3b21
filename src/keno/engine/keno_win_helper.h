#pragma once

#include <string>

class KenoCard;
class KenoPaytable;

// Turns picks, hits, bet and the game multiplier into a win in credits and into the win text of
// the pay displays. Holds no state: each call reads the screen's keno configuration and the
// running game's multiplier (1 when no keno game runs, so pays can be shown off keno screens).
class KenoWinHelper {
public:
  static int CalculateWinnings(const KenoCard& card, int bet);
  // 0 and a log when the screen has no keno paytable.
  static int CalculateWinnings(int picks, int hits, int bet);
  static int CalculateWinnings(const KenoCard& card, int bet, int multiplier);
  // From picks and hits, at a multiplier of the caller's (a round's win before it is shown).
  static int CalculateWinnings(int picks, int hits, int bet, int multiplier);
  // From the given table, for games that are not on screen.
  static int CalculateWinningsFromPaytable(int picks, int hits, int bet, const KenoPaytable& table);
  static std::string CalculateWinningsText(const KenoCard& card, int bet);
  static std::string CalculateWinningsText(int picks, int hits, int bet);

  // bet x pay x multiplier as the pays round it: the nearest single-precision value, so exact
  // up to 2^24; saturates at the 32-bit limits.
  static int RoundedProduct(long long bet, long long pay, long long multiplier);
  // The running game's multiplier, 1 without a game.
  static int GameMultiplier();
};
