#pragma once

#include "keno/engine/keno_game_audio.h"

// The extra-ball title's sounds beside the keno ones.
class KenoOndrithGameAudio : public KenoGameAudio {
public:
  // Scene data; a missing clip plays nothing.
  AudioClipRef ondrith, ondrithWhoosh, ondrithWin;

  void Ondrith() { AudioSourcePool::PlayClip(ondrith); }
  void OndrithWhoosh() { AudioSourcePool::PlayClip(ondrithWhoosh); }
  void OndrithWin() { AudioSourcePool::PlayClip(ondrithWin); }
};
