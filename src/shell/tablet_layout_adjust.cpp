/*
 * Applies layout changes once, at start, on screens that are not widescreen. Start writes the edge
 * offsets before the moves, because the moves shift the padded rectangle, and then swaps the
 * layouts. The static setters keep no state of their own.
 */
#include "shell/tablet_layout_adjust.h"

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "shell/screen_safe_area.h"

void TabletLayoutAdjust::Start() {
  if (ScreenSafeArea::IsWidescreen()) return;
  if (engine::RectTransform* rect = Object().Rect()) {
    if (topPadding != 0) SetTop(*rect, static_cast<float>(topPadding));
    if (bottomPadding != 0) SetBottom(*rect, static_cast<float>(bottomPadding));
    if (yAdjust != 0) SetY(*rect, static_cast<float>(yAdjust));
    if (xAdjust != 0) SetX(*rect, static_cast<float>(xAdjust));
  }
  if (customTabletLayout) {
    if (customPhoneLayout) customPhoneLayout->SetActive(false);
    customTabletLayout->SetActive(true);
  }
}

void TabletLayoutAdjust::SetTop(engine::RectTransform& rect, float value) {
  // The top offset grows upwards, so a padding of 40 is stored as -40 to pull the edge inwards.
  rect.SetOffsetMax({rect.OffsetMax().x, -value});
}

void TabletLayoutAdjust::SetBottom(engine::RectTransform& rect, float value) {
  rect.SetOffsetMin({rect.OffsetMin().x, value});
}

void TabletLayoutAdjust::SetY(engine::RectTransform& rect, float value) {
  const engine::Vector3 position = rect.LocalPosition();
  // The move adds to the current position, so two calls with 10 shift by 20, whereas the edge
  // setters overwrite.
  rect.SetLocalPosition({position.x, position.y + value, 0.0f});
}

void TabletLayoutAdjust::SetX(engine::RectTransform& rect, float value) {
  const engine::Vector3 position = rect.LocalPosition();
  rect.SetLocalPosition({position.x + value, position.y, 0.0f});
}

void TabletLayoutAdjust::SetLeft(engine::RectTransform& rect, float value) {
  rect.SetOffsetMin({value, rect.OffsetMin().y});
}

void TabletLayoutAdjust::SetRight(engine::RectTransform& rect, float value) {
  rect.SetOffsetMax({-value, rect.OffsetMax().y});
}
