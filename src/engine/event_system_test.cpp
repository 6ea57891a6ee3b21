/*
 * Drives the shared EventSystem with pointer positions and checks who reacts: buttons, canvas
 * groups, masks, a scroll view, a slider and toggles. Each test builds a small canvas of panels,
 * sends down, move and up calls to EventSystem::Current(), then reads the counters, logs or
 * component state that the handlers changed. Rectangles are x, y, width and height in screen
 * pixels, with y growing upwards, so the expected hits can be worked out from the numbers in each
 * test.
 */
#include "engine/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scroll_rect.h"
#include "engine/slider.h"
#include "engine/toggle.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

// Holds the button subscriptions for the length of a test, since a subscription ends with its
// owner.
class EventSystemTest : public UiTest {
protected:
  // The handler keeps the raw clicks pointer, so the counter must still exist whenever the button
  // is clicked.
  Button& MakeButton(SceneObject& parent, const std::string& name, Rectangle place, int* clicks) {
    SceneObject& object = Panel(parent, name, place);
    WithImage(object);
    auto& button = object.AddComponent<Button>();
    // Dropping the returned Subscription here would end it at once and leave the counter at 0.
    subscriptions_.push_back(button.onClick.Subscribe([clicks] { ++*clicks; }));
    return button;
  }
  // Down and up at one point with no move between them, so no drag can begin and cancel the click.
  static void Click(Vector2 at) {
    EventSystem::Current().PointerDown(at);
    EventSystem::Current().PointerUp(at);
  }
  std::vector<Subscription> subscriptions_;
};

// Back covers 0 to 200 and Front 100 to 300 on both axes. So (150, 150) lies in both, (50, 50) in
// Back alone and (350, 350) in neither.
TEST_F(EventSystemTest, ClickGoesToTheTopmostObjectOnly) {
  SceneObject& canvas = MakeCanvas();
  int back = 0, front = 0;
  MakeButton(canvas, "Back", {0, 0, 200, 200}, &back);
  MakeButton(canvas, "Front", {100, 100, 200, 200}, &front);  // later sibling: on top
  Click({150, 150});
  Click({50, 50});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);
  Click({350, 350});
  EXPECT_EQ(front + back, 2);
}

TEST_F(EventSystemTest, NothingBehindAnInputBlockingGroupGetsTheClick) {
  SceneObject& canvas = MakeCanvas();
  int behind = 0, onPanel = 0;
  MakeButton(canvas, "Behind", {0, 0, 200, 200}, &behind);
  // Added after Behind and larger than it, so the panel's image covers the whole button.
  SceneObject& panel = Panel(canvas, "Blocker", {0, 0, 400, 400});
  WithImage(panel);
  auto& group = panel.AddComponent<CanvasGroup>();
  // Sits at 300 to 350, away from the (50, 50) clicks of the table below, so those never reach it.
  Button& panelButton = MakeButton(panel, "PanelButton", {300, 300, 50, 50}, &onPanel);

  struct Case {
    const char* what;
    bool interactable, blocks;
    int behindClicks;
  };
  // Only blocksRaycasts decides whether the click passes; interactable makes no difference to what
  // lies behind.
  const Case cases[] = {
      {"blocking, interactable", true, true, 0},
      {"blocking, not interactable", false, true, 0},
      {"not blocking: clicks pass through", true, false, 1},
  };
  for (const Case& c : cases) {
    // The cases share one scene, so the count starts again for each.
    behind = 0;
    group.interactable = c.interactable;
    group.blocksRaycasts = c.blocks;
    Click({50, 50});
    EXPECT_EQ(behind, c.behindClicks) << c.what;
  }
  // A button inside a non-interactable group takes the hit but does not act.
  group.interactable = false;
  // The last case left this false, which would let the click fall through the group instead of
  // being swallowed by it.
  group.blocksRaycasts = true;
  Click({310, 310});
  EXPECT_EQ(onPanel, 0);
  EXPECT_FALSE(panelButton.IsInteractable());
  group.interactable = true;
  Click({310, 310});
  EXPECT_EQ(onPanel, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTopWhateverItsCreationOrder) {
  // The higher canvas is made first, so creation order alone would put Bottom in front; only the
  // sorting order explains the result.
  SceneObject& top = MakeCanvas("Top", 10);
  SceneObject& bottom = MakeCanvas("Bottom", 0);
  int topClicks = 0, bottomClicks = 0;
  MakeButton(top, "A", {0, 0, 100, 100}, &topClicks);
  MakeButton(bottom, "B", {0, 0, 100, 100}, &bottomClicks);
  Click({50, 50});
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(bottomClicks, 0);
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedButtonIsNoClick) {
  SceneObject& canvas = MakeCanvas();
  int clicks = 0;
  MakeButton(canvas, "Button", {0, 0, 100, 100}, &clicks);
  EventSystem::Current().PointerDown({50, 50});
  // Far outside the 0 to 100 button, so the release finds another target than the press did.
  EventSystem::Current().PointerUp({500, 400});
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, MaskClipsHitsOutsideItsRectangle) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& viewport = Panel(canvas, "Viewport", {0, 0, 100, 100});
  auto& mask = viewport.AddComponent<Mask>();
  int clicks = 0;
  // Three times the size of its viewport: (200, 200) is inside the button but outside the mask,
  // while (50, 50) is inside both.
  MakeButton(viewport, "Overflowing", {0, 0, 300, 300}, &clicks);
  Click({200, 200});
  EXPECT_EQ(clicks, 0);
  Click({50, 50});
  EXPECT_EQ(clicks, 1);
  // Switched off, the mask clips nothing until it is switched on again.
  mask.SetEnabled(false);
  Click({200, 200});
  EXPECT_EQ(clicks, 2);
  mask.SetEnabled(true);
  Click({200, 200});
  EXPECT_EQ(clicks, 2);
}

