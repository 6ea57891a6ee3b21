/*
 * Sets up the two optional buttons of the settings dialog and opens the dialogs behind them,
 * playing a click first. OnCreated looks at the game menu once, so the help button does not follow
 * a menu that opens or closes later.
 */
#include "lobby/settings_dialog.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_game_info.h"
#include "lobby/game_menu.h"
#include "lobby/help_dialog.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

namespace {

// Without an AppAudio the press simply goes on in silence.
void PlayClick() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace

void SettingsDialog::OnCreated() {
  Dialog::OnCreated();
  if (SeePaysButton) SeePaysButton->Object().SetActive(false);
  if (!helpBtn) return;
  helpClick_ = helpBtn->onClick.Subscribe([this] { HelpClicked(); });
  const GameMenu* menu = GameMenu::Instance();
  helpBtn->Object().SetActive(menu && menu->IsOpen());
}

void SettingsDialog::HelpClicked() {
  PlayClick();
  DialogSystem::Push<HelpDialog>(DialogSystem::OpenMethod::Stack);
}

void SettingsDialog::SeePaysClicked() {
  PlayClick();
  DialogSystem::Push<KenoGameInfoDialog>(DialogSystem::OpenMethod::Stack);
}
