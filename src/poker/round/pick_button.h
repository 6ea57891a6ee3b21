#pragma once

#include "engine/component.h"

// The open button of the card-pick panel. Outside development builds it removes its own object
// when the screen starts, so the panel cannot be opened there.
class PickButton : public engine::Component {
public:
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  static constexpr bool KeptOnScreen = true;
#else
  static constexpr bool KeptOnScreen = false;
#endif
  void Start() override;
};
