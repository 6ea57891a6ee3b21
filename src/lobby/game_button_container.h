#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}

// Sizes the poker menu's family-button grid to the view once the menu has loaded and on each tab
// change, between the smallest and largest button heights at a fixed aspect, and lets the grid
// scroll only when its buttons overflow the view. The grid's padding is the side padding.
class GameButtonContainer : public engine::Component {
public:
  engine::ScrollRect* MenuScrollRect = nullptr;
  engine::GridLayoutGroup* ButtonGrid = nullptr;
  engine::RectTransform* ViewRect = nullptr;
  float MinButtonHeight = 200;
  float MaxButtonHeight = 260;
  // Width over height.
  float ButtonAspect = 2.1034484f;
  int ButtonGridSidePadding = 30;
  bool offsetScrollRect = true;
  bool resizeContentRect = false;

  float MinButtonWidth() const { return MinButtonHeight * ButtonAspect; }
  float MaxButtonWidth() const { return MaxButtonHeight * ButtonAspect; }

  void Awake() override;
  // The cell size for the active family buttons, then the scrolling; with none active the
  // layout is kept.
  void SetSizing();
  void UpdateScrollRectAndAlignment();
  // At the end of the frame: the scroll view back to its start.
  void NormaliseScrollPosition();
  // At the end of the frame: the scroll view stopped and switched off.
  void DisableScrollAtEndOfFrame();

private:
  int ActiveButtonCount() const;
  engine::Routine NormaliseAtEndOfFrame();
  engine::Routine DisableAtEndOfFrame();

  engine::RectTransform* contentRect_ = nullptr;
  engine::Subscription menuLoaded_, groupChanged_;
};
