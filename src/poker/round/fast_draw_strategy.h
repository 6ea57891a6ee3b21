#pragma once

#include <cstdint>

#include "engine/component.h"

// Plays the sound of a draw finished at once while cards were still to come.
class FastDrawStrategy : public engine::Component {
public:
  virtual void PlayFastDraw(std::int32_t cardsToDraw, std::int32_t numHands) = 0;
};
