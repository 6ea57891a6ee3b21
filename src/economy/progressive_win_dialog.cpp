/*
 * Puts the given text on the label, if present.
 */
#include "economy/progressive_win_dialog.h"

#include "engine/text.h"

void ProgressiveWinDialog::SetWin(const std::string& text) {
  if (winLabel) winLabel->text = text;
}
