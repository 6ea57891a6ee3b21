#pragma once

#include "poker/games/reels/spin_game_interface.h"

namespace engine {
class Image;
}

// The Glintmark reel game's panel: its plus icon shows while the first hand's bonus bet is on.
class GLMSpinGameInterface : public SpinGameInterface {
public:
  engine::Image* plusImage = nullptr;

  void EnablePlusIcon(bool state);
};
