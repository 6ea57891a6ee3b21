#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/recycling_grid.h"
#include "engine/scene_object.h"

// The component on a grid cell's content that shows one item.
template <typename TItemModel>
class GridScrollItemCell : public engine::Component {
public:
  virtual void SetData(const TItemModel& item) = 0;
};

// The grid's holder of one cell's views: handler is the cell component found at "GRP_Content".
template <typename TItemCell>
class ItemViewHolder {
public:
  engine::RecyclingGrid::Cell* cell = nullptr;
  TItemCell* handler = nullptr;

  int ItemIndex() const { return cell ? cell->itemIndex : -1; }
  virtual ~ItemViewHolder() = default;
  virtual void CollectViews() {
    engine::SceneObject* content = cell && cell->root ? cell->root->FindChild("GRP_Content") : nullptr;
    handler = content ? content->GetComponent<TItemCell>() : nullptr;
  }
};

// Binds a list of items to a recycling grid: the grid shows what fits and asks for each shown cell
// to be filled. Populate appends (after an optional clear) and tells the grid; Clear empties and
// tells it at once. Main thread only.
template <typename TItemView, typename TItemModel, typename TItemCell>
class GridScrollAdapter : public engine::Component {
public:
  // The grid view; the one on this object when unset.
  engine::RecyclingGrid* grid = nullptr;

  // The items shown first.
  virtual std::optional<std::vector<TItemModel>> GetData() = 0;

  void Start() override {
    Initialise();
    Populate(GetData(), false);
  }

  // Without items the grid is not told, even after a clear.
  void Populate(const std::optional<std::vector<TItemModel>>& items, bool clearFirst) {
    std::vector<TItemModel>& data = Data();
    if (clearFirst) data.clear();
    if (!items) return;
    data.insert(data.end(), items->begin(), items->end());
    NotifyChanged();
  }

  void Clear() {
    if (!data_) return;
    data_->clear();
    NotifyChanged();
  }

  std::vector<TItemModel>& Data() {
    if (!data_) data_ = std::make_unique<std::vector<TItemModel>>();
    return *data_;
  }

protected:
  virtual void UpdateCellViewsHolder(TItemView& holder) {
    const int index = holder.ItemIndex();
    if (!holder.handler || index < 0 || index >= static_cast<int>(Data().size())) return;
    holder.handler->SetData(Data()[static_cast<std::size_t>(index)]);
  }

private:
  void Initialise() {
    if (initialised_) return;
    initialised_ = true;
    if (!grid) grid = GetComponent<engine::RecyclingGrid>();
    if (!grid) return;
    grid->onCellCreated = [this](engine::RecyclingGrid::Cell& cell) {
      auto holder = std::make_unique<TItemView>();
      holder->cell = &cell;
      holder->CollectViews();
      holders_[&cell] = std::move(holder);
    };
    grid->onFillCell = [this](engine::RecyclingGrid::Cell& cell) {
      if (auto found = holders_.find(&cell); found != holders_.end()) UpdateCellViewsHolder(*found->second);
    };
  }

  void NotifyChanged() {
    Initialise();
    if (grid) grid->ResetItems(static_cast<int>(Data().size()));
  }

  std::unique_ptr<std::vector<TItemModel>> data_;
  std::map<engine::RecyclingGrid::Cell*, std::unique_ptr<TItemView>> holders_;
  bool initialised_ = false;
};
