#pragma once

#include "shell/dialog.h"

namespace engine {
class Text;
}

// Tells the player what a watched video earned.
class VideoAwardDialog : public Dialog {
public:
  engine::Text* summaryLabel = nullptr;
};
