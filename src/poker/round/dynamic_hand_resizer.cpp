/*
 * Gives each hand row a height taken from the reference rectangle, then derives one card width
 * from the average row and copies it to the held markers. The work is a single routine started by
 * Start, and each of its exits sets initialized.
 */
#include "poker/round/dynamic_hand_resizer.h"

#include <algorithm>

#include "engine/layout_element.h"
#include "engine/rect_transform.h"

void DynamicHandResizer::Start() { StartRoutine(Resize(), "DynamicHandResizer"); }

engine::Routine DynamicHandResizer::Resize() {
  if (!referenceTransform || groupElements.empty() || childElements.empty() || heldElements.empty()) {
    initialized = true;
    co_return;
  }
  // Sizes are final only after the first layout pass.
  co_await engine::EndOfFrame();
  const float height = referenceTransform->SizeDelta().y;
  if (height <= 0.0f) {
    initialized = true;
    co_return;
  }
  // Empty entries count as rows: the scene reserves their share.
  const float rows = static_cast<float>(groupElements.size());
  const float share = height / rows;
  float sum = 0.0f;
  for (engine::LayoutElement* group : groupElements) {
    if (!group) continue;
    // With a height of 600 and 3 rows the share is 200: a row with a minHeight of 20 becomes 220,
    // and one with 100 stops at the default cap of 260.
    const float rowHeight = std::min(group->minHeight + share, maxGroupHeight);
    group->minHeight = rowHeight;
    group->preferredHeight = rowHeight;
    sum += rowHeight;
  }
  // A null row adds nothing to the sum but still divides it, so it narrows the cards.
  const float average = sum / rows;
  for (engine::LayoutElement* card : childElements) {
    if (!card) continue;
    card->minWidth = average * childAspectRatio;
    card->preferredWidth = card->minWidth;
  }
  const std::size_t markers = std::min(heldElements.size(), childElements.size());
  for (std::size_t i = 0; i < markers; ++i) {
    engine::LayoutElement* marker = heldElements[i];
    if (!marker || !childElements[i]) continue;
    marker->minWidth = childElements[i]->minWidth;
    marker->preferredWidth = marker->minWidth;
  }
  initialized = true;
}
