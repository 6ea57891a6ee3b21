#pragma once

#include "keno/engine/keno_game_audio.h"

// The Gorrow sounds beside the keno ones, each played once on a free source of the pool.
class GorrowAudioManager : public AudioControllerOf<GorrowAudioManager, KenoGameAudio> {
public:
  AudioClipRef pterodactyl, volcano, egg, eggHatch, dinosaurRoar;

  void PlayPterodactyl() { AudioSourcePool::PlayClip(pterodactyl); }
  void PlayVolcano() { AudioSourcePool::PlayClip(volcano); }
  void PlayEggDraw() { AudioSourcePool::PlayClip(egg); }
  void PlayEggHatch() { AudioSourcePool::PlayClip(eggHatch); }
  void PlayDinosaurRoar() { AudioSourcePool::PlayClip(dinosaurRoar); }
};
