/*
 * Runs whole frames over small canvases and checks two ways of fitting: an outer object that takes
 * the width of an anchored child, and a block scaled down to its area. Each test builds its tree,
 * lets Frames run the layout and reads the rectangles. It then changes the same objects and runs
 * another frame, so results left over from the earlier one would show up.
 */
#include <gtest/gtest.h>

#include "engine/layout_element.h"
#include "engine/layout_fitting.h"
#include "engine/layout_group.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class LayoutFittingTest : public UiTest {};

TEST_F(LayoutFittingTest, AnObjectSizesToAChildPlacedByAnchors) {
  SceneObject& row = Panel(MakeCanvas(), "Row", {0, 0, 400, 100});
  engine::AddRow(row, 10.0f).childControlHeight = true;
  SceneObject& group = AddUiChild(row, "Group");
  auto& borrowed = group.AddComponent<LayoutSizesOf>();
  SceneObject& cards = AddUiChild(group, "Cards");
  RectTransform& cardsRect = *cards.Rect();
  cardsRect.SetAnchors({1, 0}, {1, 1});
  cardsRect.SetPivot({1, 0.5f});
  engine::AddRow(cards, 5.0f);
  // Group has no layout group of its own, so this fitter is what gives Cards its width.
  cards.AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) AddPreferredSize(AddUiChild(cards, "Card" + std::to_string(i)), 30.0f, 40.0f);
  SceneObject& other = AddUiChild(row, "Other");
  AddPreferredSize(other, 50.0f, 40.0f);
  borrowed.source = &cardsRect;
  Frames(1);
  EXPECT_FLOAT_EQ(group.Rect()->Width(), 3 * 30 + 2 * 5);
  // The row's second child starts after the borrowed width; the cards keep their own anchors.
  EXPECT_FLOAT_EQ(other.Rect()->WorldRect().x - group.Rect()->WorldRect().x, 100 + 10);
  // A layout group placing Cards would have set this anchor to 0.
  EXPECT_FLOAT_EQ(cardsRect.AnchorMin().x, 1.0f);
  // Without an active source the object has no opinion of its own.
  cards.SetActive(false);
  Frames(1);
  EXPECT_FLOAT_EQ(group.Rect()->Width(), 0.0f);
}

TEST_F(LayoutFittingTest, ContentShrinksUniformlyToItsParentAndNeverGrows) {
  SceneObject& area = Panel(MakeCanvas(), "Area", {0, 0, 400, 100});
  SceneObject& block = AddUiChild(area, "Block");
  block.AddComponent<VerticalLayoutGroup>();
  auto& fitter = block.AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  block.AddComponent<ScaleToFitParent>();
  LayoutElement& item = AddPreferredSize(AddUiChild(block, "Item"), 200.0f, 400.0f);
  // Area is 400x100, so the cases give ratios of 2 and 0.25, 0.5 and 2, and 4 and 2; the smaller
  // one wins, capped at 1. The last case also has to bring the scale back up from 0.5.
  const struct {
    float width, height, scale;
  } cases[] = {
      {200, 400, 0.25f},   // too tall
      {800, 50, 0.5f},     // too wide
      {100, 50, 1.0f},     // fits: kept at its own size
  };
  for (const auto& c : cases) {
    item.preferredWidth = c.width;
    item.preferredHeight = c.height;
    Frames(1);
    EXPECT_FLOAT_EQ(block.Rect()->LocalScale().x, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(block.Rect()->LocalScale().y, c.scale) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace engine
