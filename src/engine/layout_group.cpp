/*
 * Combines the size opinions of an object's components and turns them into child rectangles for
 * rows, columns and grids, or into the object's own size for fitters. Within a pass,
 * CalculateLayoutInput stores a group's totals through SetTotals, and SetLayout for the same axis
 * then writes the rectangles. Child lists and child sizes are cached by pass number, so both steps
 * work on the same data. The horizontal axis has to be finished before the vertical one, as a
 * flexible grid derives its rows from its width.
 */
#include "engine/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/layout_pass.h"
#include "engine/scene_object.h"

namespace engine {

LayoutSizes GetLayoutSizes(const SceneObject& object, Axis axis) {
  const RectTransform* rect = object.Rect();
  return rect ? GetLayoutSizes(*rect, axis) : LayoutSizes{};
}

// Each size is settled on its own, so one source may win the minimum while another supplies the
// preferred size. An element of priority 1 that sets only a minimum of 80, over a group of
// priority 0 with 20 and 50, gives 80 for both.
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis) {
  LayoutSizes out;
  int minPriority = -1000000, prefPriority = -1000000, flexPriority = -1000000;
  auto take = [](float value, int priority, float& slot, int& slotPriority) {
    if (value < 0) return;
    if (priority > slotPriority) {
      slot = value;
      slotPriority = priority;
    } else if (priority == slotPriority) {
      slot = std::max(slot, value);
    }
  };
  for (const auto& [component, source] : rect.Parts().sources) {
    if (!component->Enabled()) continue;
    if (source->IgnoreLayout()) out.ignore = true;
    const int priority = source->LayoutPriority();
    take(source->MinSize(axis), priority, out.min, minPriority);
    take(source->PreferredSize(axis), priority, out.preferred, prefPriority);
    take(source->FlexibleSize(axis), priority, out.flexible, flexPriority);
  }
  // The std::clamp in SetLayout relies on the preferred size not being below the minimum.
  out.preferred = std::max(out.preferred, out.min);
  return out;
}

LayoutGroup::LayoutGroup() = default;
LayoutGroup::LayoutGroup(const LayoutGroup&) = default;
LayoutGroup::~LayoutGroup() = default;

HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
HorizontalOrVerticalLayoutGroup::~HorizontalOrVerticalLayoutGroup() = default;

VerticalLayoutGroup::VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
std::unique_ptr<Component> VerticalLayoutGroup::Clone() const { return CloneAs<VerticalLayoutGroup>(); }

HorizontalLayoutGroup::HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
std::unique_ptr<Component> HorizontalLayoutGroup::Clone() const { return CloneAs<HorizontalLayoutGroup>(); }

std::unique_ptr<Component> GridLayoutGroup::Clone() const { return CloneAs<GridLayoutGroup>(); }

std::unique_ptr<Component> ContentSizeFitter::Clone() const { return CloneAs<ContentSizeFitter>(); }

// The list is rebuilt only when the pass number changes, so a child activated after the first call
// of a pass joins in the next one. SizesFor uses the same indices.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  if (childrenPass_ == LayoutPass::CurrentPass()) return children_;
  childrenPass_ = LayoutPass::CurrentPass();
  std::vector<RectTransform*>& children = children_;
  children.clear();
  for (const auto& child : Object().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    RectTransform* rect = child->Rect();
    if (!rect) continue;
    bool ignore = false;
    for (const auto& [component, source] : rect->Parts().sources)
      if (component->Enabled() && source->IgnoreLayout()) ignore = true;
    if (!ignore) children.push_back(rect);
  }
  return children;
}

// The run takes a new pass number, which makes the cached children and sizes stale. An object that
// is inactive in the hierarchy is left as it is.
void LayoutGroup::Rebuild() { LayoutPass::RunSubtree(Object()); }

// Relies on TextAnchor listing its values row by row, three to a row: index 4 gives column 1 and
// row 1, hence 0.5 on both axes.
float LayoutGroup::AlignmentOnAxis(Axis a) const {
  const int index = static_cast<int>(childAlignment);
  const int part = a == Axis::Horizontal ? index % 3 : index / 3;
  return static_cast<float>(part) * 0.5f;
}

float LayoutGroup::InnerSize(Axis a) const {
  const RectTransform* rect = Object().Rect();
  const float size = rect ? (a == Axis::Horizontal ? rect->Width() : rect->Height()) : 0;
  return size - static_cast<float>(a == Axis::Horizontal ? padding.Horizontal() : padding.Vertical());
}

