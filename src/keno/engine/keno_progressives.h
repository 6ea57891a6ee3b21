#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "shell/game.h"

class KenoPaytable;

// The progressive jackpots as a keno screen sees them: which draws feed and win the active pot,
// its award and win dialog, and the amounts the labels show. Main thread only.
class KenoProgressives {
public:
  // The active pot plus the screen's top award at the maximum bet (the keno 8-of-8 pay at bet
  // 10, or the poker paytable's top award at its maximum bet); 0 without an active pot.
  static std::int64_t CalculateJackpotWin();
  static std::string GetJackpotWinFormattedString();

  // The jackpot of the pot of that keno game, denomination and picks: the table's all-hit pay at
  // the maximum bet plus the pot; 0 (logged) when no such pot exists.
  static std::int64_t CalculateSpecificJackpotWin(Game game, int denom, int picks, const KenoPaytable* paytable);
  static std::string GetSpecificJackpotWinFormattedString(Game game, int denom, int picks, const KenoPaytable* paytable);
  // Enabled, the keno bet at its maximum and all of 6 to 8 picks hit, as the running round's
  // draw decided them.
  static bool IsKenoWinValid();
  // The scarab title plays its bonus rounds: no progressive is awarded or fed then.
  static bool IsAmbrelBonus();
  static int GetValidBetMax();
  // The running keno game's picks; none off keno screens.
  static std::optional<int> CurrentKenoPicks();
  // Marking spots moves to the pot of the new picks.
  static void FollowKenoPicks();
  // A draw of 6 to 8 picks of a progressive game at the maximum bet adds its bet to the active
  // pot, outside the scarab title's bonus rounds.
  static void FeedOnDraw();

  // Pays the active pot to the keno player and restarts it before the win dialog opens, so a
  // dialog that never opens loses nothing; the dialog then only shows the win. The callback runs
  // when the dialog closes; at once without a dialog manager, and without an active pot, which
  // awards nothing.
  static void AwardKenoProgressives(std::function<void()> callback);
  // A keno jackpot paid with its round, shown when the round shows it.
  struct KenoJackpot {
    std::int64_t coins = 0;
    // The dialog's win, taken before the pot restarted.
    std::string text;
  };
  // AwardKenoProgressives's payment: the active pot paid and restarted; none without one.
  static std::optional<KenoJackpot> PayKenoProgressives();
  // AwardKenoProgressives's dialog for a jackpot already paid; callback as there.
  static void ShowKenoProgressives(const KenoJackpot& jackpot, std::function<void()> callback);
};
