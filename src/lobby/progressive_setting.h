#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Toggle;
}

// The player's progressive-jackpot toggle, shown only while the feature is on and no contest
// runs; screens that show jackpots follow its changes.
class ProgressiveSetting : public engine::Component {
public:
  // Raised after the new value is stored.
  static inline engine::Event<bool> OnProgressiveToggleChanged;
  engine::Toggle* progressiveJackpotsToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};
