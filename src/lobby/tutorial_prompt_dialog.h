#pragma once

#include <cstdint>

#include "shell/dialog.h"

// Offers the tutorial after the first daily bonus.
class TutorialPromptDialog : public Dialog {
public:
  // From the remote "tutorial_prompt_dialog" record; off (stage 0) without one.
  static bool Enabled();
  static std::int32_t DisplayStage();
};
