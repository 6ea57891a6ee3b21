#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/rect_transform.h"

class GameCamera;

// Measures the game area's rectangle on screen through the main camera.
class CaptureScreenshot : public engine::Component {
public:
  engine::RectTransform* currentRect = nullptr;
  GameCamera* cam = nullptr;
  // Kept for the scene; nothing reads them yet, the pixel capture is the desktop backend's.
  engine::RawImage* rawImage = nullptr;
  std::string capturedBase64String;

  static CaptureScreenshot* _instance() { return instance_; }
  // Publishes itself, finds its rectangle and the main camera.
  void Awake() override;
  void OnDestroy() override;

  // (left, bottom, width, height) in screen pixels. Unless negatives are allowed, the left and
  // bottom are at least 0 and the right at most the screen width; the top is not clamped.
  engine::Rectangle GetScreenDimensionsOfRect(bool allowNegativeCoordinates) const;

private:
  static inline CaptureScreenshot* instance_ = nullptr;
};
