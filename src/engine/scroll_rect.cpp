#include "engine/scroll_rect.h"

#include <algorithm>

#include "engine/scene_object.h"

namespace engine {

ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), horizontal(other.horizontal), vertical(other.vertical),
      content_(other.content_), viewport_(other.viewport_) {}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get(*this)) return viewport;
  return Object().Rect();
}

namespace {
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

void ScrollRect::MoveContent(Vector2 worldDelta) {
  RectTransform* content = Content();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return;
  const Rectangle c = content->WorldRect(), v = viewport->WorldRect();
  Vector2 delta{horizontal ? worldDelta.x : 0, vertical ? worldDelta.y : 0};
  // Keep the viewport inside the content (or the content inside a larger viewport).
  auto clampAxis = [](float d, float cMin, float cSize, float vMin, float vSize) {
    const float lo = std::min(vMin + vSize - cSize, vMin) - cMin;
    const float hi = std::max(vMin + vSize - cSize, vMin) - cMin;
    return std::clamp(d, lo, hi);
  };
  delta.x = clampAxis(delta.x, c.x, c.width, v.x, v.width);
  delta.y = clampAxis(delta.y, c.y, c.height, v.y, v.height);
  if (delta == Vector2{}) return;
  const Vector3 p = content->Position();
  content->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
  onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }
void ScrollRect::OnDrag(PointerEventData& data) { MoveContent(data.delta); }
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
