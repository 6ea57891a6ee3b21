#pragma once

#include "keno/engine/keno_states.h"

// The Varnel Draw state: the game's multiplier step first, then the draw itself.
class VLKenoDraw : public State::Draw {
public:
  void OnStart() override;
  // The keno Draw state's own start.
  void StartDraw();
};
