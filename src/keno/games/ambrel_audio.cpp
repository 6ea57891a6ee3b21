/*
 * Hit and Miss play the bonus clips when a game exists and reports a bonus round, and otherwise
 * fall back to KenoGameAudio.
 */
#include "keno/games/ambrel_audio.h"

#include "keno/games/ambrel_keno_game.h"

namespace {

bool InBonus() {
  const AmbrelKenoGame* game = AmbrelKenoGame::Instance();
  return game && game->IsBonusRound();
}

}  // namespace

void AmbrelAudio::Hit() {
  if (InBonus())
    AudioSourcePool::PlayClip(bonusHit);
  else
    KenoGameAudio::Hit();
}

void AmbrelAudio::Miss() {
  if (InBonus())
    AudioSourcePool::PlayClip(bonusMiss);
  else
    KenoGameAudio::Miss();
}
