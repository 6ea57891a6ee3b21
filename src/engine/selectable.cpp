#include "engine/selectable.h"

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scene_object.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Object());
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* graphic = targetGraphic_.Get(*this)) return graphic;
  return Object().GetComponent<Graphic>();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
