#pragma once

#include <functional>
#include <utility>

#include "engine/button.h"
#include "engine/event.h"
#include "engine/toggle.h"

// Binding a settings page's control, which the page may leave out (nothing is bound then).
namespace settings_binding {

inline engine::Subscription BindToggle(engine::Toggle* toggle, std::function<void(bool)> changed) {
  if (!toggle) return {};
  return toggle->onValueChanged.Subscribe(std::move(changed));
}

inline engine::Subscription BindButton(engine::Button* button, std::function<void()> pressed) {
  if (!button) return {};
  return button->onClick.Subscribe(std::move(pressed));
}

// Shows the choice without raising the toggle's change.
inline void Show(engine::Toggle* toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace settings_binding
