#pragma once

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/pointer_events.h"
#include "engine/subtree_ref.h"

namespace engine {

// Base of the controls that take input. It acts only while interactable, active and enabled, and
// while every canvas group above it is interactable; it takes pointer hits either way.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
  bool interactable = true;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  bool IsHovered() const { return hovered_; }
  // The graphic tinted by state; the own object's graphic when not set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_.Set(*this, graphic); }

  void OnPointerDown(PointerEventData&) override { pressed_ = IsInteractable(); }
  void OnPointerUp(PointerEventData&) override { pressed_ = false; }
  void OnPointerEnter(PointerEventData&) override { hovered_ = true; }
  void OnPointerExit(PointerEventData&) override { hovered_ = false; }

  Selectable();
  Selectable(const Selectable& other);
  Selectable& operator=(const Selectable&) = delete;
  ~Selectable() override;

private:
  SubtreeRef<Graphic> targetGraphic_;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
