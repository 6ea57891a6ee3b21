#pragma once

#include "poker/round/hand_interface.h"

namespace scenes {

// The display of a hand drawn with the small card faces (the rows above the main hand).
class MiniCardHandInterface : public HandInterface {
public:
  void SetCardSprite(int index, const Card& card) override;
};

}  // namespace scenes
