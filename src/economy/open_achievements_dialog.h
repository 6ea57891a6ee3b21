#pragma once

#include "shell/dialog_buttons.h"

// A button that opens the achievements view.
class OpenAchievementsDialog : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenAchievementsDialog>(); }
};
