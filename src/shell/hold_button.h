#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/pointer_events.h"

// A press-and-hold trigger: OnHoldPressed fires once when the pointer has stayed down for
// holdTime seconds of scaled game time; an earlier release fires nothing.
class HoldButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
  std::function<void()> OnHoldPressed;
  float holdTime = 1.0f;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void Update() override;

  bool IsPressed() const { return isPressed; }
  float TimeSinceDown() const { return timeSinceDown; }

private:
  float timeSinceDown = 0.0f;
  bool isPressed = false;
};
