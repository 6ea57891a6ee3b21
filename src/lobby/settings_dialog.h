#pragma once

#include "shell/dialog.h"

namespace engine {
class Button;
}

// The options screen; its body is filled by the SettingsInterface inside it.
class SettingsDialog : public Dialog {
public:
  // Scene data, optional.
  engine::Button* SeePaysButton = nullptr;
  engine::Button* helpBtn = nullptr;

  // The see-pays button never shows; help only while the game menu is open.
  void OnCreated() override;
  void HelpClicked();
  void SeePaysClicked();

private:
  engine::Subscription helpClick_;
};
