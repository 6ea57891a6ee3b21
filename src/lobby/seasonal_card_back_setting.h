#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Toggle;
}  // namespace engine

// The seasonal card back: stored directly, and told to the open screens through SettingsEvents.
// Hidden in the keno apps.
class SeasonalCardBackSetting : public engine::Component {
public:
  engine::Toggle* seasonalCardBackToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};
