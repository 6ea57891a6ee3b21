#include "scenes/button_binding.h"

#include "engine/button.h"
#include "engine/scene_object.h"

namespace scenes {

void ButtonBinding::OnEnable() {
  auto* button = GetComponent<engine::Button>();
  if (!button || !onClick) return;
  click_ = button->onClick.Subscribe([this] { onClick(); });
}

void ButtonBinding::OnDisable() { click_.Reset(); }

}  // namespace scenes
