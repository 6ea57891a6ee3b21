#pragma once

#include <vector>

#include "poker/round/poker_tablet_layout_manager.h"

namespace engine {
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace TovasqueHigh {

// The stacked-hands screen on a tablet: the hands scale to the canvas, the pay-category columns
// fill the free width and the smaller hands grow into the hand area's height.
class TovasqueTabletLayoutManager : public PokerTabletLayoutManager {
public:
  std::vector<engine::LayoutElement*> secondaryHandGroupLayoutElements;
  std::vector<engine::LayoutElement*> secondaryHandChildLayoutElements;
  engine::LayoutElement* sideCatLeftLayoutElement = nullptr;
  engine::LayoutElement* sideCatRightLayoutElement = nullptr;
  engine::RectTransform* sideCatsContentTransform = nullptr;

  engine::Routine RescaleHands() override;
  engine::Routine AdjustSideCategories() override;
  engine::Routine InheritableActions() override;
};

}  // namespace TovasqueHigh
