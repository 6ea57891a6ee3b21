#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/layout_source.h"
#include "engine/scene_object.h"
#include "engine/text.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// Places the active children that take part in layout inside the padded rectangle. Children are
// anchored to the upper-left corner; the group's own sizes (for its parent) are the children's plus
// padding and spacing.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  LayoutGroup();
  LayoutGroup(const LayoutGroup&);
  LayoutGroup& operator=(const LayoutGroup&) = delete;
  ~LayoutGroup() override;

  float MinSize(Axis a) const override { return totals_[Index(a)].min; }
  float PreferredSize(Axis a) const override { return totals_[Index(a)].preferred; }
  float FlexibleSize(Axis a) const override { return totals_[Index(a)].flexible; }

  // Lays out this group's subtree now instead of at the end of the frame.
  void Rebuild();

protected:
  static int Index(Axis a) { return a == Axis::Horizontal ? 0 : 1; }
  // The active children that take part, gathered once per layout pass.
  const std::vector<RectTransform*>& LayoutChildren() const;
  // Fraction of the free space before the children along an axis (0 start, 0.5 centre, 1 end).
  float AlignmentOnAxis(Axis a) const;
  void SetTotals(Axis a, float min, float preferred, float flexible) {
    totals_[Index(a)] = {min, preferred, flexible, false};
  }
  // Positions child at pos (from the padded upper-left) with size along an axis.
  static void SetChildAlongAxis(RectTransform& child, Axis a, float pos, float size);
  static void SetChildAlongAxisKeepSize(RectTransform& child, Axis a, float pos);
  float InnerSize(Axis a) const;

private:
  LayoutSizes totals_[2];
  mutable std::vector<RectTransform*> children_;
  mutable long childrenPass_ = -1;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  void CalculateLayoutInput(Axis axis) override;
  void SetLayout(Axis axis) override;

protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical);
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&);
  ~HorizontalOrVerticalLayoutGroup() override;

private:
  bool Controls(Axis a) const { return a == Axis::Horizontal ? childControlWidth : childControlHeight; }
  bool Expands(Axis a) const { return a == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(RectTransform& child, Axis a) const;
  // The sizes read by CalculateLayoutInput, reused by SetLayout of the same axis and pass.
  const std::vector<ChildSizes>& SizesFor(Axis a);
  bool vertical_;
  std::vector<ChildSizes> sizes_[2];
  long sizesPass_[2] = {-1, -1};
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  VerticalLayoutGroup();
  std::unique_ptr<Component> Clone() const override;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  HorizontalLayoutGroup();
  std::unique_ptr<Component> Clone() const override;
};

// Cells of one size, filled row by row (or column by column) from the upper-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class StartAxis { Horizontal, Vertical };
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(Axis axis) override;
  void SetLayout(Axis axis) override;
  std::unique_ptr<Component> Clone() const override;

private:
  // Columns and rows for n children at the current width.
  std::pair<int, int> Grid(int count) const;
};

// Sets its own rectangle's size to its minimum or preferred size.
class ContentSizeFitter : public Component, public LayoutController {
public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(Axis axis) override;
  std::unique_ptr<Component> Clone() const override;
};

// A horizontal row that lays its children out at their own sizes, centred, with `spacing` between.
inline HorizontalLayoutGroup& AddRow(SceneObject& object, float spacing) {
  auto& row = object.AddComponent<HorizontalLayoutGroup>();
  row.spacing = spacing;
  row.childAlignment = TextAnchor::MiddleCenter;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  return row;
}

}  // namespace engine
