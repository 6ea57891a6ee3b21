#include "lobby/help_dialog.h"

#include "shell/dialog_system.h"

#include <utility>

#include "engine/scene_object.h"
#include "shell/app_constants.h"

void HelpDialog::OnCreated() {
  Dialog::OnCreated();
  const std::pair<engine::SceneObject*, AppType> texts[] = {
      {PokerText, AppType::Poker},     {SpinText, AppType::Spin},       {VLText, AppType::VL},
      {GLMText, AppType::GLM},         {KenoText, AppType::Keno},       {OmbriskText, AppType::Ombrisk},
      {HundredText, AppType::Corlith}, {HundredBonusRulesBtn, AppType::Corlith}, {BrasswellText, AppType::Brasswell},
  };
  const AppType running = AppConstants::App();
  for (const auto& [object, app] : texts)
    if (object) object->SetActive(app == running);
}

void OpenCorlithBonusRulesDialogButton::OpenDialogOfType() {
  DialogSystem::Push<HundredHelpDialog>(DialogSystem::OpenMethod::Stack,
                                        [this](HundredHelpDialog& dialog) { SetPlacementOverride(dialog); });
}
