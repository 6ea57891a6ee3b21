/*
 * Both buttons subscribe in Awake and hold the subscription as a member; without a Button
 * component they stay inert.
 */
#include "shell/dialog_buttons.h"

#include "engine/button.h"
#include "shell/app_audio.h"
#include "shell/dialog.h"

void OpenDialogButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  click_ = button->onClick.Subscribe([this] {
    if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
    // The sound comes first, whatever the subclass then opens.
    OpenDialogOfType();
  });
}

void OpenDialogButton::SetPlacementOverride(Dialog& dialog) const {
  if (!placementOverride.empty()) dialog.SetPlacementName(placementOverride);
}

void CloseDialogButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  click_ = button->onClick.Subscribe([this] {
    // Close ignores repeated presses while the exit plays.
    if (dialogToClose) dialogToClose->Close();
  });
}
