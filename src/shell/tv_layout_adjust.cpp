/*
 * Moves rectangles through the tablet adjuster, so shifts add to the current position, and scales
 * them uniformly, overwriting the previous scale.
 */
#include "shell/tv_layout_adjust.h"

#include "engine/rect_transform.h"
#include "shell/tablet_layout_adjust.h"

void TvLayoutAdjust::SetY(engine::RectTransform& rect, float y) { TabletLayoutAdjust::SetY(rect, y); }

void TvLayoutAdjust::SetX(engine::RectTransform& rect, float x) { TabletLayoutAdjust::SetX(rect, x); }

void TvLayoutAdjust::SetScale(engine::RectTransform& rect, float scale) {
  rect.SetLocalScale({scale, scale, scale});
}
