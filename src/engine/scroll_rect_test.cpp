/*
 * Drives a ScrollRect with simulated pointer events and checks where its content lands and what
 * speed it keeps. The fixture builds a view and a taller content afresh for each test. A test then
 * flings the content or sets a velocity, runs frames, and compares the content's world y with a
 * known value or the one read at release.
 */
#include "engine/scroll_rect.h"

#include "engine/event_system.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class ScrollRectTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& canvas = MakeCanvas();
    SceneObject& view = Panel(canvas, "View", {0, 0, 100, 100});
    WithImage(view);
    scroll = &view.AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // The content spans y -900 to 100 and the view 0 to 100, so clamped movement can raise the
    // content's y from -900 to 0 and no further.
    content = Panel(view, "Content", {0, -900, 100, 1000}).Rect();  // top edges aligned
    scroll->SetContent(content);
    Frames(1);
  }

  // A drag of dy spread over frames, released without a pause.
  void Fling(float dy, int frames = 5) {
    auto& events = EventSystem::Current();
    events.PointerDown({50, 50});
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      events.PointerMove({50, 50 + dy * static_cast<float>(i) / static_cast<float>(frames)});
      Frames(1);
    }
    // Releases where the last move ended, so the release adds no distance of its own.
    events.PointerUp({50, 50 + dy});
  }

  float ContentY() const { return content->WorldRect().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ADragMeasuresItsSpeedAndWithoutInertiaStopsAtRelease) {
  Fling(100);
  // Smoothed toward 20 units a frame (1200 a second), upwards.
  EXPECT_GT(scroll->Velocity().y, 600);
  EXPECT_LT(scroll->Velocity().y, 1200);
  const float released = ContentY();
  Frames(10);
  EXPECT_FLOAT_EQ(ContentY(), released);
  EXPECT_EQ(scroll->Velocity(), Vector2{});
}

TEST_F(ScrollRectTest, WithInertiaTheContentGlidesAndSlowsUntilItStops) {
  scroll->inertia = true;
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  Fling(100);
  const float speed = scroll->Velocity().y;
  const float released = ContentY();
  Frames(60);
  // One second later the speed is decelerationRate of what it was.
  EXPECT_NEAR(scroll->Velocity().y, speed * scroll->decelerationRate, 1.0f);
  EXPECT_GT(ContentY(), released + 100);
  // Decay alone would leave a tiny speed after these ten seconds, so the exact zero below needs
  // the glide to end itself.
  Frames(600);
  EXPECT_EQ(scroll->Velocity(), Vector2{});
  const float stopped = ContentY();
  Frames(5);
  EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRectTest, StopMovementAndTheContentsEndsEndAGlide) {
  scroll->inertia = true;
  Fling(100);
  scroll->StopMovement();
  const float stopped = ContentY();
  Frames(5);
  EXPECT_FLOAT_EQ(ContentY(), stopped);

  // Clamped: the glide stops at the content's end instead of pressing on.
  scroll->SetVelocity({0, 5000});
  // Even while slowing, half a second from this speed covers more than the roughly 800 units left
  // before y reaches 0.
  Frames(30);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_EQ(scroll->Velocity(), Vector2{});
}

TEST_F(ScrollRectTest, UnrestrictedMovementPassesTheEndsAndRaisesEachMove) {
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  int changes = 0;
  const Subscription counting = scroll->onValueChanged.Subscribe([&changes](Vector2) { ++changes; });
  Fling(-200);
  // The start at -900 less the 200 dragged; clamped, the content would have stayed at -900.
  EXPECT_FLOAT_EQ(ContentY(), -1100);
  EXPECT_EQ(changes, 5);
}

}  // namespace
}  // namespace engine
