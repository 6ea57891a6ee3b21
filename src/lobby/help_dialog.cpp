/*
 * Shows the help text that matches the running app type and offers the tutorial when the screen
 * can start it. The checks run once on creation; a press on the tutorial button checks again,
 * closes the help and the game menu, and then starts the tutorial. The bonus-rules button pushes a
 * second dialog onto the stack.
 */
#include "lobby/help_dialog.h"

#include "shell/dialog_system.h"

#include <string>
#include <utility>

#include "engine/button.h"
#include "engine/scene_object.h"
#include "lobby/game_menu.h"
#include "lobby/screen_tutorial_starter.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"

void HelpDialog::OnCreated() {
  Dialog::OnCreated();
  // Corlith appears twice, so its text and its bonus-rules button show and hide together. Missing
  // scene objects are skipped below.
  const std::pair<engine::SceneObject*, AppType> texts[] = {
      {PokerText, AppType::Poker},     {SpinText, AppType::Spin},       {VLText, AppType::VL},
      {GLMText, AppType::GLM},         {KenoText, AppType::Keno},       {OmbriskText, AppType::Ombrisk},
      {HundredText, AppType::Corlith}, {HundredBonusRulesBtn, AppType::Corlith}, {BrasswellText, AppType::Brasswell},
  };
  const AppType running = AppConstants::App();
  for (const auto& [object, app] : texts)
    if (object) object->SetActive(app == running);
  if (tutorialBtn) {
    // This is read once, when the dialog is created, which is why OnPlayTutorial asks again before
    // it acts.
    tutorialBtn->Object().SetActive(ScreenTutorialStarter::CanStart());
    tutorialClick_ = tutorialBtn->onClick.Subscribe([this] { OnPlayTutorial(); });
  }
}

void HelpDialog::OnPlayTutorial() {
  // Only while nothing started a round or the tutorial since the help opened.
  if (!ScreenTutorialStarter::CanStart()) return;
  Close();
  // The help opens over the game menu; the tutorial plays on the screen behind it.
  if (GameMenu* menu = GameMenu::Instance()) menu->Close();
  std::string error;
  if (!ScreenTutorialStarter::Start(error)) LogManager::LogError("HelpDialog: " + error);
}

void OpenCorlithBonusRulesDialogButton::OpenDialogOfType() {
  DialogSystem::Push<HundredHelpDialog>(DialogSystem::OpenMethod::Stack,
                                        [this](HundredHelpDialog& dialog) { SetPlacementOverride(dialog); });
}
