/*
 * Scrolls a content rectangle behind a viewport by drag, by glide after release, or by a
 * normalized position. Drags and glides both go through MoveContent, which applies the axis
 * switches and the clamping. While a drag lasts, LateUpdate only measures the content's speed;
 * once it ends, the same method uses that speed to glide until it fades or an edge stops it. Moves
 * are worked out in world space, the speed in the content's anchored units.
 */
#include "engine/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {

// Settings and the two references are copied. Listeners, speed and drag state are not, so a copy
// starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), horizontal(other.horizontal), vertical(other.vertical), movementType(other.movementType),
      inertia(other.inertia), decelerationRate(other.decelerationRate), content_(other.content_), viewport_(other.viewport_) {}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get(*this)) return viewport;
  return Object().Rect();
}

namespace {
// Content from -50, 300 long, in a view from 0, 100 long, hides 200 and gives 50 / 200 = 0.25.
// Content that fits would divide by zero or less, so it reports just 0 or 1.
float Normalized(float contentMin, float contentSize, float viewMin, float viewSize) {
  const float hidden = contentSize - viewSize;
  if (hidden <= 0) return contentMin > viewMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / hidden;
}
}  // namespace

Vector2 ScrollRect::NormalizedPosition() const {
  const RectTransform* content = Content();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return {};
  const Rectangle c = content->WorldRect(), v = viewport->WorldRect();
  return {Normalized(c.x, c.width, v.x, v.width), Normalized(c.y, c.height, v.y, v.height)};
}

// The inverse of Normalized: 0.25 in that example puts the content's edge at 0 - 0.25 * 200 = -50.
// An axis on which the content fits stays put, and listeners hear nothing if neither axis moves.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
  RectTransform* content = Content();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return;
  const Rectangle c = content->WorldRect(), v = viewport->WorldRect();
  Vector2 delta{};
  if (c.width > v.width) delta.x = (v.x - Clamp01(position.x) * (c.width - v.width)) - c.x;
  if (c.height > v.height) delta.y = (v.y - Clamp01(position.y) * (c.height - v.height)) - c.y;
  if (delta == Vector2{}) return;
  const Vector3 p = content->Position();
  content->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
  onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

// Returns false when clamping cut the move short, which tells Glide to stop.
bool ScrollRect::MoveContent(Vector2 worldDelta) {
  RectTransform* content = Content();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return true;
  const Rectangle c = content->WorldRect(), v = viewport->WorldRect();
  Vector2 delta{horizontal ? worldDelta.x : 0, vertical ? worldDelta.y : 0};
  // Keep the viewport inside the content (or the content inside a larger viewport).
  auto clampAxis = [](float d, float cMin, float cSize, float vMin, float vSize) {
    // With content 300 long at -50 and a view of 100 at 0, d may run from -150 to 50, keeping the
    // content's edge between -200 and 0.
    const float lo = std::min(vMin + vSize - cSize, vMin) - cMin;
    const float hi = std::max(vMin + vSize - cSize, vMin) - cMin;
    return std::clamp(d, lo, hi);
  };
  // Taken after the axis switches, so a switched-off axis does not count as a cut.
  const Vector2 wanted = delta;
  if (movementType == MovementType::Clamped) {
    delta.x = clampAxis(delta.x, c.x, c.width, v.x, v.width);
    delta.y = clampAxis(delta.y, c.y, c.height, v.y, v.height);
  }
  if (delta == Vector2{}) return wanted == Vector2{};
  const Vector3 p = content->Position();
  content->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
  onValueChanged.Raise(NormalizedPosition());
  return delta == wanted;
}

namespace {
// A delta in the parent's units as a world-space delta.
Vector2 ToWorld(const RectTransform* parent, Vector2 local) {
  // A delta has no position, so the matrix's translation is left out.
  if (!parent) return local;
  const Affine2 m = parent->WorldMatrix();
  return {m.a * local.x + m.c * local.y, m.b * local.x + m.d * local.y};
}
}  // namespace

void ScrollRect::LateUpdate() {
  RectTransform* content = Content();
  const float dt = Time::UnscaledDeltaTime();
  if (!content || dt <= 0) return;
  if (dragging_) {
    // Smoothed over a few frames, as a finger's last movements are uneven.
    const Vector2 position = content->AnchoredPosition();
    // The newest speed weighs dt * 10, a sixth at 60 frames a second; the cap keeps frames longer
    // than 0.1 s from overshooting.
    if (previousPosition_) velocity_ = Lerp(velocity_, (position - *previousPosition_) * (1.0f / dt), std::min(dt * 10, 1.0f));
    previousPosition_ = position;
    return;
  }
  previousPosition_.reset();
  if (!inertia) velocity_ = {};
  if (velocity_ != Vector2{}) Glide(*content, dt);
}

void ScrollRect::Glide(RectTransform& content, float dt) {
  // Decay is per second whatever the frame rate: a rate of 0.1 leaves a tenth after one second. It
  // would never reach zero, hence the cut-off below 1.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (std::abs(velocity_.x) < 1) velocity_.x = 0;
  if (std::abs(velocity_.y) < 1) velocity_.y = 0;
  if (velocity_ == Vector2{}) return;
  if (!MoveContent(ToWorld(content.ParentRect(), velocity_ * dt))) velocity_ = {};
}

// Grabbing the content stops a glide. Storing the position now lets the next LateUpdate measure a
// speed at once.
void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
  const RectTransform* content = Content();
  previousPosition_ = content ? std::optional(content->AnchoredPosition()) : std::nullopt;
}
void ScrollRect::OnDrag(PointerEventData& data) { MoveContent(data.delta); }
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
