#pragma once

#include "engine/component.h"

namespace engine {
class RectTransform;
}

// Pads and shifts its own rectangle, and swaps the phone layout for the tablet one, when a
// screen that is not widescreen starts. It does not follow later rotations.
class TabletLayoutAdjust : public engine::Component {
public:
  // Pixels; 0 leaves that edge or axis alone.
  int topPadding = 0;
  int bottomPadding = 0;
  int yAdjust = 0;
  int xAdjust = 0;
  engine::SceneObject* customPhoneLayout = nullptr;
  // Optional; without it the phone layout stays.
  engine::SceneObject* customTabletLayout = nullptr;

  void Start() override;

  // Offsets are relative to the anchors; the moves set depth to 0.
  static void SetTop(engine::RectTransform& rect, float value);
  static void SetBottom(engine::RectTransform& rect, float value);
  static void SetY(engine::RectTransform& rect, float value);
  static void SetX(engine::RectTransform& rect, float value);
  static void SetLeft(engine::RectTransform& rect, float value);
  static void SetRight(engine::RectTransform& rect, float value);
};
