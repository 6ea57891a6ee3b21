#pragma once

#include "keno/engine/keno_game_audio.h"

// The scarab title's sounds: its own hit and miss clips while bonus rounds are left, the
// scarab and the two door sounds.
class AmbrelAudio : public AudioControllerOf<AmbrelAudio, KenoGameAudio> {
public:
  // Scene data.
  AudioClipRef scarabHit, bonusHit, bonusMiss, bonusDoorClose, bonusDoorOpen;

  void Hit() override;
  void Miss() override;
  void BonusDoorOpen() { AudioSourcePool::PlayClip(bonusDoorOpen); }
  void BonusDoorClose() { AudioSourcePool::PlayClip(bonusDoorClose); }
  void ScarabHit() { AudioSourcePool::PlayClip(scarabHit); }
};
