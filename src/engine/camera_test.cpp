/*
 * Checks the camera conversions with round numbers, including the override rectangle and the
 * render target, and that a key press lasts a single frame.
 */
#include "engine/camera.h"

#include "engine/input.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class CameraTest : public UiTest {};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
  Camera& camera = ActiveScene().CreateObject("Main Camera").AddComponent<Camera>();
  camera.orthographicSize = 250;  // a 1000 x 500 screen shows 1000 x 500 world units
  camera.position = {0, 0, -10};
  EXPECT_EQ(camera.WorldToViewportPoint({0, 0, 0}), Vector3(0.5f, 0.5f, 10));
  EXPECT_EQ(camera.WorldToViewportPoint({500, 250, 0}), Vector3(1, 1, 10));
  EXPECT_EQ(camera.WorldToScreenPoint({-500, -250, 0}), Vector3(0, 0, 10));
  // Depth 0 lies at the camera itself, hence z -10.
  EXPECT_EQ(camera.ScreenToWorldPoint({1000, 500, 0}), Vector3(500, 250, -10));

  camera.pixelRectOverride = Rectangle{100, 0, 500, 250};
  // The camera's centre lands in the middle of the rectangle: 100 + 500 / 2 and 250 / 2. The depth
  // is 10 - (-10) = 20.
  EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 10}), Vector3(350, 125, 20));
  camera.targetTexture = std::make_shared<Texture>(Texture{"target", 64, 32, {}});
  // The override is still set here, so this also shows that the texture takes precedence.
  EXPECT_EQ(camera.PixelRect(), (Rectangle{0, 0, 64, 32}));

  EXPECT_EQ(Camera::FindOnObjectNamed("Main Camera"), &camera);
  EXPECT_EQ(Camera::FindOnObjectNamed("Other"), nullptr);
}

TEST_F(CameraTest, AKeyIsDownOnlyInTheFrameItWasPressed) {
  Input::KeyPressed(KeyCode::D);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  // Finishing the frame ends the down state, with no release sent.
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
}

}  // namespace
}  // namespace engine
