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
  engine::Toggle* progressiveJackpotsToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};
