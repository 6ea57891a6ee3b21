/*
 * Plays the bonus clips for hits and misses while the running game is in a bonus round, and the
 * base class's sounds otherwise or without a game.
 */
#include "keno/games/four_card_ambrel_audio.h"

#include "keno/games/four_card_ambrel_keno_game.h"

bool FourCardAmbrelAudio::IsBonus() {
  const FourCardAmbrelKenoGame* game = FourCardAmbrelKenoGame::Instance();
  return game && game->IsBonusRound();
}

void FourCardAmbrelAudio::Hit() {
  if (IsBonus())
    AudioSourcePool::PlayClip(bonusHit);
  else
    KenoGameAudio::Hit();
}

void FourCardAmbrelAudio::Miss() {
  if (IsBonus())
    AudioSourcePool::PlayClip(bonusMiss);
  else
    KenoGameAudio::Miss();
}