// Pins both anchors to the left or top edge, which makes the size delta equal to the size, and
// keeps the other axis as it was. World y points up, so pos counts as a negative offset: pos 30,
// size 60 and pivot 0.5 give an anchored y of -60.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis a, float pos, float size) {
  Vector2 min = child.AnchorMin(), max = child.AnchorMax(), delta = child.SizeDelta();
  Vector2 anchored = child.AnchoredPosition();
  const Vector2 pivot = child.Pivot();
  if (a == Axis::Horizontal) {
    min.x = max.x = 0;
    delta.x = size;
    anchored.x = pos + size * pivot.x;
  } else {
    min.y = max.y = 1;
    delta.y = size;
    anchored.y = -pos - size * (1 - pivot.y);
  }
  child.SetAnchors(min, max);
  child.SetSizeDelta(delta);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisKeepSize(RectTransform& child, Axis a, float pos) {
  // Has to be read before the anchors change, since the size of a stretched child follows from
  // them.
  const float size = a == Axis::Horizontal ? child.Width() : child.Height();
  SetChildAlongAxis(child, a, pos, size);
}

// A child whose size is not controlled counts with its present size as minimum and preferred.
// Forced expansion still gives it a flexible value of at least 1, so its slot may grow while the
// child does not.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform& child,
                                                                                     Axis a) const {
  ChildSizes sizes{};
  if (Controls(a)) {
    const LayoutSizes s = GetLayoutSizes(child, a);
    sizes = {s.min, s.preferred, s.flexible};
  } else {
    const float current = a == Axis::Horizontal ? child.Width() : child.Height();
    sizes = {current, current, 0};
  }
  if (Expands(a)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

// In a pass the first call for an axis comes from CalculateLayoutInput, so the sizes are read
// before any SetLayout on that axis alters them.
const std::vector<HorizontalOrVerticalLayoutGroup::ChildSizes>& HorizontalOrVerticalLayoutGroup::SizesFor(Axis a) {
  const int i = Index(a);
  if (sizesPass_[i] == LayoutPass::CurrentPass()) return sizes_[i];
  sizesPass_[i] = LayoutPass::CurrentPass();
  sizes_[i].clear();
  for (RectTransform* child : LayoutChildren()) sizes_[i].push_back(SizesOf(*child, a));
  return sizes_[i];
}

// Along the arrangement the children add up with the gaps between them; across it the largest one
// counts. Preferred heights of 60 and 80 with spacing 5 and 70 of padding make 215.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
  const bool along = (axis == Axis::Vertical) == vertical_;
  const float pad = static_cast<float>(axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical());
  float totalMin = 0, totalPref = 0, totalFlex = 0;
  const auto& children = LayoutChildren();
  const auto& sizes = SizesFor(axis);
  for (const ChildSizes& s : sizes) {
    if (along) {
      totalMin += s.min;
      totalPref += s.preferred;
      totalFlex += s.flexible;
    } else {
      totalMin = std::max(totalMin, s.min);
      totalPref = std::max(totalPref, s.preferred);
      totalFlex = std::max(totalFlex, s.flexible);
    }
  }
  if (along && children.size() > 1) {
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    totalMin += gaps;
    totalPref += gaps;
  }
  SetTotals(axis, totalMin + pad, std::max(totalPref, totalMin) + pad, totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
  const bool along = (axis == Axis::Vertical) == vertical_;
  const float padStart = static_cast<float>(axis == Axis::Horizontal ? padding.left : padding.top);
  const float inner = InnerSize(axis);
  const float alignment = AlignmentOnAxis(axis);
  const auto& children = LayoutChildren();
  const auto& sizes = SizesFor(axis);
  const size_t count = children.size();
  auto at = [&](size_t i) { return reverseArrangement ? count - 1 - i : i; };

  if (!along) {
    for (size_t i = 0; i < count; ++i) {
      RectTransform* child = children[at(i)];
      const ChildSizes& s = sizes[at(i)];
      if (Controls(axis)) {
        // A flexible child fills the inner size and another stops at its preferred size, but
        // neither goes below its minimum. Taking max(inner, s.min) keeps the upper bound from
        // falling under the lower one, which std::clamp requires.
        const float size = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
        SetChildAlongAxis(*child, axis, padStart + (inner - size) * alignment, size);
      } else {
        SetChildAlongAxisKeepSize(*child, axis, padStart + (inner - s.preferred) * alignment);
      }
    }
    return;
  }

  // Along the axis: below the preferred total, blend min to preferred; above it, share the
  // surplus by flexibility; with no flexibility, align the block.
  const float pad = static_cast<float>(axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical());
  const float totalMin = MinSize(axis) - pad, totalPref = PreferredSize(axis) - pad;
  const float totalFlex = FlexibleSize(axis);
  float pos = padStart;
  float minMaxLerp = 1, flexMultiplier = 0;
  // With 80 available, minimums of 10 and 10 and preferred sizes of 60 and 80, the blend is (80 -
  // 20) / (140 - 20) = 0.5, giving 35 and 45. Equal totals are left out because they would divide
  // by zero.
  if (inner < totalPref && totalPref > totalMin)
    minMaxLerp = Clamp01((inner - totalMin) / (totalPref - totalMin));
  // Children of 60 and 80 in 300 leave 160; if only the second is flexible, it grows to 240.
  if (inner > totalPref) {
    if (totalFlex > 0)
      flexMultiplier = (inner - totalPref) / totalFlex;
    else
      pos += (inner - totalPref) * alignment;
  }
  for (size_t i = 0; i < count; ++i) {
    RectTransform* child = children[at(i)];
    const ChildSizes& s = sizes[at(i)];
    const float size = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
    if (Controls(axis)) {
      SetChildAlongAxis(*child, axis, pos, size);
    } else {
      const float own = axis == Axis::Horizontal ? child->Width() : child->Height();
      // The child keeps its size and is aligned within its slot, which may be larger through its
      // flexible share.
      SetChildAlongAxisKeepSize(*child, axis, pos + (size - own) * alignment);
    }
    pos += size + spacing;
  }
}

// Divisions round up: five children in two fixed rows need (5 + 2 - 1) / 2 = 3 columns.
std::pair<int, int> GridLayoutGroup::Grid(int count) const {
  if (count <= 0) return {0, 0};
  int columns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    columns = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
  } else {
    const float width = InnerSize(Axis::Horizontal);
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: (395 +
    // 10) / 110 gives 3 columns for cells of 100 with spacing 10. The 0.001 keeps an exact fit
    // from losing a column to rounding.
    columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
  }
  columns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  return {columns, rows};
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  if (axis == Axis::Horizontal) {
    int minColumns = 1, prefColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = prefColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = prefColumns = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
      prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto width = [&](int columns) {
      return static_cast<float>(padding.Horizontal()) + cellSize.x * static_cast<float>(columns) +
             spacing.x * static_cast<float>(std::max(columns - 1, 0));
    };
    SetTotals(axis, width(minColumns), width(std::max(prefColumns, minColumns)), -1);
  } else {
    const int rows = Grid(count).second;
    const float height = static_cast<float>(padding.Vertical()) + cellSize.y * static_cast<float>(rows) +
                         spacing.y * static_cast<float>(std::max(rows - 1, 0));
    SetTotals(axis, height, height, -1);
  }
}

void GridLayoutGroup::SetLayout(Axis axis) {
  const auto& children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  const auto [columns, rows] = Grid(count);
  if (count == 0) return;
  const bool horizontal = axis == Axis::Horizontal;
  const int cells = horizontal ? columns : rows;
  const float cell = horizontal ? cellSize.x : cellSize.y;
  const float gap = horizontal ? spacing.x : spacing.y;
  const float required = cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1);
  const float start = static_cast<float>(horizontal ? padding.left : padding.top) +
                      (InnerSize(axis) - required) * AlignmentOnAxis(axis);
  for (int i = 0; i < count; ++i) {
    const bool rowMajor = startAxis == StartAxis::Horizontal;
    // With 3 columns and 2 rows, child 3 lands in column 0 of row 1 when filling by rows, and in
    // column 1 of row 1 when filling by columns.
    const int column = rowMajor ? i % columns : i / rows;
    const int row = rowMajor ? i / columns : i % rows;
    const int index = horizontal ? column : row;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index),
                      cell);
  }
}

void ContentSizeFitter::SetLayout(Axis axis) {
  const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
  RectTransform* rect = Object().Rect();
  if (mode == FitMode::Unconstrained || !rect) return;
  const LayoutSizes sizes = GetLayoutSizes(Object(), axis);
  rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine
