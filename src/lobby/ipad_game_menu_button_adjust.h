#pragma once

#include "engine/component.h"

// On a grid of game-menu buttons: three columns (or rows) on screens narrower than 1.5 times their
// height, two on wider ones, set a frame after it is enabled; a frame later the cells' expand flag
// follows the same test.
class iPadGameMenuButtonAdjust : public engine::Component {
public:
  static constexpr float kTabletRatio = 1.5f;

  void OnEnable() override;
  // Screen width over height below the tablet ratio.
  static bool HasTabletRatio();

private:
  engine::Routine Adjust();
};
