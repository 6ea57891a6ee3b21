/*
 * Keeps the books for a bonus whose rounds are drawn and paid in advance. DrawBonusRounds fixes
 * and queues the numbers, DecideBonus records the win and the amount held back from the display,
 * and AddBonusRoundWin builds up the shown total as rounds play. EndBonusBookkeeping clears it
 * all, so CombinedWin must be read before it.
 */
#include "keno/games/ambrel_bonus_game.h"

#include "engine/checked_math.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "keno/games/eight_card_keno_game.h"
#include "poker/round/state_manager.h"

template <typename Game>
std::vector<typename AmbrelBonusGame<Game>::DrawnNumbers> AmbrelBonusGame<Game>::DrawBonusRounds() {
  std::vector<DrawnNumbers> rounds;
  for (int round = 0; round < NumberBonusRounds; ++round) {
    // Every round after the first has its pause refill the bag before its draw start does.
    if (round > 0) this->FillDrawBag();
    rounds.push_back(this->DrawFromFreshBag());
  }
  this->QueueDecidedDraws(rounds);
  return rounds;
}

template <typename Game>
void AmbrelBonusGame<Game>::DecideBonus(int standardWin, int bonusWin) {
  bonusDecided_ = true;
  decidedBonusWin_ = bonusWin;
  // Copied now because the free rounds show draws of their own; ShowPaidDrawOnRail needs this one
  // afterwards.
  paidDraw_ = this->CurrentDrawBag;
  // Held from now, so that the balance display waits for the final count-up.
  paidNotCountedUp_ = engine::SaturatingAdd(standardWin, bonusWin);
}

template <typename Game>
void AmbrelBonusGame<Game>::DecideNoBonus() {
  bonusDecided_ = false;
  decidedBonusWin_ = 0;
}

template <typename Game>
void AmbrelBonusGame<Game>::AddBonusRoundWin(int credits) {
  // A total of 50 and a round win of 30 give 80, while a sum too large for the int field is held
  // at its limit and does not wrap.
  BonusTotalWinnings = engine::SaturatingInt32(engine::SaturatingAdd(BonusTotalWinnings, credits));
}

template <typename Game>
int AmbrelBonusGame<Game>::CombinedWin() const {
  return engine::SaturatingInt32(engine::SaturatingAdd(StandardWinnings, BonusTotalWinnings));
}

template <typename Game>
void AmbrelBonusGame<Game>::EndBonusBookkeeping() {
  this->SetMultiplier(1);
  StandardWinnings = 0;
  BonusTotalWinnings = 0;
  WasBonusRound = false;
  paidNotCountedUp_ = 0;
  DecideNoBonus();
}

template <typename Game>
engine::Routine AmbrelBonusGame<Game>::DelayBeforeNextBonusRound() {
  co_await engine::Seconds(BonusRoundDelay);
  // Cleared after the pause, so the finished round stays on the board for that second.
  this->ClearLastGame();
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<State::Draw>();
}

template <typename Game>
void AmbrelBonusGame<Game>::ShowPaidDrawOnRail() const {
  if (auto* rail = dynamic_cast<KenoBallDrawController*>(KenoDrawController::Instance())) rail->ShowLandedDraw(paidDraw_);
}

// The member bodies live in this file, so a title built on another game class needs its own line
// here to link.
template class AmbrelBonusGame<KenoGame>;
template class AmbrelBonusGame<EightCardKenoGame>;
