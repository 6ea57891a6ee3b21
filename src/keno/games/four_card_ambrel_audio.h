#pragma once

#include "keno/engine/keno_game_audio.h"

// The four-card scarab title's sounds: its own hit and miss clips while bonus rounds are left,
// the scarab, the door and the multiplier sounds.
class FourCardAmbrelAudio : public AudioControllerOf<FourCardAmbrelAudio, KenoGameAudio> {
public:
  // Scene data.
  AudioClipRef scarabHit, bonusHit, bonusMiss, bonusDoorClose, bonusDoorOpen, multiplierAppear;

  // The running four-card scarab game has bonus rounds left.
  static bool IsBonus();

  void Hit() override;
  void Miss() override;
  void BonusDoorOpen() { AudioSourcePool::PlayClip(bonusDoorOpen); }
  void BonusDoorClose() { AudioSourcePool::PlayClip(bonusDoorClose); }
  void ScarabHit() { AudioSourcePool::PlayClip(scarabHit); }
  void MultiplierAppear() { AudioSourcePool::PlayClip(multiplierAppear); }
};
