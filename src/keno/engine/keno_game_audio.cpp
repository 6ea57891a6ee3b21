/*
 * Runs the looping count-up sound as a routine whose handle marks it as running, and ends it
 * through one path whether the time runs out or a caller cuts it short.
 */
#include "keno/engine/keno_game_audio.h"

#include <utility>

void KenoGameAudio::PlayRollup(float seconds) {
  if (rollupRoutine_.Running()) return;
  rollupRoutine_ = StartRoutine(RollupRoutine(seconds), "Rollup");
}

engine::Routine KenoGameAudio::RollupRoutine(float seconds) {
  AudioSourcePool::PlayClip(rollup, true);
  co_await engine::Seconds(seconds);
  FinishRollup();
}

void KenoGameAudio::FinishRollup() {
  // The handle goes first: the stop may be this routine stopping itself.
  engine::RoutineHandle running = std::exchange(rollupRoutine_, engine::RoutineHandle{});
  if (running.Running()) StopRoutine(running);
  AudioSourcePool::StopClipIfPlaying(rollup);
  AudioSourcePool::PlayClip(rollupComplete);
}
