#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Toggle;
}  // namespace engine

// Shown only while the double-up feature is on and no contest runs.
class DoubleUpSetting : public engine::Component {
public:
  // Raised with the new choice after it is stored.
  static inline engine::Event<bool> OnDoubleUpToggleChanged;
  engine::Toggle* doubleUpToggle = nullptr;  // optional
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};
