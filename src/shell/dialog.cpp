#include "shell/dialog.h"

#include "engine/button.h"
#include "poker/round/app_audio.h"
#include "poker/round/audio_controller.h"
#include "shell/dialog_system.h"

Dialog::Dialog(const Dialog& other)
    : engine::Component(other),
      entryTween(other.entryTween),
      exitTween(other.exitTween),
      closeButton(other.closeButton),
      placementName_(other.placementName_) {}

void Dialog::OnCreated() {
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { OnClosePressed(); });
}

void Dialog::Open() {
  opened_ = true;
  OnOpen.Raise();
}

void Dialog::Close() {
  if (closing_) return;
  closing_ = true;
  // The exit animation's length is kept, so whatever waits on a close sees the same timing.
  if (exitTween == ExitTween::DisappearImmediately || !IsActiveAndEnabled()) {
    CleanUp();
    return;
  }
  Invoke("DialogClose", DialogSystem::OutDuration, [this] { CleanUp(); });
}

void Dialog::OnClosePressed() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  Close();
}

void Dialog::CleanUp() {
  if (cleanedUp_) return;
  cleanedUp_ = true;
  OnBeforeClose();
  if (OnClose.HasSubscribers()) OnClose.Raise();
  DialogSystem::OnDialogClosed(*this);
}

void Dialog::OnDestroy() {
  // Destroyed without closing (a scene change, CloseAll): the manager must not keep it.
  if (!cleanedUp_) DialogSystem::Forget(*this);
}