// Records every move it is sent, in its parent's own space.
class MoveRecorder : public Component, public IPointerMoveHandler {
public:
  // Goes through the parent's inverse transform, so the stored point shows whether data.position
  // really arrives in world space.
  void OnPointerMove(PointerEventData& data) override {
    seen.push_back(Object().Rect()->ParentRect()->InverseTransformPoint(data.position));
  }
  std::vector<Vector2> seen;
};

TEST_F(EventSystemTest, MovesReachTheObjectUnderThePointerInWorldSpace) {
  SceneObject& canvas = MakeCanvas();
  // The double scale and quarter turn make world and local space differ, so a position sent in the
  // wrong space would fail the checks below.
  SceneObject& stage = Panel(canvas, "Stage", {100, 100, 200, 200});
  stage.Rect()->SetLocalScale({2, 2, 1});
  stage.Rect()->SetLocalEulerAngles({0, 0, 90});
  SceneObject& wheel = AddUiChild(stage, "Wheel");
  WithImage(wheel);
  wheel.Rect()->SetSizeDelta({100, 100});
  SceneObject& label = AddUiChild(wheel, "Label");  // no handler of its own: the wheel takes it
  WithImage(label);
  auto& recorder = wheel.AddComponent<MoveRecorder>();
  Frames(1);
  const Vector3 centre = wheel.Rect()->Position();
  EventSystem::Current().PointerMove({centre.x, centre.y + 20});
  EventSystem::Current().PointerMove({centre.x + 500, centre.y + 500});  // off the wheel: not sent
  // Stops the test here on a wrong count, since seen[0] must not be read from an empty vector.
  ASSERT_EQ(recorder.seen.size(), 1u);
  const Vector2 local = recorder.seen[0];
  // The centre takes the same conversion as the recorded point, so the stage's own offset cancels
  // out and only the 20 pixel step is compared.
  const Vector2 wheelLocal = stage.Rect()->InverseTransformPoint({centre.x, centre.y});
  // Undoing the quarter turn and the double scale: 20 pixels up the screen is 10 along the stage's x.
  EXPECT_NEAR(local.x - wheelLocal.x, 10.0f, 1e-3f);
  EXPECT_NEAR(local.y - wheelLocal.y, 0.0f, 1e-3f);
}

