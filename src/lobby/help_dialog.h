#pragma once

#include "engine/event.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The help text of the running app: of its texts only the one of the app type shows. Its
// tutorial button shows while the game screen behind it can start its first-play tutorial.
class HelpDialog : public Dialog {
public:
  // Scene data, not owned; any may be missing.
  engine::SceneObject* PokerText = nullptr;
  engine::SceneObject* SpinText = nullptr;
  engine::SceneObject* VLText = nullptr;
  engine::SceneObject* GLMText = nullptr;
  engine::SceneObject* KenoText = nullptr;
  engine::SceneObject* OmbriskText = nullptr;
  engine::SceneObject* HundredText = nullptr;
  engine::SceneObject* BrasswellText = nullptr;
  engine::SceneObject* HundredBonusRulesBtn = nullptr;
  engine::Button* tutorialBtn = nullptr;

  void OnCreated() override;
  // Closes the help and starts the screen's tutorial.
  void OnPlayTutorial();

private:
  engine::Subscription tutorialClick_;
};

// The hundred-hand bonus rules; its content is all scene data.
class HundredHelpDialog : public Dialog {};

// The help dialog's bonus-rules button.
class OpenCorlithBonusRulesDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenCorlithBonusRulesDialogButton>(); }
};
