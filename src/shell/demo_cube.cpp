/*
 * Moves its object up and down between -2 and 2 and spins it. The height follows from the clock
 * alone, while the turn adds up frame by frame, scaled by the frame time so that speed does not
 * depend on frame rate.
 */
#include "shell/demo_cube.h"

#include <cmath>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"

void DemoCube::Update() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect) return;
  const float height = 2.0f * static_cast<float>(std::sin(engine::Time::Now()));
  rect->SetPosition({0.0f, height, 0.0f});
  const float turn = 90.0f * engine::Time::DeltaTime();
  const engine::Vector3 angles = rect->LocalEulerAngles();
  rect->SetLocalEulerAngles({angles.x + turn, angles.y + turn, angles.z + turn});
}
