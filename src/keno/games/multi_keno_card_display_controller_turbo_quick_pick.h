#pragma once

#include "keno/engine/multi_keno_card_display_controller.h"

// The multi-card board whose quick pick marks a card's spots at once, with one click.
class MultiKenoCardDisplayController_TurboQuickPick : public MultiKenoCardDisplayController {
public:
  float QuickPickSpeed() const override { return 0.0f; }
};
