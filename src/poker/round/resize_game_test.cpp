/*
 * Tests the screen measurement and the width fit on a 720 by 1280 screen, with a 1000 wide area
 * that starts too wide for it.
 */
#include "poker/round/resize_game.h"

#include <gtest/gtest.h>

#include "poker/round/capture_screenshot.h"
#include "poker/round/game_camera.h"
#include "poker/round/panel_test_fixture.h"

namespace {

class ResizeGameTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    engine::Screen::SetSize(720, 1280);
    camera = &engine::CreateObject("Camera").AddComponent<GameCamera>();
    // Half the screen height, so one world unit measures as one pixel at the start.
    camera->orthographicSize = 640;
    camera->position = {360, 640, -10};
    // A game area 1000 wide and 1000 tall, centred on the screen.
    engine::SceneObject& area = engine::CreateObject("Area");
    area.AddComponent<engine::RectTransform>();
    area.Rect()->SetAnchors({0, 0}, {0, 0});
    area.Rect()->SetPivot({0.5f, 0.5f});
    area.Rect()->SetAnchoredPosition({360, 640});
    area.Rect()->SetSizeDelta({1000, 1000});
    capture = &area.AddComponent<CaptureScreenshot>();
  }
  GameCamera* camera = nullptr;
  CaptureScreenshot* capture = nullptr;
};

TEST_F(ResizeGameTest, TheMeasuredAreaIsClampedToTheScreenUnlessNegativesAreAllowed) {
  const engine::Rectangle raw = capture->GetScreenDimensionsOfRect(true);
  // The area is centred on 360, so its left edge is 360 - 500 = -140; clamping cuts both sides,
  // leaving 0 to 720.
  EXPECT_FLOAT_EQ(raw.x, -140);
  EXPECT_FLOAT_EQ(raw.width, 1000);
  const engine::Rectangle clamped = capture->GetScreenDimensionsOfRect(false);
  EXPECT_FLOAT_EQ(clamped.x, 0);
  EXPECT_FLOAT_EQ(clamped.width, 720);
  EXPECT_FLOAT_EQ(clamped.y, 140);
  EXPECT_FLOAT_EQ(clamped.height, 1000) << "the top is not clamped";
}

TEST_F(ResizeGameTest, TheCameraWidensUntilTheAreaFitsTheScreenWidth) {
  ResizeGame resize;
  resize.ResizeStandalone();
  // The width on screen is 1000 * 640 / size: 888 still gives about 720.7 and 889 gives 719.9, so
  // both bounds hold only if the loop stops at the first size that fits.
  EXPECT_LE(ResizeGame::GetGameRect().width, 720.0f);
  EXPECT_GT(ResizeGame::GetGameRect().width, 719.0f);
}

TEST_F(ResizeGameTest, WithoutACameraOnlyALogLine) {
  engine::LogCapture log;
  // Main() does not find an inactive camera, so both calls return early.
  camera->Object().SetActive(false);
  ResizeGame resize;
  resize.ResizeStandalone();
  resize.Resize();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cam null"));
}

}  // namespace
