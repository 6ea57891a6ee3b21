/*
 * Checks rectangle placement, layout groups, grids, canvas scaling and the end-of-frame wait by
 * laying out small trees and comparing numbers worked out by hand. Except for the canvas scaler
 * test, the tests start from a 400 x 300 container under a new canvas and add children to it.
 * Layout settings take effect when a frame runs, so the group tests call Frames before reading
 * rectangles. The rectangle test needs no frame, as it sets its rectangle directly.
 */
#include <gtest/gtest.h>

#include "engine/canvas_scaler.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/layout_pass.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class LayoutTest : public UiTest {
protected:
  // A 400 x 300 container at the canvas's lower-left corner.
  SceneObject& Container() { return Panel(MakeCanvas(), "Container", {0, 0, 400, 300}); }

  // Asks for a fixed preferred width of 50 and leaves the remaining values at no opinion. A
  // minimum of 0 does count as an opinion, unlike the default flexible height of -1.
  static LayoutElement& Element(SceneObject& parent, const std::string& name, float minHeight,
                                float preferredHeight, float flexibleHeight = -1) {
    SceneObject& child = AddUiChild(parent, name);
    auto& element = child.AddComponent<LayoutElement>();
    element.minHeight = minHeight;
    element.preferredHeight = preferredHeight;
    element.flexibleHeight = flexibleHeight;
    element.preferredWidth = 50;
    return element;
  }
  static Rectangle Place(const SceneObject& object) {
    // Relative to the container's upper-left corner, y growing downwards.
    const Rectangle world = object.Rect()->WorldRect();
    const Rectangle parent = object.Parent()->Rect()->WorldRect();
    return {world.x - parent.x, parent.YMax() - world.YMax(), world.width, world.height};
  }
};

TEST_F(LayoutTest, RectTransformPlacesByAnchorsPivotAndOffsets) {
  SceneObject& parent = Container();
  SceneObject& child = AddUiChild(parent, "Child");
  RectTransform& rect = *child.Rect();
  rect.SetAnchors({0.5f, 0}, {1, 1});  // right half, full height
  rect.SetPivot({0, 1});
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-30, -40});
  EXPECT_EQ(rect.Rect().width, 200 - 10 - 30);
  EXPECT_EQ(rect.Rect().height, 300 - 20 - 40);
  // The anchors span x from 200 to 400 and y from 0 to 300; the offsets move the edges to 210 and
  // 370, and to 20 and 260.
  EXPECT_EQ(rect.WorldRect(), (Rectangle{210, 20, 160, 240}));
  EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));

  // A world position set and read back lands on the same spot, under scale and rotation too.
  parent.Rect()->SetLocalScale({2, 2, 1});
  parent.Rect()->SetLocalEulerAngles({0, 0, 90});
  // The local position has to undo the parent's scale of 2 and its turn of 90 degrees, hence the
  // tolerance for rounding.
  rect.SetPosition({123, 45, 0});
  EXPECT_NEAR(rect.Position().x, 123, 1e-3);
  EXPECT_NEAR(rect.Position().y, 45, 1e-3);
}

TEST_F(LayoutTest, VerticalGroupHonoursPaddingSpacingAndPreferredHeights) {
  SceneObject& container = Container();
  auto& group = container.AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom, which leaves 400 - 10 - 20 = 370 for the children's
  // width.
  group.padding = {10, 20, 30, 40};
  group.spacing = 5;
  group.childForceExpandHeight = false;
  group.childForceExpandWidth = true;
  Element(container, "A", 10, 60);
  Element(container, "B", 10, 80);
  Frames(1);

  const SceneObject& a = *container.FindChild("A");
  const SceneObject& b = *container.FindChild("B");
  EXPECT_EQ(Place(a), (Rectangle{10, 30, 370, 60}));
  EXPECT_EQ(Place(b), (Rectangle{10, 30 + 60 + 5, 370, 80}));
  // The group's own sizes are its children's plus padding and spacing.
  EXPECT_EQ(group.PreferredSize(Axis::Vertical), 30 + 60 + 5 + 80 + 40);
  EXPECT_EQ(group.MinSize(Axis::Vertical), 30 + 10 + 5 + 10 + 40);
}

TEST_F(LayoutTest, VerticalGroupSharesSpaceByMinPreferredAndFlexible) {
  struct Case {
    const char* what;
    float containerHeight;
    float flexibleB;
    float heightA, heightB;
  };
  // A and B have minimums of 10 each and preferred heights of 60 and 80. At 300 the surplus of 160
  // goes to B alone; at 80 the blend is (80 - 20) / (140 - 20) = 0.5; at 5 it is clamped to 0 and
  // the children overflow the container.
  const Case cases[] = {
      {"room for preferred: surplus goes to the flexible child", 300, 1, 60, 300 - 60},
      {"no flexible child: both preferred, block at the top", 300, -1, 60, 80},
      {"too small: blend from min towards preferred", 10 + 10 + 60, -1, 10 + 50 * 0.5f, 10 + 70 * 0.5f},
      {"below min: children keep their min", 5, -1, 10, 10},
  };
  for (const Case& c : cases) {
    SetUp();
    SceneObject& container = Container();
    container.Rect()->SetSizeDelta({400, c.containerHeight});
    auto& group = container.AddComponent<VerticalLayoutGroup>();
    // Forced expansion would give A a flexible value of 1 as well, and the two would split the
    // surplus.
    group.childForceExpandHeight = false;
    Element(container, "A", 10, 60);
    Element(container, "B", 10, 80, c.flexibleB);
    Frames(1);
    EXPECT_FLOAT_EQ(container.FindChild("A")->Rect()->Height(), c.heightA) << c.what;
    EXPECT_FLOAT_EQ(container.FindChild("B")->Rect()->Height(), c.heightB) << c.what;
  }
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenTakeNoSpace) {
  SceneObject& container = Container();
  auto& group = container.AddComponent<HorizontalLayoutGroup>();
  group.childForceExpandWidth = false;
  group.spacing = 10;
  auto& a = Element(container, "A", 0, 0);
  auto& hidden = Element(container, "Hidden", 0, 0);
  auto& ignored = Element(container, "Ignored", 0, 0);
  auto& b = Element(container, "B", 0, 0);
  a.preferredWidth = 100;
  b.preferredWidth = 70;
  hidden.Object().SetActive(false);
  ignored.ignoreLayout = true;
  ignored.Object().Rect()->SetAnchoredPosition({7, 7});
  Frames(1);
  // Only A and one gap precede B. Hidden and Ignored each prefer a width of 50, so with their gaps
  // they would have pushed B to 230.
  EXPECT_EQ(Place(b.Object()).x, 110);
  // The group would have overwritten this position if it had placed the object.
  EXPECT_EQ(ignored.Object().Rect()->AnchoredPosition(), (Vector2{7, 7}));
}

