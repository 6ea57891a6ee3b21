/*
 * Recomputes the cell width in every LateUpdate, so it follows later changes of the grid's size,
 * padding or spacing.
 */
#include "lobby/adjust_grid_layout_cell_size.h"

#include <algorithm>

#include "engine/layout_group.h"
#include "engine/rect_transform.h"

void AdjustGridLayoutCellSize::LateUpdate() {
  auto* grid = Object().GetComponent<engine::GridLayoutGroup>();
  const engine::RectTransform* rect = Object().Rect();
  if (!expand || !grid || !rect || grid->constraint != engine::GridLayoutGroup::Constraint::FixedColumnCount) return;
  const int columns = std::max(1, grid->constraintCount);
  const float inner = rect->Width() - static_cast<float>(grid->padding.Horizontal());
  // Three columns with spacing 10 in an inner width of 320 get (320 - 20) / 3 = 100.
  grid->cellSize.x = std::max(0.0f, (inner - grid->spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns));
}
