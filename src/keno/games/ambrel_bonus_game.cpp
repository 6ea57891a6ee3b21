#include "keno/games/ambrel_bonus_game.h"

#include "economy/credit_manager.h"
#include "engine/checked_math.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "keno/games/eight_card_keno_game.h"
#include "poker/round/state_manager.h"

template <typename Game>
void AmbrelBonusGame<Game>::AddBonusRoundWin(int credits) {
  BonusTotalWinnings = engine::SaturatingInt32(engine::SaturatingAdd(BonusTotalWinnings, credits));
  PayNow(credits);
}

template <typename Game>
void AmbrelBonusGame<Game>::PayNow(int credits) {
  if (credits <= 0) return;
  // Held first, so that the balance display waits for the final count-up.
  paidNotCountedUp_ = engine::SaturatingAdd(paidNotCountedUp_, credits);
  CreditManager::AddCredits(credits);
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
}

template <typename Game>
engine::Routine AmbrelBonusGame<Game>::DelayBeforeNextBonusRound() {
  co_await engine::Seconds(BonusRoundDelay);
  this->FillDrawBag();
  this->ClearLastGame();
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<State::Draw>();
}

template class AmbrelBonusGame<KenoGame>;
template class AmbrelBonusGame<EightCardKenoGame>;
