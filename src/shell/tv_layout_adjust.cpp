#include "shell/tv_layout_adjust.h"

#include "engine/rect_transform.h"

void TvLayoutAdjust::SetY(engine::RectTransform& rect, float y) {
  const engine::Vector3 position = rect.LocalPosition();
  rect.SetLocalPosition({position.x, position.y + y, 0.0f});
}

void TvLayoutAdjust::SetX(engine::RectTransform& rect, float x) {
  const engine::Vector3 position = rect.LocalPosition();
  rect.SetLocalPosition({position.x + x, position.y, 0.0f});
}

void TvLayoutAdjust::SetScale(engine::RectTransform& rect, float scale) {
  rect.SetLocalScale({scale, scale, scale});
}
