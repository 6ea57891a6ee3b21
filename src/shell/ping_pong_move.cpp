/*
 * Places the object between a and b from the current time alone, so movers with equal speed run in
 * step; both points are read anew each frame.
 */
#include "shell/ping_pong_move.h"

#include <algorithm>
#include <cmath>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"

void PingPongMove::Start() {
  if (const auto* rect = Object().Rect()) lastPos = rect->Position();
}

void PingPongMove::Update() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect || !a || !b) return;
  const double travelled = engine::Time::Now() * speed;
  // A triangle wave with period 2: travelled 0.5 gives 0.5, 1 gives 1 (at b), and 1.5 gives 0.5 on
  // the way back.
  const float p = std::clamp(static_cast<float>(1.0 - std::abs(std::fmod(travelled, 2.0) - 1.0)), 0.0f, 1.0f);
  const engine::Vector3 from = a->Position();
  const engine::Vector3 position = from + (b->Position() - from) * p;
  rect->SetPosition(position);
  if (!faceMovementDirection) return;
  engine::Vector3 euler = rect->LocalEulerAngles();
  euler.y = lastPos.x > position.x ? 180.0f : 0.0f;
  rect->SetLocalEulerAngles(euler);
  lastPos = position;
}
