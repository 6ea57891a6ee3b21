#pragma once

#include "engine/routine.h"
#include "shell/audio_controller.h"
#include "shell/audio_source_pool.h"

// The sounds of a keno screen, played through the shared source pool. Found by type through
// AudioController::Get; titles derive their own and override Hit and Miss.
class KenoGameAudio : public AudioControllerOf<KenoGameAudio> {
public:
  // Scene data; a missing clip plays nothing.
  AudioClipRef pick, hit, miss, buttonPress, rollup, rollupComplete, betMax, quickPick, erase;

  void Pick() { AudioSourcePool::PlayClip(pick); }
  // The card-selection click.
  void PlayClick() { AudioSourcePool::PlayClip(pick); }
  virtual void Hit() { AudioSourcePool::PlayClip(hit); }
  virtual void Miss() { AudioSourcePool::PlayClip(miss); }
  void BetMax() { AudioSourcePool::PlayClip(betMax); }
  void QuickPick() { AudioSourcePool::PlayClip(quickPick); }
  void Erase() { AudioSourcePool::PlayClip(erase); }
  void ButtonPress() { AudioSourcePool::PlayClip(buttonPress); }
  // Loops the count-up for seconds, then FinishRollup; ignored while one runs.
  void PlayRollup(float seconds);
  // Ends the loop (if any) and plays the closing clip once.
  void FinishRollup();
  bool IsRollupRunning() const { return rollupRoutine_.Running(); }

private:
  engine::Routine RollupRoutine(float seconds);
  engine::RoutineHandle rollupRoutine_;
};
