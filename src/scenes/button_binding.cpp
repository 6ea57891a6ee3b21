#include "scenes/button_binding.h"

#include "engine/button.h"
#include "engine/scene_object.h"

namespace scenes {

void ButtonBinding::OnEnable() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  // A template built into a live scene is enabled before its builder sets the handler.
  click_ = button->onClick.Subscribe([this] {
    if (onClick) onClick();
  });
}

void ButtonBinding::OnDisable() { click_.Reset(); }

void ShownWhen::OnEnable() {
  if (target && condition) target->SetActive(condition());
}

}  // namespace scenes
