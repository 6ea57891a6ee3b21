/*
 * Presents a purchase whose coins are already in the balance. Initialise picks one of two layouts:
 * without VIP the bought amount appears at once and the dialog can be closed; with VIP the close
 * button is locked while VisualiseVip runs, and FinishVisualisation unlocks it and tells
 * subscribers such as the store cells. PurchaseDialogOpen is shared state that VIPManager polls
 * through the check set in PurchaseManager::Awake, so it has to follow enabling, disabling and
 * closing.
 */
#include "economy/purchase_complete_dialog.h"

#include "economy/credit_manager.h"
#include "economy/vip_displays.h"
#include "economy/vip_manager.h"
#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "shell/app_audio.h"
#include "shell/rollup_text.h"

engine::Event<>& PurchaseCompleteDialog::OnVIPPointsVisualisationComplete() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& PurchaseCompleteDialog::OnClosing() {
  static engine::Event<> event;
  return event;
}

void PurchaseCompleteDialog::OnEnable() { PurchaseDialogOpen = true; }

void PurchaseCompleteDialog::OnDisable() { PurchaseDialogOpen = false; }

void PurchaseCompleteDialog::OnBeforeClose() {
  Dialog::OnBeforeClose();
  // Cleared before OnClosing is raised, so its subscribers already read the dialog as closed;
  // OnDisable clears it again.
  PurchaseDialogOpen = false;
  OnClosing().Raise();
}

void PurchaseCompleteDialog::EnableCloseButtons(bool enabled) {
  if (closeButton) closeButton->interactable = enabled;
}

void PurchaseCompleteDialog::Initialise(std::int64_t purchaseAmount) {
  purchaseAmount_ = purchaseAmount;
  if (AppAudio* audio = AudioController::Find<AppAudio>()) audio->PlayCollect();
  const bool vip = VIPManager::Enabled();
  if (originalComplete) originalComplete->SetActive(!vip);
  if (newComplete) newComplete->SetActive(vip);
  if (!vip) {
    if (creditText) creditText->SetText(purchaseAmount);
    EnableCloseButtons(true);
    return;
  }
  EnableCloseButtons(false);
  StartRoutine(VisualiseVip(purchaseAmount), "PurchaseCompleteVip");
}

engine::Routine PurchaseCompleteDialog::VisualiseVip(std::int64_t bought) {
  const std::int64_t balance = CreditManager::Credits();
  // The coins were added before the dialog opened, so the old balance is worked out backwards:
  // with 1,500 now and 500 bought, the count runs from 1,000 to 1,500.
  const std::int64_t before = balance - bought;
  if (creditText) creditText->SetText(before);
  if (VIPManager::MaxTierAchieved()) {
    if (creditText) creditText->StartRollup(before, balance, 1.0f, {});
    co_await engine::Seconds(1.0);
    FinishVisualisation();
    co_return;
  }
  // A purchase without new points starts no bar: count up anyway after a short wait, so the
  // dialog can always be closed.
  float waited = 0.0f;
  co_await engine::Seconds(VIPManagerHelper::SmallBufferTime);
  // Only frame time counts towards the limit; the buffer time waited above comes on top of it.
  while (!VIPTierFillBarDisplay::IsAnyInstanceAnimating && waited < MaxWaitForBarSeconds) {
    co_await engine::NextFrame();
    waited += engine::Time::DeltaTime();
  }
  const bool barAnimating = VIPTierFillBarDisplay::IsAnyInstanceAnimating;
  const float duration = barAnimating ? VIPTierFillBarDisplay::AnimationDuration() : 1.0f;
  if (creditText) creditText->StartRollup(before, balance, duration, {});
  co_await engine::Seconds(duration);
  // A bar can still be moving when its stated duration is over, and the close button must not work
  // before it rests.
  if (barAnimating) co_await engine::While([] { return VIPTierFillBarDisplay::IsAnyInstanceAnimating; });
  FinishVisualisation();
}

void PurchaseCompleteDialog::FinishVisualisation() {
  // Reads the balance afresh, so coins added or spent during the animation are in the final
  // figure.
  if (creditText) creditText->SetText(CreditManager::Credits());
  EnableCloseButtons(true);
  OnVIPPointsVisualisationComplete().Raise();
}
