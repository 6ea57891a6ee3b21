#pragma once

#include <cstdint>

#include "engine/routine.h"

// What the scarab titles' bonus keeps, on whichever keno game the title plays: the free rounds
// after a trigger, and each win paid to the balance as it is won, so that a kill loses none of
// them while the screen counts the sum up only at the end. Main thread only.
template <typename Game>
class AmbrelBonusGame : public Game {
public:
  static constexpr int NumberBonusRounds = 12;
  static constexpr float BonusRoundDelay = 1.0f;

  int BonusTotalWinnings = 0;
  int StandardWinnings = 0;
  bool WasBonusRound = false;
  bool ShouldRunBonusState = false;

  // Paid to the balance already and not yet counted up on the screen.
  std::int64_t PaidNotCountedUp() const { return paidNotCountedUp_; }

protected:
  // Adds a bonus round's win to the bonus's total and pays it.
  void AddBonusRoundWin(int credits);
  void PayNow(int credits);
  // The paid game's win and the bonus's together, to count up at the end.
  int CombinedWin() const;
  // After the final count-up: the multiplier back to 1 and nothing left held.
  void EndBonusBookkeeping();
  // The pause before the next free round's draw, after its board is cleared.
  engine::Routine DelayBeforeNextBonusRound();

private:
  std::int64_t paidNotCountedUp_ = 0;
};
