#pragma once

#ifdef TRESMONTE_DEV_TOOLS

#include <vector>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/event.h"

// Development panel: three buttons switch the credit multiplier to 1, 2 or 4.
class SetCreditMultiplierTesting : public engine::Component {
public:
  // Scene configuration.
  engine::Button* btn_X1 = nullptr;
  engine::Button* btn_X2 = nullptr;
  engine::Button* btn_X4 = nullptr;

  void Start() override;

  static void X1Pressed();
  static void X2Pressed();
  static void X4Pressed();

private:
  std::vector<engine::Subscription> clicks_;
};

#endif
