#pragma once

#include "shell/dialog.h"

// Asks whether the player likes the app before the store's rating prompt.
class ReviewPrePromptDialog : public Dialog {
public:
  // The rating prompt after a big win is off until rating is enabled for the build.
  static void BigWinRateUsCheck() {}
};
