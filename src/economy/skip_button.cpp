/*
 * Forwards clicks on the button of its own object to one static event for as long as it is
 * enabled.
 */
#include "economy/skip_button.h"

#include "engine/button.h"
#include "engine/scene_object.h"

engine::Event<>& SkipButton::OnSkipPressed() {
  static engine::Event<> event;
  return event;
}

void SkipButton::OnEnable() {
  if (auto* button = Object().GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([] { OnSkipPressed().Raise(); });
}

void SkipButton::OnDisable() { click_ = {}; }
