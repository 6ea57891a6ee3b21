/*
 * Runs one dialog's life from creation to removal. DialogSystem calls OnCreated and then Open;
 * Close plays the exit and ends in CleanUp, which hands the dialog back to DialogSystem to be
 * destroyed. One tween field serves both directions, so a close replaces an entry still in
 * progress. The closing_ and cleanedUp_ flags make repeated calls harmless.
 */
#include "shell/dialog.h"

#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

engine::RectTransform* Dialog::Rect() const { return Object().Rect(); }

Dialog::Dialog() = default;
Dialog::~Dialog() = default;

void Dialog::OnCreated() {
  if (closeButton) closeClick_ = closeButton->onClick.Subscribe([this] { OnClosePressed(); });
}

void Dialog::Open() {
  opened_ = true;
  if (engine::RectTransform* rect = Rect()) {
    const float height = rect->Rect().height;
    switch (entryTween) {
      case EntryTween::SlideFromTop:
      case EntryTween::SlideFromBottom:
        // With a height of 720, a slide from the bottom starts at y = -720 and ends at 0.
        rect->SetAnchoredPosition({0, entryTween == EntryTween::SlideFromTop ? height : -height});
        animation_ = engine::Tweens::AnchorPosY(*rect, 0, DialogSystem::InDuration);
        break;
      case EntryTween::ScaleUp:
        // The pivot moves to the middle; the half-height offset keeps the panel in place.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, height * 0.5f});
        rect->SetLocalScale({0, 0, 0});
        animation_ = engine::Tweens::Scale(*rect, 1.0f, DialogSystem::InDuration);
        break;
    }
    animation_.SetEase(entryEasing).SetTarget(this);
  }
  OnOpen.Raise();
}

void Dialog::Close() {
  // A second press during the exit must not restart it.
  if (closing_) return;
  closing_ = true;
  animation_.Kill();
  engine::RectTransform* rect = Rect();
  // A hidden dialog, such as a queued one, cleans up at once without an animation.
  if (exitTween == ExitTween::DisappearImmediately || !IsActiveAndEnabled()) {
    CleanUp();
    return;
  }
  if (!rect) {
    // No panel to move: the close still takes the exit animation's time.
    animation_ = engine::Tweens::DelayedCall(DialogSystem::OutDuration, [this] { CleanUp(); });
    animation_.SetTarget(this);
    return;
  }
  const float height = rect->Rect().height;
  switch (exitTween) {
    case ExitTween::SlideToTop:
      animation_ = engine::Tweens::AnchorPosY(*rect, height, DialogSystem::OutDuration);
      break;
    case ExitTween::SlideToBottom:
      animation_ = engine::Tweens::AnchorPosY(*rect, -height, DialogSystem::OutDuration);
      break;
    // ScaleDown shrinks towards the pivot: the middle after ScaleUp, the bottom centre after a
    // slide. DisappearImmediately has already returned above.
    case ExitTween::ScaleDown:
    case ExitTween::DisappearImmediately:
      animation_ = engine::Tweens::Scale(*rect, 0.0f, DialogSystem::OutDuration);
      break;
  }
  animation_.SetEase(exitEasing).SetTarget(this).OnComplete([this] { CleanUp(); });
}

void Dialog::OnClosePressed() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  Close();
}

void Dialog::CleanUp() {
  if (cleanedUp_) return;
  // Set before the callbacks, so a nested call returns and OnDestroy skips Forget.
  cleanedUp_ = true;
  OnBeforeClose();
  if (OnClose.HasSubscribers()) OnClose.Raise();
  DialogSystem::OnDialogClosed(*this);
}

void Dialog::OnDestroy() {
  // The tween's callback captures this dialog, so it must not outlive it.
  animation_.Kill();
  // Destroyed without closing (a scene change, CloseAll): the manager must not keep it.
  if (!cleanedUp_) DialogSystem::Forget(*this);
}

void GenericDialog::SetNotification(const std::string& titleText, const std::string& descriptionText) {
  title = titleText;
  description = descriptionText;
  if (titleLabel) titleLabel->text = title;
  if (descriptionLabel) descriptionLabel->text = description;
}
