/*
 * Leads from the trigger through the bonus draws to the final count-up. With ShouldRunBonusState
 * set, AmbrelBonus plays the doors, whose first callback changes the board and screen and whose
 * second begins AmbrelDraw; without it, the draw begins directly. The roll-up takes the stored
 * payout, compares it with the game's combined win and counts the latter up.
 */
#include "keno/games/ambrel_keno_states.h"

#include "economy/credit_manager.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/games/ambrel_bonus_animation.h"
#include "keno/games/ambrel_keno_game.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

void BeginNextState() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

}  // namespace

void AmbrelBonus::OnStart() {
  AmbrelKenoGame* game = AmbrelKenoGame::Instance();
  StateManager* machine = StateManager::_instance();
  // A draw begun with no rounds left would run as a paid game, since IsBonusRound would be false,
  // so the machine returns to picking.
  if (!game || game->BonusRoundsRemaining <= 0) {
    if (machine) machine->BeginState<State::Pick>();
    return;
  }
  if (!game->ShouldRunBonusState) {
    ContinueBonusDraw();
    return;
  }
  AmbrelBonusAnimation* doors = AmbrelBonusAnimation::Instance();
  if (!doors) {
    // Without doors the same two steps follow each other directly, the change to the bonus still
    // before the draw.
    OnBonusPanelsClosed();
    ContinueBonusDraw();
    return;
  }
  doors->StartBonus([this] { OnBonusPanelsClosed(); }, [this] { ContinueBonusDraw(); });
}

void AmbrelBonus::ContinueBonusDraw() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<AmbrelDraw>();
}

void AmbrelBonus::OnBonusPanelsClosed() {
  if (AmbrelKenoGame* game = AmbrelKenoGame::Instance()) game->OnBonusBegin();
}

void AmbrelRollup::OnStart() { CountUpAfterBonus(AmbrelKenoGame::Instance()); }

void AmbrelPaidBonusRollup::CountUpPaidWin(const int paid, const int win) {
  // A difference is logged and nothing more: with 120 paid and 100 shown, the panel still counts
  // up 100.
  if (paid != win)
    LogManager::LogError("The scarab bonus shows a win of " + std::to_string(win) + " but stored " + std::to_string(paid));
  if (win <= 0) {
    StartRoutine(NextStateAtEndOfFrame(), "NextStateAtEndOfFrame");
    return;
  }
  const float seconds = CreditManager::GetRollupLength(win);
  if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->PlayRollup(seconds);
  if (KenoGameInterface* panel = KenoGameInterface::Instance())
    panel->Rollup(win, seconds, [] { BeginNextState(); });
  else
    BeginNextState();
}

engine::Routine AmbrelPaidBonusRollup::NextStateAtEndOfFrame() {
  co_await engine::EndOfFrame();
  BeginNextState();
}
