#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Prefab;

// A scrolling grid that makes only the cells it shows and refills them as they come into view.
// Rows run from the top; the cells are copies of cellPrefab under content. Main thread only.
class RecyclingGrid : public Component {
public:
  struct Cell {
    SceneObject* root = nullptr;
    int itemIndex = -1;
  };

  std::shared_ptr<const Prefab> cellPrefab;
  // Parent of the cells; this object when unset.
  SceneObject* content = nullptr;
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  int columns = 1;
  // Visible height in pixels; this object's rectangle height when 0.
  float viewportHeight = 0;
  // Scroll speed in pixels a second; kept across a change of count.
  float velocity = 0;

  // Runs once for each cell made, before its first fill.
  std::function<void(Cell&)> onCellCreated;
  // Runs whenever a cell shows an item.
  std::function<void(Cell&)> onFillCell;

  // Rebuilds the shown cells for count items.
  void ResetItems(int count);
  int ItemCount() const { return itemCount_; }
  // Pixels scrolled from the top, clamped to the content.
  void SetScrollOffset(float offset);
  float ScrollOffset() const { return offset_; }
  // The cells showing items, in item order.
  std::vector<Cell*> VisibleCells();

  void Update() override;

private:
  float RowHeight() const { return cellSize.y + spacing.y; }
  float Viewport() const;
  void Refresh(bool refillAll);
  Cell& TakeCell();
  void Place(Cell& cell) const;

  int itemCount_ = 0;
  float offset_ = 0;
  std::vector<std::unique_ptr<Cell>> cells_;
};

}  // namespace engine
