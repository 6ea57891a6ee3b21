/*
 * Shows and hides the banners through their canvas group and wires their buttons afresh on each
 * Open. The click handlers are subscriptions that capture the callbacks of one Open, so earlier
 * ones are dropped before new ones are made. Each concrete banner hides itself in Awake and
 * registers as the current instance, the latest one created winning. Missing scene parts are
 * skipped.
 */
#include "lobby/base_notification.h"

#include "economy/purchase_dialog.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scene_object.h"
#include "engine/text.h"

namespace {

// Callers may pass nullptr, and calling an empty std::function would throw.
void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// Overrides must call this, or the banner starts out in whatever state the scene gave it.
void BaseNotification::Awake() { Hide(); }

void BaseNotification::Show() {
  if (!canvasGrp) return;
  canvasGrp->alpha = 1;
  canvasGrp->interactable = true;
  canvasGrp->blocksRaycasts = true;
}

void BaseNotification::Hide() {
  if (!canvasGrp) return;
  canvasGrp->alpha = 0;
  canvasGrp->interactable = false;
  canvasGrp->blocksRaycasts = false;
}

void BaseNotification::RemoveButtonListeners() { confirmClick_.Reset(); }

void GenericNotification::Awake() {
  BaseNotification::Awake();
  instance = this;
  // Only the latest banner shows the store's message.
  coinsAdded_ = Store::OnCoinsAddedMessage().Subscribe([this](const std::string& message) {
    // Uses the two-argument Open, so the store's message gets a confirm button only and no
    // completion.
    if (instance == this) Open(message, nullptr);
  });
}

void GenericNotification::OnDestroy() {
  // Leaves the pointer alone when a later banner has already taken it over.
  if (instance == this) instance = nullptr;
}

// coinsAdded_ is left in place: it belongs to the banner's whole life, not to a single Open.
void GenericNotification::RemoveButtonListeners() {
  BaseNotification::RemoveButtonListeners();
  cancelClick_.Reset();
}

void GenericNotification::Open(const std::string& message, std::function<void()> completion) {
  Open(message, false, std::move(completion), nullptr);
}

void GenericNotification::Open(const std::string& message, bool cancelEnabled, std::function<void()> completion,
                               std::function<void()> cancelled) {
  // Needed above all for cancel, which is subscribed again only when enabled: without this, a
  // message without cancel would keep the previous caller's cancelled handler.
  RemoveButtonListeners();
  if (messageText) messageText->text = message;
  if (cancelBtn) {
    cancelBtn->Object().SetActive(cancelEnabled);
    cancelBtn->interactable = true;
    if (cancelEnabled)
      cancelClick_ = cancelBtn->onClick.Subscribe([this, cancelled] {
        RemoveButtonListeners();
        Run(cancelled);
        Hide();
      });
  }
  if (confirmBtn) {
    confirmBtn->interactable = true;
    confirmClick_ = confirmBtn->onClick.Subscribe([this, completion] {
      RemoveButtonListeners();
      Run(completion);
      Hide();
    });
  }
  Show();
}

void OutOfCreditsNotification::Awake() {
  BaseNotification::Awake();
  instance = this;
}

void OutOfCreditsNotification::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void OutOfCreditsNotification::RemoveButtonListeners() {
  BaseNotification::RemoveButtonListeners();
  rewardClick_.Reset();
  closeClick_.Reset();
}

void OutOfCreditsNotification::Open(std::function<void()> completion) {
  RemoveButtonListeners();
  if (confirmBtn)
    confirmClick_ = confirmBtn->onClick.Subscribe([this, completion] {
      // The store may not exist, in which case the press still runs the completion.
      if (Store* store = Store::Instance()) store->Open();
      Run(completion);
      RemoveButtonListeners();
    });
  if (rewardBtn)
    rewardClick_ = rewardBtn->onClick.Subscribe([this, completion] {
      Run(completion);
      RemoveButtonListeners();
    });
  if (closeBtn)
    closeClick_ = closeBtn->onClick.Subscribe([this, completion] {
      Run(completion);
      RemoveButtonListeners();
      Hide();
    });
  Show();
}
