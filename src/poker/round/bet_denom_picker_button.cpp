/*
 * Shows the denomination in play as a picture and opens the chooser when pressed. The picture is
 * looked up by name from CreditManager's value, at start and after each change. Two conditions
 * decide whether the button can be used: the panel's wish, kept in allowed_, and the contest
 * state, asked afresh each time. SetInteractable and the contest and menu events all end in Apply,
 * which combines the two.
 */
#include "poker/round/bet_denom_picker_button.h"

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/image.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/game_interface.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/game_menu_signals.h"

void BetDenomPickerButton::Awake() {
  btn_ = GetComponent<engine::Button>();
  img_ = GetComponent<engine::Image>();
  if (btn_) click_ = btn_->onClick.Subscribe([this] { BetDenomPressed(); });
  SetBetDenomAmount();
}

// Events raised while the button was disabled are missed, so the last two calls bring the picture
// and the contest state up to date.
void BetDenomPickerButton::OnEnable() {
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe(
      [this](std::int32_t denom) { OnDenomChanged(denom); });
  menuState_ = GameMenuSignals::OnStateChanged().Subscribe([this](bool open) { OnMenuStateChange(open); });
  session_ = ContestController::OnCurrentSessionChange().Subscribe(
      [this](ContestSession* session) { OnContestSessionChange(session); });
  contestData_ = ContestController::OnContestDataChange().Subscribe(
      [this](const ContestController::ContestData& data) { OnContestDataChange(data); });
  SetBetDenomAmount();
  CheckContestState();
}

void BetDenomPickerButton::OnDisable() {
  denomChanged_.Reset();
  menuState_.Reset();
  session_.Reset();
  contestData_.Reset();
}

// Remembers the wish even during a contest, so it can take effect when the contest ends.
void BetDenomPickerButton::SetInteractable(bool interactable) {
  allowed_ = interactable;
  Apply();
}

int BetDenomPickerButton::GetBetDenom() { return CreditManager::Denom(); }

void BetDenomPickerButton::SetBetDenomAmount() {
  if (!img_) return;
  // A denomination of 25 gives "25c" and 100 gives "$1"; the sprite must carry exactly that name.
  const std::string name = GameInterface::DenomImageName(GetBetDenom());
  std::shared_ptr<const engine::Sprite> match;
  for (const auto& sprite : denomImages)
    if (sprite && sprite->name == name) match = sprite;
  if (match) img_->sprite = match;
}

void BetDenomPickerButton::CheckContestState() { Apply(); }

void BetDenomPickerButton::BetDenomPressed() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  DialogSystem::Push<BetDenomSelectDialog>(
      DialogSystem::OpenMethod::Stack, [self = Handle()](BetDenomSelectDialog& dialog) {
        // The dialog opens in a later frame; the button may be gone by then.
        auto* button = dynamic_cast<BetDenomPickerButton*>(self.Get());
        if (!button) return;
        // Assigning replaces the subscription to the chooser opened before.
        button->chooserClosed_ =
            dialog.OnClose.Subscribe([button] { button->OnBetDenomClosed(); });
      });
}

void BetDenomPickerButton::OnBetDenomClosed() {
  // A poker screen follows the denomination through OnDenomChanged and its panel.
  if (OnChooserClosed.HasSubscribers()) OnChooserClosed.Raise();
}

// Ignores the value sent and reads CreditManager again, so the new denomination must be stored
// before the event is raised.
void BetDenomPickerButton::OnDenomChanged(std::int32_t) { SetBetDenomAmount(); }

// The session is not used: Apply asks InContest(), which must already give the new state when this
// event arrives.
void BetDenomPickerButton::OnContestSessionChange(ContestSession*) { CheckContestState(); }

void BetDenomPickerButton::OnContestDataChange(const ContestController::ContestData&) {
  CheckContestState();
}

void BetDenomPickerButton::OnMenuStateChange(bool) { CheckContestState(); }

void BetDenomPickerButton::Apply() {
  const bool inContest = ContestController::InContest();
  // Leaving a contest must not reopen the chooser in the middle of a round.
  if (btn_) btn_->interactable = !inContest && allowed_;
  // The picture depends on the contest alone. If a contest ends in mid-round, allowed_ is still
  // false: the picture returns at once, but the button stays locked until the panel allows it.
  if (img_) img_->SetEnabled(!inContest);
}
