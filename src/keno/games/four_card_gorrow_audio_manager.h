#pragma once

#include <vector>

#include "keno/games/gorrow_audio_manager.h"

// The four-card Gorrow sounds: the single-card ones and a pterodactyl call per delivery size.
class FourCardGorrowAudioManager : public AudioControllerOf<FourCardGorrowAudioManager, GorrowAudioManager> {
public:
  // Entry k for a delivery of k + 1 eggs (scene data).
  std::vector<AudioClipRef> pterodactyls;

  void PlayPterodactyl(int amountOfEggs) {
    if (amountOfEggs >= 0 && amountOfEggs < static_cast<int>(pterodactyls.size()))
      AudioSourcePool::PlayClip(pterodactyls[static_cast<std::size_t>(amountOfEggs)]);
  }
};
