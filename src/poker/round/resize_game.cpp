/*
 * Steps the main camera's orthographicSize by one at a time and measures the game area again after
 * each step, because a larger size makes the area smaller on screen. Start fits the width only;
 * Resize fits the height and also moves the camera.
 */
#include "poker/round/resize_game.h"

#include "engine/log.h"
#include "engine/screen.h"
#include "poker/round/capture_screenshot.h"
#include "poker/round/game_camera.h"

namespace {
float MastheadHeightOrNone() { return ResizeGame::MastheadHeight ? ResizeGame::MastheadHeight() : 0; }
}  // namespace

void ResizeGame::Start() { ResizeStandalone(); }

CaptureScreenshot* ResizeGame::ScreenRect() { return CaptureScreenshot::_instance(); }

engine::Rectangle ResizeGame::GetGameRect() {
  const CaptureScreenshot* capture = ScreenRect();
  return capture ? capture->GetScreenDimensionsOfRect(true) : engine::Rectangle{};
}

void ResizeGame::ResizeStandalone() {
  GameCamera* cam = GameCamera::Main();
  if (!cam) {
    engine::Log::Error("Cam null");
    return;
  }
  const float width = static_cast<float>(engine::Screen::Width());
  for (int step = 0; step < MaxSteps && GetGameRect().width > width; ++step) cam->orthographicSize += 1;
}

void ResizeGame::Resize() {
  GameCamera* cam = GameCamera::Main();
  if (!cam) {
    engine::Log::Error("Cam null");
    return;
  }
  const float height = static_cast<float>(engine::Screen::Height());
  const float available = height - MastheadHeightOrNone();
  for (int step = 0; step < MaxSteps && GetGameRect().height > available; ++step)
    cam->orthographicSize += 1;
  for (int step = 0; step < MaxSteps && GetGameRect().height < available && cam->orthographicSize > 1;
       ++step)
    cam->orthographicSize -= 1;
  // On a 1280 high screen with a 100 high masthead, available is 1180 and y is 50, which raises
  // the camera and so lowers the area by half the masthead.
  cam->position = {0, (height - available) / 2, -10};
}
