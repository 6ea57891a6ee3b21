#pragma once

#include <memory>

#include "shell/dialog_buttons.h"

// The game-information dialog.
class OpenGameInfoDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenGameInfoDialogButton>(); }
};

// The keno jackpots.
class OpenKenoProgressivesDialog : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenKenoProgressivesDialog>(); }
};

// The questions and answers, at this button's placement.
class OpenFAQDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenFAQDialogButton>(); }
};

// The friends view; a player signed in to Facebook with limited tracking gets a message instead,
// as the friends' data is not shared then.
class OpenFriendsDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenFriendsDialogButton>(); }

  // Facebook is signed in with limited tracking.
  static bool FriendsUnavailable();
};
