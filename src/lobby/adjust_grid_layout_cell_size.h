#pragma once

#include "engine/component.h"

// On a grid of a fixed column count: while expand is set, its cells widen to fill the grid's
// width across those columns, keeping their height.
class AdjustGridLayoutCellSize : public engine::Component {
public:
  bool expand = false;

  void LateUpdate() override;
};
