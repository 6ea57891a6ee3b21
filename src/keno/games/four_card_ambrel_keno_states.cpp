/*
 * Steps the state machine through the bonus: OnStart chooses between the introduction, the next
 * draw and a return to picking. The door and the timed Introduction lead to the same two steps,
 * OnBonusPanelsClosed and ContinueBonusDraw.
 */
#include "keno/games/four_card_ambrel_keno_states.h"

#include "keno/games/four_card_ambrel_bonus_animation.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "poker/round/state_manager.h"

void AmbrelFourCardBonus::OnStart() {
  FourCardAmbrelKenoGame* game = FourCardAmbrelKenoGame::Instance();
  if (!game || game->BonusRoundsRemaining() <= 0) {
    if (StateManager* machine = StateManager::_instance()) machine->BeginState<State::Pick>();
    return;
  }
  if (!game->ShouldRunBonusState) {
    ContinueBonusDraw();
    return;
  }
  // Cleared at once, so a later entry for the next round goes straight to its draw.
  game->ShouldRunBonusState = false;
  // Set ahead of the introduction, because OnBonusBegin clears the last game and carries over
  // whatever multiplier is current then.
  game->SetMultiplier(game->BonusMultiplier());
  if (FourCardAmbrelBonusAnimation* door = FourCardAmbrelBonusAnimation::Instance()) {
    door->StartBonus(game->Multiplier(), [this] { OnBonusPanelsClosed(); }, [this] { ContinueBonusDraw(); });
    return;
  }
  StartRoutine(Introduction(), "Introduction");
}

// Without the door: not inside OnStart, since the machine announces this state after its start,
// so the first round's draw begins on a later frame.
engine::Routine AmbrelFourCardBonus::Introduction() {
  co_await engine::Seconds(IntroductionSeconds);
  OnBonusPanelsClosed();
  ContinueBonusDraw();
}

void AmbrelFourCardBonus::ContinueBonusDraw() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<State::Draw>();
}

void AmbrelFourCardBonus::OnBonusPanelsClosed() {
  if (FourCardAmbrelKenoGame* game = FourCardAmbrelKenoGame::Instance()) game->OnBonusBegin();
}

void AmbrelFourCardRollup::OnStart() { CountUpAfterBonus(FourCardAmbrelKenoGame::Instance()); }