TEST_F(EventSystemTest, DragScrollsContentWithinItsBoundsAndCancelsTheClick) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& view = Panel(canvas, "View", {0, 0, 100, 100});
  WithImage(view);
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  // The content is 400 high in a view of 100, which leaves 300 pixels of travel. Its top is at
  // -300 + 400 = 100, the top of the view, hence the normalized position of 1.
  SceneObject& content = Panel(view, "Content", {0, -300, 100, 400});  // top edges aligned
  scroll.SetContent(content.Rect());
  int clicks = 0;
  // Spans -300 + 350 = 50 to 100 on the screen, so the first press at y 90 lands on the row and
  // would click it if no drag began.
  MakeButton(content, "Row", {0, 350, 100, 50}, &clicks);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);

  auto& events = EventSystem::Current();
  events.PointerDown({50, 90});
  // A step of 50 passes the default threshold of 10, so this one move both begins the drag and
  // scrolls by the full distance.
  events.PointerMove({50, 140});  // drag up by 50: content moves up
  EXPECT_TRUE(scroll.IsDragging());
  events.PointerUp({50, 140});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content.Rect()->WorldRect().y, -250);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 250.0f / 300.0f, 1e-5);

  events.PointerDown({50, 50});
  events.PointerMove({50, 1000});  // far past the end: stops at the bottom of the content
  events.PointerUp({50, 1000});
  EXPECT_FLOAT_EQ(content.Rect()->WorldRect().y, 0);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointer) {
  struct Hover : Component, IPointerEnterHandler, IPointerExitHandler {
    std::vector<std::string>* log;
    explicit Hover(std::vector<std::string>* l) : log(l) {}
    void OnPointerEnter(PointerEventData&) override { log->push_back("enter " + Object().Name()); }
    void OnPointerExit(PointerEventData&) override { log->push_back("exit " + Object().Name()); }
  };
  std::vector<std::string> log;
  SceneObject& canvas = MakeCanvas();
  SceneObject& a = Panel(canvas, "A", {0, 0, 100, 100});
  WithImage(a);
  a.AddComponent<Hover>(&log);
  EventSystem::Current().PointerMove({50, 50});
  // Still inside A, so it must not log a second enter.
  EventSystem::Current().PointerMove({60, 60});
  EventSystem::Current().PointerMove({500, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A"}));
}

TEST_F(EventSystemTest, SliderAndToggleFollowThePointer) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& track = Panel(canvas, "Slider", {100, 0, 200, 20});
  auto& slider = track.AddComponent<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  float reported = -1;
  // reported starts at -1, outside the slider's range, so a handler that never ran would show.
  auto sub = slider.onValueChanged.Subscribe([&](float v) { reported = v; });
  EventSystem::Current().PointerDown({150, 10});
  EventSystem::Current().PointerMove({252, 10});
  EventSystem::Current().PointerUp({252, 10});
  // The track runs from x 100 to 300 for values 0 to 10. At x 252 that is 152 / 200 * 10 = 7.6,
  // which whole numbers round to 8.
  EXPECT_EQ(slider.Value(), 8);
  EXPECT_EQ(reported, 8);

  SceneObject& box = Panel(canvas, "Toggle", {0, 100, 50, 50});
  auto& toggle = box.AddComponent<Toggle>();
  auto& mark = AddUiChild(box, "Check").AddComponent<Image>();
  toggle.SetCheckmark(&mark);
  EXPECT_FALSE(mark.Enabled());
  Click({25, 125});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(mark.Enabled());
}

TEST_F(EventSystemTest, ACopiedTemplateWorksOnItsOwnParts) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& box = Panel(canvas, "Toggle", {0, 0, 50, 50});
  auto& toggle = box.AddComponent<Toggle>();
  auto& mark = AddUiChild(box, "Check").AddComponent<Image>();
  toggle.SetCheckmark(&mark);

  SceneObject& copy = Instantiate(box, &canvas);
  // Moved to x 200 to 250, clear of the original at 0 to 50, so the click at (225, 25) can only
  // hit the copy.
  copy.Rect()->SetAnchoredPosition({200, 0});
  auto* copiedToggle = copy.GetComponent<Toggle>();
  ASSERT_NE(copiedToggle, nullptr);
  // The reference must follow the copied child. If it still named the original's mark, a click on
  // the copy would switch the wrong image.
  EXPECT_EQ(copiedToggle->Checkmark(), copy.FindChild("Check")->GetComponent<Image>());
  Click({225, 25});
  EXPECT_TRUE(copiedToggle->IsOn());
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(mark.Enabled());
}

}  // namespace
}  // namespace engine
