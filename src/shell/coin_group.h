#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"

// A row of coin icons that shows a count.
class CoinGroup : public engine::Component {
public:
  std::vector<engine::SceneObject*> coins;

  // Coin i shows exactly when i <= index: -1 hides all, 0 shows the first.
  void SetCoinGroup(std::int32_t index);
};