TEST_F(LayoutTest, NestedGroupsUseTheirChildrensTextSizes) {
  // A content size fitter around a vertical group of two texts sizes to the texts plus padding.
  SceneObject& container = Container();
  SceneObject& column = AddUiChild(container, "Column");
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  group.padding = {4, 4, 2, 2};
  group.childForceExpandHeight = false;
  auto& fitter = column.AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (const char* words : {"abcd", "abcdefgh"}) {
    auto& text = AddUiChild(column, words).AddComponent<Text>();
    text.text = words;
    text.fontSize = 10;
  }
  Frames(1);
  // Default metrics: 5 per glyph at size 10, lines 12 high.
  EXPECT_FLOAT_EQ(column.Rect()->Width(), 8 * 5 + 8);
  EXPECT_FLOAT_EQ(column.Rect()->Height(), 12 + 12 + 4);
}

TEST_F(LayoutTest, GridPlacesCellsRowByRow) {
  SceneObject& container = Container();
  auto& grid = container.AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  grid.padding = {5, 0, 5, 0};
  for (int i = 0; i < 5; ++i) AddUiChild(container, "Cell" + std::to_string(i));
  Frames(1);
  // 400 wide fits 3 columns of 100 with spacing 10.
  EXPECT_EQ(Place(*container.FindChild("Cell2")), (Rectangle{5 + 220, 5, 100, 50}));
  // Cell3 opens the second row: one cell height of 50 and a gap of 5 below the top padding.
  EXPECT_EQ(Place(*container.FindChild("Cell3")), (Rectangle{5, 5 + 55, 100, 50}));
}

TEST_F(LayoutTest, CanvasScalerBlendsWidthAndHeightFit) {
  Screen::SetSize(1440, 2560);
  SceneObject& canvas = MakeCanvas();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  // Screen and reference have the same shape, so width and height both give 4/3.
  scaler.matchWidthOrHeight = 0;
  Frames(1);
  EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->ScaleFactor(), 1440.0f / 1080.0f);
  EXPECT_NEAR(canvas.Rect()->Width(), 1080, 1e-3);

  // A 2:1 screen against a 1:1 reference, matched half way: scale is the geometric mean.
  Screen::SetSize(2000, 1000);
  scaler.referenceResolution = {1000, 1000};
  scaler.matchWidthOrHeight = 0.5f;
  Frames(1);
  EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(canvas.Rect()->Width(), 2000 / std::sqrt(2.0f), 1e-2);
  // World space stays in screen pixels.
  EXPECT_NEAR(canvas.Rect()->WorldRect().width, 2000, 1e-2);

  // Expanding shows the whole portrait reference in a landscape screen, and is wider than it.
  Screen::SetSize(1280, 720);
  scaler.referenceResolution = {720, 1280};
  // The smaller of 1280 / 720 and 720 / 1280 is used, so the reference height fits exactly and the
  // width becomes 1280 / 0.5625, about 2276. The match value of 0.5 set above plays no part in the
  // result.
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  Frames(1);
  EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), 720.0f / 1280.0f, 1e-5);
  EXPECT_NEAR(canvas.Rect()->Height(), 1280, 1e-2);
  EXPECT_GT(canvas.Rect()->Width(), 720);
}

// The routine finishes after the call that starts it has returned, so both pointers must stay
// valid until the frame ends.
Routine ReadAtEndOfFrame(const RectTransform* rect, float* width) {
  co_await EndOfFrame();
  *width = rect->Width();
}

TEST_F(LayoutTest, EndOfFrameWaitReadsSizesAfterTheLayoutPass) {
  SceneObject& container = Container();
  auto& group = container.AddComponent<HorizontalLayoutGroup>();
  group.childForceExpandWidth = false;
  auto& element = Element(container, "A", 0, 0);
  element.preferredWidth = 10;
  // Settles the width at 10 first, so that 123 can only come from the layout pass of the next
  // frame.
  Frames(1);
  ASSERT_EQ(element.Object().Rect()->Width(), 10);

  element.preferredWidth = 123;
  float seen = 0;
  Engine::Instance().StartRoutine(ReadAtEndOfFrame(element.Object().Rect(), &seen));
  Frames(1);
  EXPECT_EQ(seen, 123);
}

}  // namespace
}  // namespace engine
