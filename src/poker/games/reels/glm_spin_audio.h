#pragma once

#include <functional>

#include "poker/round/spin_audio.h"

// The Glintmark reel game's sounds: the bonus multiplier's roll-up and landing, and the bonus
// cards' landing in place of the reel stop during a bonus deal.
class GLMSpinAudio : public AudioControllerOf<GLMSpinAudio, SpinAudio> {
public:
  AudioClipRef bonusMultiplierRollup, bonusMultiplierLanding, bonusCardLandingSound;

  // Plays the roll-up clip; callBack (when set) runs two seconds before its end.
  void PlayBonusMultiplierRollupWrapper(std::function<void()> callBack);
  void PlayMultiplierLand();
  // Silent for an instant spin.
  void PlayReelStop() override;

private:
  engine::Routine PlayBonusMultiplierRollup(std::function<void()> callBack);
};
