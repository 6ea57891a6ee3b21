#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Text;
}

// A text that shows one figure of the bet and follows every bet change while enabled.
class BetDisplayText : public engine::Component {
public:
  // Its own text, found at creation.
  engine::Text* text = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnBetChanged() = 0;

private:
  engine::Subscription betChanged_;
};
