/*
 * Ties the trainer toggle and the reset button for its statistics to the app settings and to the
 * game on screen. Awake decides visibility and binds both controls, and OnEnable reloads the
 * toggle from the settings each time. Both then match the reset button to the toggle.
 */
#include "lobby/trainer_setting.h"

#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/toggle.h"
#include "lobby/settings_binding.h"
#include "poker/core/stoplight_interface.h"
#include "poker/round/app_settings.h"
#include "poker/round/game_interface.h"
#include "services/gameserver/contest_controller.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

void TrainerSetting::Awake() {
  Object().SetActive(StoplightInterface::UseStoplight && !ContestController::InContest());
  changed_ = settings_binding::BindToggle(goldTrainerToggle, [this](bool on) {
    // Changed before the panel is told, so CheckTrainerSettings() can read the new value. Without
    // a "UI" object only the setting changes.
    AppSettings::SetGoldTrainer(on);
    if (engine::SceneObject* ui = engine::SceneManager::Instance().FindObject("UI"))
      if (GameInterface* panel = ui->GetComponent<GameInterface>()) panel->CheckTrainerSettings();
    ShowResetButton();
  });
  reset_ = settings_binding::BindButton(resetTrainerStats, [this] { ResetStatsPressed(); });
  ShowResetButton();
}

void TrainerSetting::OnEnable() {
  settings_binding::Show(goldTrainerToggle, AppSettings::GoldTrainer());
  ShowResetButton();
}

void TrainerSetting::ShowResetButton() const {
  // A missing toggle counts as off and hides the button.
  if (resetTrainerStats) resetTrainerStats->Object().SetActive(goldTrainerToggle && goldTrainerToggle->IsOn());
}

void TrainerSetting::ResetStatsPressed() const {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  if (!StoplightInterface::UseStoplight) return;
  if (StoplightInterface* trainer = StoplightInterface::_instance()) trainer->ResetStats();
}
