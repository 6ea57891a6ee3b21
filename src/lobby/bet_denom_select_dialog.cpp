/*
 * Lets the player choose the denomination in play and tells the rest of the app about it. SetBet
 * raises one event with the old value, stores the new one through CreditManager, raises a second
 * event and closes the dialog. Both events are static, so their subscriptions are not tied to one
 * dialog's life.
 */
#include "lobby/bet_denom_select_dialog.h"

#include <algorithm>
#include <array>

#include "economy/credit_manager.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "poker/round/bet_denom_select_button.h"
#include "poker/round/app_audio.h"
#include "poker/round/audio_controller.h"
#include "shell/dialog_system.h"

void BetDenomSelectDialog::Open() {
  // Marked before the base class opens the dialog, so the pictures already match the denomination
  // in play.
  MarkCurrentDenomination();
  Dialog::Open();
}

void BetDenomSelectDialog::MarkCurrentDenomination() {
  const std::int64_t current = CreditManager::Denom();
  // Sets the sprite of each choice that has an image, not just the current one, which also clears
  // the mark left by an earlier opening.
  for (BetDenomSelectButton* choice : Object().GetComponentsInChildren<BetDenomSelectButton>(true))
    if (auto* picture = choice->GetComponent<engine::Image>())
      picture->sprite = choice->bet == current ? currentChoiceSprite : choiceSprite;
}

std::span<const std::int32_t> BetDenomSelectDialog::Denominations() {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<std::int32_t, 6> kDenominations{1, 5, 25, 100, 500, 2500};
  return kDenominations;
}

bool BetDenomSelectDialog::Offers(std::int32_t denomination) {
  const auto offered = Denominations();
  return std::find(offered.begin(), offered.end(), denomination) != offered.end();
}

void BetDenomSelectDialog::SetBet(std::int32_t denomination) {
  // Has to come before SetDenom, since it reads the value about to be replaced: going from 5 to 25
  // raises 5 here and 25 below.
  OnDenomPreChange().Raise(static_cast<std::int32_t>(CreditManager::Denom()));
  if (denomination > 0) CreditManager::SetDenom(denomination);
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  OnDenomChanged().Raise(denomination);
  Close();
}

void BetDenomSelectDialog::StorePressed() {
  Close();
  DialogSystem::OpenPurchaseDialog("BetDenomSelectDialog");
}

BetDenomSelectDialog::OnDenomChangedHandler& BetDenomSelectDialog::OnDenomPreChange() {
  static OnDenomChangedHandler event;
  return event;
}

BetDenomSelectDialog::OnDenomChangedHandler& BetDenomSelectDialog::OnDenomChanged() {
  static OnDenomChangedHandler event;
  return event;
}

void BetDenomSelectDialog::ResetForTests() {
  OnDenomPreChange().Clear();
  OnDenomChanged().Clear();
}
