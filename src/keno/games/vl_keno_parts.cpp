/*
 * Connects the multiplier step to the sound, the card building and the Draw state, where the draw
 * starts only after the step has finished.
 */
#include "engine/stored_settings.h"
#include "keno/games/vl_keno_audio.h"
#include "keno/games/vl_keno_card.h"
#include "keno/games/vl_keno_cards_controller.h"
#include "keno/games/vl_keno_draw.h"
#include "keno/games/vl_keno_game.h"

void VLKenoAudio::PlayMulti(int highestMulti) {
  // 2 and 3 play the low clip, 4 and 5 the medium one, and 6 upwards the high one.
  if (highestMulti <= 1) return;
  if (highestMulti > 5)
    AudioSourcePool::PlayClip(multiHigh);
  else if (highestMulti >= 4)
    AudioSourcePool::PlayClip(multiMedium);
  else
    AudioSourcePool::PlayClip(multiLow);
}

std::shared_ptr<KenoCard> VLKenoCardsController::NewCard(int index,
                                                         const KenoSaveHandler::KenoCardSaveData* saved) const {
  return std::make_shared<VLKenoCard>(index, saved, KenoGame::kBoardSize);
}

void VLKenoDraw::OnStart() {
  VLKenoGame* game = VLKenoGame::Instance();
  if (!game) {
    StartDraw();
    return;
  }
  StartRoutine(game->UpdateMultipliers([this] { StartDraw(); }), "UpdateMultipliers");
}

void VLKenoDraw::StartDraw() {
  const VLKenoGame* game = VLKenoGame::Instance();
  {
    // The multipliers the round uses up and earns commit with it.
    const engine::StoredSettings::Transaction transaction;
    // The draw starts first, because the staged tables depend on its decided hits. The plain write
    // waits until the inner scope has closed the transaction.
    State::Draw::OnStart();
    if (game) game->StageMultipliersAfterRound();
  }
  if (game) game->SaveMultipliersAfterRound();
}
