/*
 * Maps the scroll offset to a range of item indices and keeps one cell for each index in it,
 * taking idle cells (itemIndex -1) before making new ones. Scrolling, whether set directly or
 * driven by velocity in Update, passes through the clamp to Refresh, which frees cells that left
 * the range, fills the newcomers and places the shown cells again.
 */
#include "engine/recycling_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {

float RecyclingGrid::Viewport() const {
  if (viewportHeight > 0) return viewportHeight;
  const RectTransform* rect = Object().Rect();
  return rect ? rect->Rect().height : 0;
}

void RecyclingGrid::ResetItems(int count) {
  itemCount_ = std::max(0, count);
  SetScrollOffset(offset_);
  Refresh(true);
}

void RecyclingGrid::SetScrollOffset(float offset) {
  // Rounds up so a partly filled last row counts: 5 items in 2 columns give (5 + 1) / 2 = 3 rows.
  const int rows = columns > 0 ? (itemCount_ + columns - 1) / columns : 0;
  // No spacing follows the last row, so one spacing.y comes off the content height.
  const float maxOffset = std::max(0.0f, rows * RowHeight() - spacing.y - Viewport());
  const float clamped = std::clamp(offset, 0.0f, maxOffset);
  if (clamped == offset_) return;
  offset_ = clamped;
  Refresh(false);
}

std::vector<RecyclingGrid::Cell*> RecyclingGrid::VisibleCells() {
  std::vector<Cell*> shown;
  for (const auto& cell : cells_)
    if (cell->itemIndex >= 0) shown.push_back(cell.get());
  std::sort(shown.begin(), shown.end(), [](const Cell* a, const Cell* b) { return a->itemIndex < b->itemIndex; });
  return shown;
}

void RecyclingGrid::Update() {
  if (velocity != 0) SetScrollOffset(offset_ + velocity * Time::DeltaTime());
}

RecyclingGrid::Cell& RecyclingGrid::TakeCell() {
  for (const auto& cell : cells_)
    if (cell->itemIndex < 0) return *cell;
  auto cell = std::make_unique<Cell>();
  SceneObject& parent = content ? *content : Object();
  cell->root = cellPrefab ? &cellPrefab->Instantiate(parent) : &parent.AddChild("Cell");
  cells_.push_back(std::move(cell));
  if (onCellCreated) onCellCreated(*cells_.back());
  return *cells_.back();
}

void RecyclingGrid::Refresh(bool refillAll) {
  if (columns <= 0 || RowHeight() <= 0) return;
  const int firstRow = static_cast<int>(std::floor(offset_ / RowHeight()));
  const int lastRow = static_cast<int>(std::ceil((offset_ + Viewport()) / RowHeight()));
  const int first = std::max(0, firstRow * columns);
  // Rows partly in view count: with rows of 50, a viewport of 100 and 2 columns, offset 25 shows
  // rows 0 to 2, items 0 to 5.
  const int last = std::min(itemCount_, std::max(lastRow, firstRow + 1) * columns);
  // Cells are freed before the fill loop so that TakeCell can hand them out again.
  for (const auto& cell : cells_) {
    const bool stillShown = cell->itemIndex >= first && cell->itemIndex < last;
    if (!stillShown || refillAll) cell->itemIndex = -1;
    if (cell->itemIndex < 0) cell->root->SetActive(false);
  }
  for (int index = first; index < last; ++index) {
    const bool shown = std::any_of(cells_.begin(), cells_.end(), [&](const auto& c) { return c->itemIndex == index; });
    if (shown) continue;
    Cell& cell = TakeCell();
    cell.itemIndex = index;
    cell.root->SetActive(true);
    Place(cell);
    if (onFillCell) onFillCell(cell);
  }
  // Kept cells move too, since Place subtracts the current offset.
  for (const auto& cell : cells_)
    if (cell->itemIndex >= 0) Place(*cell);
}

void RecyclingGrid::Place(Cell& cell) const {
  RectTransform* rect = cell.root->Rect();
  if (!rect) return;
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(cellSize);
  const int row = cell.itemIndex / columns;
  const int column = cell.itemIndex % columns;
  // Negative y is down from the top: row 3 of height 50 at offset 100 sits at -50.
  rect->SetAnchoredPosition({column * (cellSize.x + spacing.x), -(row * RowHeight() - offset_)});
}

}  // namespace engine
