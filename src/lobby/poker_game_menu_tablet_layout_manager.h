#pragma once

#include "engine/component.h"

namespace engine {
class LayoutElement;
class RectTransform;
}

// On tablets, scales the poker menu's upper and lower button rows so the lower row's width
// matches referenceWidth, moving the coin-sale and tournament buttons into the lower row first.
// Measures at the end of its first frame, after the layout pass.
class PokerGameMenuTabletLayoutManager : public engine::Component {
public:
  engine::LayoutElement* upperButtonsLayoutElement = nullptr;
  engine::LayoutElement* lowerButtonsLayoutElement = nullptr;
  engine::RectTransform* upperButtonsContainerTransform = nullptr;
  engine::RectTransform* lowerButtonsContainerTransform = nullptr;
  engine::SceneObject* coinSaleContainerObject = nullptr;
  engine::SceneObject* tournamentContainerObject = nullptr;
  float referenceWidth = 968;

  void Start() override;
  engine::Routine RebuildButtonLayout();

private:
  engine::Routine LayoutOnTablet();
};
