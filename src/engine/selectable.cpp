/*
 * Decides when controls may act: Button raises its click only if Selectable's IsInteractable
 * agrees at the moment of the click.
 */
#include "engine/selectable.h"

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scene_object.h"

namespace engine {

Selectable::Selectable() = default;

// The pressed and hovered states are not taken over, so a copy made while its source is held down
// starts with neither.
Selectable::Selectable(const Selectable& other)
    : Component(other), interactable(other.interactable), targetGraphic_(other.targetGraphic_) {}

Selectable::~Selectable() = default;

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Object());
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* graphic = targetGraphic_.Get(*this)) return graphic;
  return Object().GetComponent<Graphic>();
}

Button::Button() = default;
Button::Button(const Button& other) : Selectable(other) {}
Button::~Button() = default;
std::unique_ptr<Component> Button::Clone() const { return CloneAs<Button>(); }

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
