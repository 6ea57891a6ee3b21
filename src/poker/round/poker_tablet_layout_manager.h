#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/routine.h"

namespace engine {
class LayoutElement;
class RectTransform;
class SceneObject;
}  // namespace engine
class DynamicHandResizer;

// Re-lays a phone-built poker screen for a tablet, once, from its start: the hands widen to the
// screen, the information row, the button row, the experience display and the footer become
// full-width rows, and the pay-category columns move to the sides. On a phone it changes
// nothing. Each step waits for the layout pass before it reads sizes. Sizes are canvas units.
// Game families override the four virtual steps; an override replaces the base step and the
// start routine waits for it to end before going on.
class PokerTabletLayoutManager : public engine::Component {
public:
  // Scene data, not owned; every reference is optional.
  DynamicHandResizer* dynamicHandResizer = nullptr;
  std::vector<engine::LayoutElement*> handGroupLayoutElements;
  std::vector<engine::LayoutElement*> handChildLayoutElements;
  engine::RectTransform* mainHandWidthReferenceTransform = nullptr;
  // Left and right margins.
  engine::Vector2 horizontalPadding{32.0f, 32.0f};

  engine::SceneObject* infoSourceLayoutObject = nullptr;
  std::vector<engine::RectTransform*> infoContainerTransforms;
  engine::RectTransform* infoTargetTransform = nullptr;
  engine::LayoutElement* infoRowLayoutElement = nullptr;

  std::vector<engine::RectTransform*> buttonContainerTransforms;
  engine::RectTransform* buttonTargetTransform = nullptr;
  engine::LayoutElement* buttonRowLayoutElement = nullptr;

  engine::LayoutElement* altXPDisplayContainerLayoutElement = nullptr;
  engine::RectTransform* altXPDisplayContainerTransform = nullptr;
  engine::RectTransform* altXPDisplayTransform = nullptr;

  engine::SceneObject* footerSourceLayoutObject = nullptr;
  std::vector<engine::RectTransform*> footerObjectTransforms;
  engine::RectTransform* footerTargetTransform = nullptr;
  engine::LayoutElement* footerRowLayoutElement = nullptr;

  // Their heights add up to the columns' distance from the top.
  std::vector<engine::RectTransform*> sideCatContentOffsetTransforms;
  engine::RectTransform* sideCatLeftTransform = nullptr;
  engine::RectTransform* sideCatRightTransform = nullptr;

  engine::RectTransform* buyButtonTransform = nullptr;
  engine::RectTransform* buyButtonTargetTransform = nullptr;
  engine::RectTransform* denomButtonTransform = nullptr;
  engine::SceneObject* optionsOverlayObject = nullptr;

  // Read from the canvas scaler on this object at start, when there is one.
  float referenceScalerWidth = 1080.0f;
  float availableScreenWidth = 1080.0f;
  bool adjustmentComplete = false;

  static constexpr float InfoRowHeight = 72.0f;
  static constexpr float FooterRowHeight = 32.0f;
  static constexpr float ButtonRowHeight = 115.0f;
  static constexpr float DenomButtonScale = 1.5f;

  void Start() override;

  virtual engine::Routine RescaleHands();
  virtual engine::Routine RescaleBonusFeature();
  virtual engine::Routine AdjustSideCategories();
  virtual engine::Routine InheritableActions();

protected:
  engine::Routine RebuildInfoLayout();
  engine::Routine RebuildButtonLayout();
  engine::Routine RebuildXPDisplayLayout();
  engine::Routine RebuildFooterLayout();

private:
  engine::Routine Adjust();
  // The information and footer rows: the items move, in order, under the full-width row.
  engine::Routine RebuildRow(engine::SceneObject* source, const std::vector<engine::RectTransform*>& items,
                             engine::RectTransform* target, engine::LayoutElement* rowElement,
                             float rowHeight);
  void Finish();
};
