/*
 * Coroutine steps resize the stacked hands and the columns beside them. Each step first checks its
 * references and ends without changing a size when one is missing, then multiplies the present
 * sizes or scales by a ratio of widths or heights. It finishes with a wait, so whoever awaits it
 * goes on in a later frame, after the new sizes could take effect.
 */
#include "poker/games/multihand/tovasque_tablet_layout_manager.h"

#include "engine/geometry.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "poker/round/dynamic_hand_resizer.h"

namespace TovasqueHigh {
namespace {

engine::Routine LayoutPassThenFrame() {
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
}

// Groups grow in height and children in width by the same factor. The preferred size is set to the
// new minimum, so a minimum height of 40 with a factor of 1.25 makes both 50. Null entries are
// skipped.
void Grow(const std::vector<engine::LayoutElement*>& groups, const std::vector<engine::LayoutElement*>& children,
          float factor) {
  for (engine::LayoutElement* group : groups) {
    if (!group) continue;
    group->minHeight *= factor;
    group->preferredHeight = group->minHeight;
  }
  for (engine::LayoutElement* child : children) {
    if (!child) continue;
    child->minWidth *= factor;
    child->preferredWidth = child->minWidth;
  }
}

// All axes take the same factor, so the contents keep their proportions.
void ScaleBy(engine::RectTransform& rect, float factor) {
  const engine::Vector3 scale = rect.LocalScale();
  rect.SetLocalScale({scale.x * factor, scale.y * factor, scale.z * factor});
}

}  // namespace

engine::Routine TovasqueTabletLayoutManager::RescaleHands() {
  if (!mainHandWidthReferenceTransform || handGroupLayoutElements.empty() || handChildLayoutElements.empty())
    co_return;
  const float width = mainHandWidthReferenceTransform->Width();
  if (width <= 0.0f) co_return;
  // A reference width of 1000 over a measured 800 gives a factor of 1.25.
  Grow(handGroupLayoutElements, handChildLayoutElements, referenceScalerWidth / width);
  co_await LayoutPassThenFrame();
}

engine::Routine TovasqueTabletLayoutManager::AdjustSideCategories() {
  if (!sideCatLeftTransform || !sideCatRightTransform || !sideCatLeftLayoutElement || !sideCatRightLayoutElement ||
      !sideCatsContentTransform)
    co_return;
  co_await engine::EndOfFrame();
  // The padding comes off again here although the available width has already lost it.
  const float free = (availableScreenWidth - referenceScalerWidth - horizontalPadding.x - horizontalPadding.y) * 0.5f;
  // The factor is free width over the column's own minimum width. A column whose minimum is zero
  // keeps its scale, which avoids a division by zero.
  if (sideCatLeftLayoutElement->minWidth > 0.0f) ScaleBy(*sideCatLeftTransform, free / sideCatLeftLayoutElement->minWidth);
  if (sideCatRightLayoutElement->minWidth > 0.0f)
    ScaleBy(*sideCatRightTransform, free / sideCatRightLayoutElement->minWidth);
  sideCatsContentTransform->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, availableScreenWidth);
  co_await LayoutPassThenFrame();
}

engine::Routine TovasqueTabletLayoutManager::InheritableActions() {
  if (!dynamicHandResizer || !dynamicHandResizer->ReferenceTransform() || secondaryHandGroupLayoutElements.empty() ||
      secondaryHandChildLayoutElements.empty())
    co_return;
  const float height = dynamicHandResizer->ReferenceTransform()->Height();
  if (height <= 0.0f) co_return;
  const engine::LayoutElement* first = secondaryHandGroupLayoutElements.front();
  const float minimum = first ? first->minHeight : 0.0f;
  // A null first group also lands here, since its minimum counts as zero, and the factor below
  // divides by it.
  if (minimum <= 0.0f) co_return;
  const float groups = static_cast<float>(secondaryHandGroupLayoutElements.size());
  // Each group gains an equal share of the height on top of its minimum: 300 over 3 groups with a
  // minimum of 40 gives (100 + 40) / 40 = 3.5, so 40 becomes 140. The first group's minimum sets
  // the factor for all.
  Grow(secondaryHandGroupLayoutElements, secondaryHandChildLayoutElements, (height / groups + minimum) / minimum);
  co_await engine::NextFrame();
}

}  // namespace TovasqueHigh
