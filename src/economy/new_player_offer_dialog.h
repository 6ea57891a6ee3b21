#pragma once

#include "shell/dialog.h"

// The first-time buyer's timed offer.
class NewPlayerOfferDialog : public Dialog {
public:
  // Set when its buy button is pressed; the purchase's booking reads and clears it.
  static inline bool NewPlayerOfferClicked = false;
};
