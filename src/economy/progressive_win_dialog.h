#pragma once

#include <string>

#include "shell/dialog.h"

namespace engine {
class Text;
}

// Shows a progressive jackpot win; the win is paid before it opens.
class ProgressiveWinDialog : public Dialog {
public:
  // Scene data, not owned.
  engine::Text* winLabel = nullptr;

  // Only shows the text: the opener formats it.
  void SetWin(const std::string& text);
};
