#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine.h"

// What the scarab titles' bonus keeps, on whichever keno game the title plays: the free rounds
// after a trigger, decided with the paid game that triggers them. When that game's draw begins
// its twelve rounds are drawn too and their wins paid with its own, so that a kill loses none of
// them; the rounds then only show what was paid, and the screen counts the sum up at the end.
// Main thread only.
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

  bool DecidedBonus() const override { return bonusDecided_; }
  int DecidedBonusWinnings() const override { return bonusDecided_ ? decidedBonusWin_ : 0; }

protected:
  using DrawnNumbers = typename Game::DrawnNumbers;

  // The twelve rounds' numbers, from the bag shuffled as the rounds' pauses and draw starts
  // shuffle it, in their order; queued for those draws.
  std::vector<DrawnNumbers> DrawBonusRounds();
  // This draw triggers a bonus that wins bonusWin: paid with the game's win, held until the end.
  void DecideBonus(int standardWin, int bonusWin);
  // This draw triggers none.
  void DecideNoBonus();
  // Adds a bonus round's win, already paid, to the bonus's total shown.
  void AddBonusRoundWin(int credits);
  // The paid game's win and the bonus's together, to count up at the end.
  int CombinedWin() const;
  // After the final count-up: the multiplier back to 1 and nothing left held.
  void EndBonusBookkeeping();
  // The pause before the next free round's draw, after its board is cleared.
  engine::Routine DelayBeforeNextBonusRound();
  // Once the paid game's board is back: the rail shows its balls again, not the last round's.
  void ShowPaidDrawOnRail() const;

private:
  DrawnNumbers paidDraw_{};
  bool bonusDecided_ = false;
  int decidedBonusWin_ = 0;
  std::int64_t paidNotCountedUp_ = 0;
};
