/*
 * Checks the start-time adjustment on screens of different shapes, with and without a tablet
 * layout. Build prepares the objects, a frame lets the component start, and the tests then read
 * offsets and active flags. Screen size must be set before Build, since the component looks at it
 * only when it starts.
 */
#include "shell/tablet_layout_adjust.h"

#include "engine/ui_test_fixture.h"

namespace {

using engine::Screen;
using engine::Vector2;

class TabletLayoutAdjustTest : public engine::UiTest {
protected:
  struct Layout {
    TabletLayoutAdjust* adjust;
    engine::SceneObject* phone;
    engine::SceneObject* tablet;
  };
  // A stretched rectangle with every adjustment set, and both layouts.
  Layout Build(bool withTabletLayout = true) {
    engine::SceneObject& canvas = MakeCanvas();
    engine::SceneObject& object = engine::AddUiChild(canvas, "Adjusted");
    // The object stays inactive while its fields are filled in, so the component starts with the
    // final values rather than with zeros.
    object.SetActive(false);
    engine::Stretch(object);
    engine::SceneObject& phone = engine::AddUiChild(canvas, "Phone");
    engine::SceneObject& tablet = engine::AddUiChild(canvas, "Tablet");
    // Starts hidden, so a later active flag can only come from the swap.
    tablet.SetActive(false);
    auto& adjust = object.AddComponent<TabletLayoutAdjust>();
    adjust.topPadding = 40;
    adjust.bottomPadding = 30;
    adjust.yAdjust = 10;
    adjust.xAdjust = 5;
    adjust.customPhoneLayout = &phone;
    // A null pointer here exercises the branch that skips the swap; the tablet object still exists
    // and is returned.
    adjust.customTabletLayout = withTabletLayout ? &tablet : nullptr;
    object.SetActive(true);
    return {&adjust, &phone, &tablet};
  }
  static const engine::RectTransform& RectOf(const Layout& layout) { return *layout.adjust->Object().Rect(); }
};

TEST_F(TabletLayoutAdjustTest, ANonWidescreenScreenPadsShiftsAndSwapsTheLayout) {
  // A 4:3 screen, which counts as not widescreen.
  Screen::SetSize(2048, 1536);
  const Layout layout = Build();
  Frames(1);
  const engine::RectTransform& rect = RectOf(layout);
  // Padding first (top -40, bottom 30), then the moves shift both edges by (5, 10).
  EXPECT_EQ(rect.OffsetMin(), (Vector2{5, 40}));
  // The top edge ends at -40 + 10 = -30, and the right edge, which has no padding, at 0 + 5 = 5.
  EXPECT_EQ(rect.OffsetMax(), (Vector2{5, -30}));
  EXPECT_FLOAT_EQ(rect.LocalPosition().z, 0.0f);
  EXPECT_FALSE(layout.phone->ActiveSelf());
  EXPECT_TRUE(layout.tablet->ActiveSelf());
}

TEST_F(TabletLayoutAdjustTest, AWidescreenScreenChangesNothing) {
  Screen::SetSize(1920, 1080);
  const Layout layout = Build();
  Frames(1);
  EXPECT_EQ(RectOf(layout).OffsetMin(), (Vector2{0, 0}));
  EXPECT_EQ(RectOf(layout).OffsetMax(), (Vector2{0, 0}));
  EXPECT_TRUE(layout.phone->ActiveSelf());
  EXPECT_FALSE(layout.tablet->ActiveSelf());
}

// The padding and moves do not depend on the swap, so the offsets still change while the phone
// layout remains active.
TEST_F(TabletLayoutAdjustTest, WithoutATabletLayoutThePhoneLayoutStays) {
  Screen::SetSize(2048, 1536);
  const Layout layout = Build(false);
  Frames(1);
  EXPECT_TRUE(layout.phone->ActiveSelf());
  EXPECT_EQ(RectOf(layout).OffsetMin(), (Vector2{5, 40}));
}

TEST_F(TabletLayoutAdjustTest, LaterRotationsAreNotFollowed) {
  Screen::SetSize(1920, 1080);
  const Layout layout = Build();
  Frames(1);
  // The portrait size arrives after the start, so neither the padding nor the swap is applied.
  Screen::SetSize(1536, 2048);
  Frames(2);
  EXPECT_EQ(RectOf(layout).OffsetMin(), (Vector2{0, 0}));
  EXPECT_TRUE(layout.phone->ActiveSelf());
}

TEST_F(TabletLayoutAdjustTest, LeftAndRightSetTheirEdgeOffsets) {
  engine::SceneObject& object = engine::AddUiChild(MakeCanvas(), "Edges");
  engine::RectTransform& rect = *object.Rect();
  // Stretching brings both offsets to 0, so the untouched components can be expected to be 0
  // below.
  engine::Stretch(rect);
  TabletLayoutAdjust::SetLeft(rect, 12);
  TabletLayoutAdjust::SetRight(rect, 7);
  EXPECT_EQ(rect.OffsetMin(), (Vector2{12, 0}));
  EXPECT_EQ(rect.OffsetMax(), (Vector2{-7, 0}));
}

}  // namespace
