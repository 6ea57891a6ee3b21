#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Toggle;
}  // namespace engine

// The experience-bar choice; hidden where the open screen has no bar. Main thread only.
class XPStatusSetting : public engine::Component {
public:
  engine::Toggle* xpProgressBarToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};
