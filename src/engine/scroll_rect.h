#pragma once

#include <memory>
#include <optional>

#include "engine/event.h"
#include "engine/pointer_events.h"
#include "engine/rect_transform.h"
#include "engine/subtree_ref.h"

namespace engine {

// Scrolls its content rectangle inside the viewport (its own rectangle when not set) by dragging.
// Normalized position: 0 shows the left / bottom end of the content, 1 the right / top end;
// content that fits the viewport does not scroll. Clamped movement keeps the viewport inside the
// content; unrestricted movement leaves the ends to the owner. With inertia the content keeps
// moving after a drag at the speed it was dragged, slowing by decelerationRate each second.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  enum class MovementType { Unrestricted, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = false;
  // Fraction of the speed left after one second of free movement.
  float decelerationRate = 0.135f;
  Event<Vector2> onValueChanged;

  RectTransform* Content() const { return content_.Get(*this); }
  void SetContent(RectTransform* content) { content_.Set(*this, content); }
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_.Set(*this, viewport); }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  bool IsDragging() const { return dragging_; }
  // Units of the content's parent per second; measured over the frames of a drag.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }

  void LateUpdate() override;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<ScrollRect>(); }

private:
  // Moves the content by a world-space offset, clamped to its bounds.
  // Returns false when the move was clamped.
  bool MoveContent(Vector2 worldDelta);
  void Glide(RectTransform& content, float dt);
  SubtreeRef<RectTransform> content_;
  SubtreeRef<RectTransform> viewport_;
  bool dragging_ = false;
  Vector2 velocity_{};
  std::optional<Vector2> previousPosition_;
};

// Clips pointer hits (and drawing) of its subtree to its rectangle.
class Mask : public Component {
public:
  bool showMaskGraphic = true;
  std::unique_ptr<Component> Clone() const override { return CloneAs<Mask>(); }
};

}  // namespace engine
