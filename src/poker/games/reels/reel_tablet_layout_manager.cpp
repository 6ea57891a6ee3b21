#include "poker/games/reels/reel_tablet_layout_manager.h"

#include <algorithm>

#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"

namespace {

engine::Routine LayoutPassThenFrame() {
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
}

// The height a row asks of its column: its layout element's, else its layout group's.
float PreferredHeight(const engine::RectTransform& row) {
  if (const auto* element = row.Object().GetComponent<engine::LayoutElement>(); element && element->preferredHeight > 0)
    return element->preferredHeight;
  if (const auto* group = row.Object().GetComponent<engine::LayoutGroup>())
    return group->PreferredSize(engine::Axis::Vertical);
  return row.Height();
}

// Grows a row about its centre and reserves the grown height in its column; the row's contents
// are centred in it, so the taller rectangle leaves them where they were before the scale. Its
// width becomes what spans the given width once scaled, room that a crowded row's children take.
void GrowInPlace(engine::RectTransform& row, float factor, float width) {
  const float height = PreferredHeight(row);
  auto* element = row.Object().GetComponent<engine::LayoutElement>();
  if (!element) element = &row.Object().AddComponent<engine::LayoutElement>();
  element->minHeight = height * factor;
  element->preferredHeight = element->minHeight;
  element->preferredWidth = width / factor;
  row.SetLocalScale(row.LocalScale() * factor);
}

// A column of its children at their own sizes, centred.
engine::VerticalLayoutGroup& AddCentredColumn(engine::SceneObject& object) {
  auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
  column.childAlignment = engine::TextAnchor::MiddleCenter;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  return column;
}

}  // namespace

void ReelTabletLayoutManager::KeepTitleGap() {
  if (!titleRow) return;
  engine::SceneObject& title = titleRow->Object();
  engine::SceneObject* column = title.Parent();
  if (!column) return;
  engine::SceneObject& gap = engine::AddUiChild(*column, "TabletTitleGap");
  gap.SetSiblingIndex(title.SiblingIndex() + 1);
  auto& element = gap.AddComponent<engine::LayoutElement>();
  element.minHeight = TitleGap;
  element.preferredHeight = TitleGap;
}

void ReelTabletLayoutManager::MoveWinRowBetweenSmallHands() {
  if (!smallHandsRow || !winRow || !smallHandsRow->Object().ActiveInHierarchy()) return;
  engine::SceneObject& hands = smallHandsRow->Object();
  const int handCount = hands.ChildCount();
  if (handCount < 2) return;
  engine::SceneObject& column = engine::AddUiChild(hands, "TabletWinColumn");
  column.SetSiblingIndex(handCount / 2);
  AddCentredColumn(column);
  engine::SceneObject& row = winRow->Object();
  const int parts = row.ChildCount();
  for (int i = 0; i < parts; ++i) {
    engine::SceneObject& part = row.Child(0);
    part.SetParent(&column);
    // The slots either side of the meter give up some height; the meter keeps its own.
    auto* element = part.GetComponent<engine::LayoutElement>();
    if (element && i != parts / 2) element->preferredHeight = std::min(element->preferredHeight, WinColumnSlotHeight);
  }
  row.SetActive(false);
}

void ReelTabletLayoutManager::SpreadSmallHands() {
  if (!smallHandsRow || !winRow || winRow->Object().ActiveSelf()) return;
  auto* row = smallHandsRow->Object().GetComponent<engine::HorizontalLayoutGroup>();
  engine::SceneObject& hands = smallHandsRow->Object();
  if (!row || hands.ChildCount() < 2) return;
  float taken = 0.0f;
  int shown = 0;
  for (int i = 0; i < hands.ChildCount(); ++i) {
    engine::SceneObject& child = hands.Child(i);
    if (!child.ActiveSelf() || !child.Rect()) continue;
    taken += child.Rect()->Width();
    ++shown;
  }
  if (shown < 2) return;
  row->spacing = std::clamp((availableScreenWidth - taken) / static_cast<float>(shown - 1), 0.0f, SmallHandsSpacing);
}

float ReelTabletLayoutManager::GrowthFor(float cap) const {
  if (referenceContentWidth <= 0.0f) return 1.0f;
  return std::clamp(availableScreenWidth / referenceContentWidth, 1.0f, cap);
}

engine::Routine ReelTabletLayoutManager::RescaleHands() {
  if (contentColumn) contentColumn->spacing = TabletRowSpacing;
  KeepTitleGap();
  MoveWinRowBetweenSmallHands();
  if (reelsArea) GrowInPlace(*reelsArea, GrowthFor(MaxReelsScale), availableScreenWidth);
  co_await LayoutPassThenFrame();
}

engine::Routine ReelTabletLayoutManager::InheritableActions() {
  for (engine::LayoutElement* row : fullWidthRows)
    if (row) row->preferredWidth = availableScreenWidth;
  const float growth = GrowthFor(MaxPanelScale);
  for (engine::RectTransform* row : panelRows)
    if (row) GrowInPlace(*row, growth, availableScreenWidth);
  SpreadSmallHands();
  co_await LayoutPassThenFrame();
}
