/*
 * Listens to its object's button only while enabled and calls the open action if one is set; a
 * clone copies the action and enabled state, not the subscription.
 */
#include "lobby/dialog_button.h"

#include "engine/button.h"

void DialogButton::OnEnable() {
  if (auto* button = GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] {
      if (open) open();
    });
}

void DialogButton::OnDisable() { click_.Reset(); }

std::unique_ptr<engine::Component> DialogButton::Clone() const {
  auto copy = std::make_unique<DialogButton>();
  copy->open = open;
  copy->SetEnabled(Enabled());
  return copy;
}
