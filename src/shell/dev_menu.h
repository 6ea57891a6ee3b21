#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
}

// The development menu. Outside development builds it removes its own object when its screen
// starts, and its reset button is not even compiled in.
class DevMenu : public engine::Component {
public:
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  static constexpr bool KeptOnScreen = true;
#else
  static constexpr bool KeptOnScreen = false;
#endif

  // Deletes every stored setting when clicked.
  engine::Button* resetSettingsButton = nullptr;

  void Start() override;

private:
  engine::Subscription resetClick_;
};
