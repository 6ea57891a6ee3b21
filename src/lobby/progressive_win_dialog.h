/*
 * Carries a ready-made win text from SetWin to readers of Win; empty until set.
 */
#pragma once

#include <string>

#include "shell/dialog.h"

// Shows a progressive jackpot win.
class ProgressiveWinDialog : public Dialog {
public:
  void SetWin(std::string text) { win_ = std::move(text); }
  const std::string& Win() const { return win_; }

private:
  std::string win_;
};
