/*
 * Turns the rectangle by rotateSpeed scaled with frame time: at -250, a 0.02 s frame adds -5
 * degrees.
 */
#include "shell/loading_spinner.h"

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"

void LoadingSpinner::Start() { rectComponent = Object().Rect(); }

void LoadingSpinner::Update() {
  if (!rectComponent) return;
  engine::Vector3 euler = rectComponent->LocalEulerAngles();
  euler.z += rotateSpeed * engine::Time::DeltaTime();
  rectComponent->SetLocalEulerAngles(euler);
}
