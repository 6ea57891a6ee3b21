/*
 * Runs a yoyo tween between the height read in Awake and that height plus distance: from 10 with a
 * distance of 50, it goes to 60 and back.
 */
#include "shell/bouncy_graphic.h"

#include <utility>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"

void BouncyGraphic::Awake() {
  if (const auto* rect = Object().Rect()) startingPosition = rect->LocalPosition().y;
}

void BouncyGraphic::OnEnable() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect) return;
  engine::Sequence bounce = engine::Tweens::NewSequence();
  bounce.Append(engine::Tweens::LocalMoveY(*rect, startingPosition + distance, period));
  bounce.SetLoops(loops, engine::LoopType::Yoyo);
  bounce.OnKill([this] { tween = engine::Tween(); });
  tween = bounce;
}

void BouncyGraphic::OnDisable() {
  // The member is emptied before Kill, since the OnKill callback assigns to that same member while
  // the kill is running.
  if (tween.IsActive()) std::exchange(tween, engine::Tween()).Kill();
  if (engine::RectTransform* rect = Object().Rect()) {
    engine::Vector3 position = rect->LocalPosition();
    position.y = startingPosition;
    rect->SetLocalPosition(position);
  }
}

void BouncyGraphic::OnDestroy() {
  if (tween.IsActive()) std::exchange(tween, engine::Tween()).Kill();
}
