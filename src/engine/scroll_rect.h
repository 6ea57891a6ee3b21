#pragma once

#include <memory>

#include "engine/event.h"
#include "engine/pointer_events.h"
#include "engine/rect_transform.h"
#include "engine/subtree_ref.h"

namespace engine {

// Scrolls its content rectangle inside the viewport (its own rectangle when not set) by dragging.
// Normalized position: 0 shows the left / bottom end of the content, 1 the right / top end;
// content that fits the viewport does not scroll. Movement is clamped to the content.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  bool horizontal = true;
  bool vertical = true;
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

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<ScrollRect>(); }

private:
  // Moves the content by a world-space offset, clamped to its bounds.
  void MoveContent(Vector2 worldDelta);
  SubtreeRef<RectTransform> content_;
  SubtreeRef<RectTransform> viewport_;
  bool dragging_ = false;
};

// Clips pointer hits (and drawing) of its subtree to its rectangle.
class Mask : public Component {
public:
  bool showMaskGraphic = true;
  std::unique_ptr<Component> Clone() const override { return CloneAs<Mask>(); }
};

}  // namespace engine
