#pragma once

#include "shell/dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The tutorial's reward. Its one button collects and closes; the opening tutorial sets the reward
// text and binds what collecting does.
class TutorialCompleteDialog : public Dialog {
public:
  // Scene data, not owned.
  engine::Text* description = nullptr;
  engine::Button* button = nullptr;
};
