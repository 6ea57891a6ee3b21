/*
 * Drives the moving parts of a heads-up display: amounts that count, texts that float up and
 * elements that track a scene object. Amounts and floating texts leave their timing to tweens,
 * while the follower works out its place anew in LateUpdate. A floating text is first moved clear
 * of the labels in _labels and then stays in that set until its sequence completes. A follower
 * needs its target set before Start, which otherwise destroys the follower's object.
 */
#include "shell/kx_hud.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tweens.h"

namespace Morrowick {

KxHudResourceDisplay* KxHud::GetHudDisplayForResourceName(const std::string& name) const {
  for (KxHudResourceDisplay* display : ResourceDisplays)
    if (display && display->ResourceName == name) return display;
  return nullptr;
}

// The count tween calls this for its steps; being virtual, it lets a subclass take the amount
// without writing a label.
void KxHudResourceDisplay::tweenedAmount(std::int64_t amount) {
  Amount = amount;
  if (AmountLabel) AmountLabel->text = std::to_string(amount);
}

void KxHudResourceDisplay::SetDisplayAmount(std::int64_t amount) {
  // The earlier count is stopped first, or both would write Amount in turn. A call made midway
  // goes on from the amount reached.
  count_.Kill();
  count_ = engine::Tweens::To([this] { return tweenedAmount(); }, [this](std::int64_t v) { tweenedAmount(v); },
                              amount, 0.5f);
  count_.SetTarget(this);
}

// ---- floating texts

void KxFlyOffTextManager::SpawnText(const std::string& text, engine::Vector3 worldPosition, float lifetime,
                                    engine::Color color) {
  if (!FlyOffTextTemplate) return;
  engine::SceneObject* camera = engine::Engine::Instance().Scenes().FindObject("Main Camera");
  engine::SceneObject& parent = camera ? *camera : Object();
  engine::SceneObject& copy = FlyOffTextTemplate->Instantiate(parent);
  engine::RectTransform* copyRect = copy.Rect();
  if (copyRect) {
    copyRect->SetPosition(worldPosition);
    copyRect->SetLocalScale({1, 1, 1});
  }
  engine::Text* label = copy.GetComponentInChildren<engine::Text>(true);
  // Without a label there is nothing to show; the copy stays as it is.
  if (!label || !copyRect) return;
  engine::RectTransform& labelRect = *label->Object().Rect();
  // The template's own scale is where the growth ends. It is kept in a member because
  // GetWorldBounds measures the shown labels with it.
  _localScale = labelRect.LocalScale();
  labelRect.SetLocalScale({0.1f, 0.75f, 1});
  engine::Color start = color;
  start.a = 0;
  label->color = start;

  // With _fadeInPoint at 0.333 and a lifetime of 1, the label grows for 0.333 and rises for 0.667.
  const float growTime = _fadeInPoint * lifetime;
  const float riseTime = (1 - _fadeInPoint) * lifetime;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Insert(0, engine::Tweens::Scale(labelRect, _localScale, growTime).SetEase(engine::Ease::OutBack));
  sequence.Insert(0, engine::Tweens::Fade(*label, color.a, growTime).SetEase(engine::Ease::InQuad));
  sequence.Insert(growTime, engine::Tweens::LocalMove(labelRect, {0, _height, 0}, riseTime).SetEase(engine::Ease::Linear));
  sequence.Insert(growTime, engine::Tweens::Fade(*label, 0, riseTime).SetEase(engine::Ease::InQuad));
  // The copy may be destroyed before the sequence ends, so the callback goes through a weak
  // handle. It uses the label pointer only as a key to erase.
  engine::Weak<engine::SceneObject> copyHandle = copy.Handle();
  sequence.OnComplete([this, label, copyHandle] {
    _labels.erase(label);
    if (engine::SceneObject* live = copyHandle.Get()) live->Destroy();
  });
  sequence.SetTarget(this);

  label->text = text;
  // Placement moves the label's parent, so it does not disturb the tweens on the label's own
  // position and scale.
  CalculatePosition(*label);
  _labels.insert(label);
  sequence.Play();
}

// Measures a label at its full scale even while it is still growing, then restores the current
// scale. Headroom comes in the label's local units: if a local height of 40 covers 80 in the
// world, a headroom of 64 adds 128.
engine::Rectangle KxFlyOffTextManager::GetWorldBounds(engine::Text& label, float headroom) {
  engine::RectTransform& rect = *label.Object().Rect();
  const engine::Vector3 scale = rect.LocalScale();
  rect.SetLocalScale(_localScale);
  engine::Rectangle bounds = rect.WorldRect();
  const engine::Rectangle local = rect.Rect();
  const float worldPerLocal = local.height != 0 ? bounds.height / local.height : 1;
  bounds.height += headroom * worldPerLocal;
  rect.SetLocalScale(scale);
  return bounds;
}

bool KxFlyOffTextManager::Collides(engine::Text& label, engine::Vector2& displacement) {
  const engine::Rectangle mine = GetWorldBounds(label, 0);
  for (engine::Text* shown : _labels) {
    if (shown == &label) continue;
    // Reserves the space a shown label will rise through. Dividing by the scale turns _height into
    // label units: 64 at a scale of 2 is 32.
    const float headroom = _localScale.y != 0 ? _height / _localScale.y : 0;
    const engine::Rectangle other = GetWorldBounds(*shown, headroom);
    // Strict comparisons let edges touch, so a label placed exactly beneath another counts as
    // clear.
    const bool overlaps = mine.x < other.XMax() && other.x < mine.XMax() && mine.y < other.YMax() && other.y < mine.YMax();
    if (!overlaps) continue;
    // Below the shown label: its lower edge's middle, less half this label's height.
    engine::RectTransform& rect = *label.Object().Rect();
    const engine::Vector2 target{other.x + other.width / 2, other.y};
    const engine::Vector2 current{mine.x + mine.width / 2, mine.y + mine.height / 2};
    const float halfHeight = rect.Rect().height * 0.5f * _localScale.y;
    // For two 100 by 40 labels centred on (500, 250) at scale 1, the target is (500, 230) and the
    // displacement (0, 230 - 250 - 20), which is (0, -40).
    displacement = {target.x - current.x, target.y - current.y - halfHeight};
    return true;
  }
  return false;
}

void KxFlyOffTextManager::CalculatePosition(engine::Text& label) {
  engine::SceneObject* parent = label.Object().Parent();
  engine::RectTransform* parentRect = parent ? parent->Rect() : nullptr;
  if (!parentRect) return;
  // Moving below one label can run into another, so the test is repeated. The limit ends the
  // search, and the label then stays at its last place even if it still overlaps.
  for (int pass = 0; pass < kMaxPlacementPasses; ++pass) {
    engine::Vector2 displacement;
    if (!Collides(label, displacement)) return;
    const engine::Vector3 at = parentRect->Position();
    parentRect->SetPosition({at.x + displacement.x, at.y + displacement.y, at.z});
  }
}

// ---- follower

void KxUIFollowTarget::Start() {
  if (!_target.Get()) {
    Object().Destroy();
    return;
  }
  _gameCamera = engine::Camera::FindOnObjectNamed("Main Camera");
  _UICamera = _gameCamera;
  if (engine::SceneObject* canvas = engine::Engine::Instance().Scenes().FindObject("CanvasDoober"))
    if (canvas->GetComponent<engine::Canvas>()) {
      engine::RectTransform* rect = Object().Rect();
      // The world position is read before the change of parent and written back after it, so the
      // element does not jump.
      const engine::Vector3 at = rect ? rect->Position() : engine::Vector3{};
      Object().SetParent(canvas);
      if (rect) rect->SetPosition(at);
    }
}

// Works out the offset once, so a later change to Offset or to the collider has no effect until
// the next call. A UI override wins over a collider of non-zero size, which wins over the plain
// Offset.
void KxUIFollowTarget::SetTarget(engine::SceneObject* target) {
  _target = target ? target->Handle() : engine::Weak<engine::SceneObject>();
  if (!target) {
    Object().Destroy();
    return;
  }
  if (const auto* uiOverride = target->GetComponent<KxUIFollowTargetUIOverride>()) {
    _scaledOffset = {static_cast<float>(uiOverride->X), static_cast<float>(uiOverride->Y), 0};
  } else if (const auto* box = target->GetComponent<engine::BoxCollider>();
             box && !(box->size == engine::Vector3{})) {
    // Offset counts in box sizes here: a width of 2, an Offset.x of 0.5 and a centre of 1 give 2.
    _scaledOffset = {box->size.x * Offset.x + box->center.x, box->size.y * Offset.y + box->center.y,
                     box->size.z * Offset.z + box->center.z};
  } else {
    _scaledOffset = Offset;
  }
}

void KxUIFollowTarget::LateUpdate() {
  engine::SceneObject* target = _target.Get();
  if (!target) {
    Object().Destroy();
    return;
  }
  if (!_gameCamera || !_UICamera) return;
  const engine::RectTransform* targetRect = target->Rect();
  const engine::Vector3 world = (targetRect ? targetRect->Position() : engine::Vector3{}) + _scaledOffset;
  _position = _gameCamera->WorldToViewportPoint(world);
  const bool visible = _position.x > 0 && _position.x < 1 && _position.y > 0 && _position.y < 1;
  // Children are switched only when visibility changes. Since _visible starts as true, they are
  // left alone until the target first goes off screen.
  if (visible != _visible) {
    _visible = visible;
    for (const auto& child : Object().Children()) child->SetActive(visible);
  }
  const engine::Vector3 point = _UICamera->ViewportToWorldPoint(_position);
  if (engine::RectTransform* rect = Object().Rect()) {
    rect->SetPosition({point.x, point.y, 1});
    const float size = _gameCamera->orthographicSize;
    // A size of 250 gives 0.4, which is raised to the default MinScale of 0.5. A size of 0 takes
    // scale 1 to avoid the division. The clamp needs MinScale to be no greater than MaxScale.
    const float scale = std::clamp(size == 0 ? 1.0f : 100.0f / size, MinScale, MaxScale);
    rect->SetLocalScale({scale, scale, scale});
  }
}

}  // namespace Morrowick
