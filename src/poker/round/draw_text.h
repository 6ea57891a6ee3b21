#pragma once

#include <memory>

#include "engine/event.h"
#include "engine/text.h"

class State;

// The "draw" hint: its object is shown exactly while a Hold state is current. It listens from
// Start until it is destroyed, so it keeps following the states while its object is hidden.
class DrawText : public engine::Text {
public:
  DrawText() = default;
  // A copy listens from its own Start.
  DrawText(const DrawText& other) : engine::Text(other) {}

  void Start() override;
  void OnDestroy() override;
  void StateBegins(State* state);

  std::unique_ptr<Component> Clone() const override { return CloneAs<DrawText>(); }

private:
  engine::Subscription stateBegins_;
};
