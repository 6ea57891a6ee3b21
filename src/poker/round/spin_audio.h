/*
 * Declares the reel audio controller, which listens to state announcements while it is enabled.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/event.h"
#include "poker/round/game_audio.h"

class State;

// The reel games' controller: adds spin loops that follow the round's states.
class SpinAudio : public AudioControllerOf<SpinAudio, GameAudio> {
public:
  // Indexed by the line count minus one.
  std::vector<AudioClipRef> lines;
  AudioClipRef dealSpin, drawSpin, reelStop;
  // When false, a deal that begins during the bet-max clip gets no spin loop.
  bool PlayBetMaxAndSpinConcurrently = false;

  void OnEnable() override;
  void OnDisable() override;
  virtual void PlayReelStop();

  void PlayDealSpin();
  void PlayDrawSpin();
  void StopSpin();
  void StopSpinSounds() { StopSpin(); }
  void OnLinesBetChanged(std::int32_t lineCount);
  void OnStateBegins(State* state);

private:
  // The handler captures this object, so the subscription must not outlast it.
  engine::Subscription stateBegins_;
};
