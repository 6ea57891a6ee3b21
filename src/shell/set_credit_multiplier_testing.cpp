/*
 * Wires the panel's buttons so that a click writes 1, 2 or 4 to the shared
 * AppConstants::CreditMultiplier, where the last click wins.
 */
#include "shell/set_credit_multiplier_testing.h"

#ifdef TRESMONTE_DEV_TOOLS

#include "shell/app_constants.h"

void SetCreditMultiplierTesting::Start() {
  const auto bind = [this](engine::Button* button, void (*pressed)()) {
    // An unset button is skipped, so a panel may lack some of them.
    if (button) clicks_.push_back(button->onClick.Subscribe(pressed));
  };
  bind(btn_X1, &X1Pressed);
  bind(btn_X2, &X2Pressed);
  bind(btn_X4, &X4Pressed);
}

void SetCreditMultiplierTesting::X1Pressed() { AppConstants::CreditMultiplier = 1; }
void SetCreditMultiplierTesting::X2Pressed() { AppConstants::CreditMultiplier = 2; }
void SetCreditMultiplierTesting::X4Pressed() { AppConstants::CreditMultiplier = 4; }

#endif
