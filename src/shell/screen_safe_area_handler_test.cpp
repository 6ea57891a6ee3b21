/*
 * Runs the handler on a panel under a test canvas and reads back the anchors after a frame. The
 * tests change the screen's safe area between frames and also switch off single edges.
 */
#include "shell/screen_safe_area_handler.h"

#include "engine/ui_test_fixture.h"

namespace {

using engine::Rectangle;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;

class ScreenSafeAreaHandlerTest : public engine::UiTest {
protected:
  ScreenSafeAreaHandler& Handler(bool ignoreTop = false, bool ignoreBottom = false) {
    engine::SceneObject& canvasObject = MakeCanvas();
    engine::SceneObject& panel = Panel(canvasObject, "Safe", {10, 10, 50, 50});
    // Anchors that the safe areas in these tests do not produce, so an edge left alone can be told
    // from one that was set.
    panel.Rect()->SetAnchors({0.2f, 0.3f}, {0.7f, 0.8f});
    auto& handler = panel.AddComponent<ScreenSafeAreaHandler>();
    handler.canvas = canvasObject.GetComponent<engine::Canvas>();
    handler.ignoreTop = ignoreTop;
    handler.ignoreBottom = ignoreBottom;
    return handler;
  }
  static void ExpectAnchors(const ScreenSafeAreaHandler& handler, Vector2 min, Vector2 max) {
    const engine::RectTransform& rect = *handler.Object().Rect();
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, min.x);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, min.y);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, max.x);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, max.y);
  }
};

TEST_F(ScreenSafeAreaHandlerTest, ThePanelFillsTheSafeAreaAndFollowsItsChanges) {
  Screen::SetSize(2400, 1000);
  Screen::SetSafeArea({100, 0, 2300, 1000});
  const auto& handler = Handler();
  Frames(1);
  // The area starts at 100 and is 2300 wide, so it ends at 2400, the right edge of the screen.
  ExpectAnchors(handler, {100.0f / 2400, 0}, {1, 1});
  EXPECT_FLOAT_EQ(handler.Object().Rect()->SizeDelta().x, 0);

  Screen::SetSafeArea({0, 50, 2400, 900});
  Frames(1);
  // The area covers 50 to 950 of 1000 pixels in height.
  ExpectAnchors(handler, {0, 0.05f}, {1, 0.95f});
}

TEST_F(ScreenSafeAreaHandlerTest, IgnoredTopKeepsTheLowerEdgeAndIgnoredBottomTheUpper) {
  Screen::SetSize(1000, 1000);
  Screen::SetSafeArea({0, 100, 1000, 800});
  const auto& keepsLower = Handler(true, false);
  const auto& keepsUpper = Handler(false, true);
  Frames(1);
  // The lower 0.3 is the scene's anchor; the upper 0.9 is (100 + 800) / 1000.
  ExpectAnchors(keepsLower, {0, 0.3f}, {1, 0.9f});
  // The other way round: 0.1 comes from the safe area and 0.8 from the scene.
  ExpectAnchors(keepsUpper, {0, 0.1f}, {1, 0.8f});
}

}  // namespace
