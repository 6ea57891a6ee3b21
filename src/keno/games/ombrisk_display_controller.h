#pragma once

#include "keno/engine/multi_keno_card_display_controller.h"

// The board display of the star-board keno titles: a multi-card board. Only the two hooks the
// keno round calls exist here; the titles fill them.
class OmbriskDisplayController : public MultiKenoCardDisplayController {
public:
  // Card selection and the overview mini-boards go off for the draw.
  virtual void OnDrawStateBegins() {}
  // Restarts the flash of the winning cards' hit badges.
  virtual void StartWinFlashCycle() {}
};
