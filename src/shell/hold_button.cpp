#include "shell/hold_button.h"

#include "engine/time.h"

void HoldButton::OnPointerDown(engine::PointerEventData& /*data*/) {
  timeSinceDown = 0.0f;
  isPressed = true;
}

void HoldButton::OnPointerUp(engine::PointerEventData& /*data*/) { isPressed = false; }

void HoldButton::Update() {
  if (!isPressed) return;
  timeSinceDown += engine::Time::DeltaTime();
  if (timeSinceDown < holdTime) return;
  // Cleared before the call, so a hold fires once however long the finger stays down.
  isPressed = false;
  if (OnHoldPressed) OnHoldPressed();
}
