#pragma once

#include <vector>

#include "poker/round/poker_tablet_layout_manager.h"

namespace engine {
class LayoutElement;
class RectTransform;
}  // namespace engine

// The Varnel hand screens' tablet re-layout: the hands scale to the whole width (no side
// columns), the feature strip takes the width, and the stretched background is widened.
class VLPokerTabletLayoutManager : public PokerTabletLayoutManager {
public:
  engine::RectTransform* slicedBackgroundTransform = nullptr;
  engine::RectTransform* featureContentTransform = nullptr;

  engine::Routine RescaleHands() override;
  engine::Routine RescaleBonusFeature() override;
  engine::Routine InheritableActions() override;
};

// Five hands: the branding gives up its room to the hands.
class VLPokerFiveHandTabletLayoutController : public VLPokerTabletLayoutManager {
public:
  engine::LayoutElement* brandingLayoutElement = nullptr;

  engine::Routine InheritableActions() override;
};

// Ten hands: rows of two mirrored hands with their multiplier views between them.
class VLPokerTenHandTabletLayoutManager : public VLPokerTabletLayoutManager {
public:
  engine::RectTransform* handsMobileContentTransform = nullptr;
  engine::RectTransform* handsTabletContentTransform = nullptr;
  // Top first.
  std::vector<engine::RectTransform*> handsTabletRowTransforms;

  engine::Routine InheritableActions() override;
};
