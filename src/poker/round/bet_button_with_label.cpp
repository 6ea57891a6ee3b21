/*
 * Runs the bet buttons of a hands-bet screen and keeps their labels in step with the bet. A press
 * goes to the managers, and the label is written from HandsBetManager when
 * BetManager::onBetChanged is raised, not by the press itself. The click subscription is made once
 * in Awake, while the bet subscription lasts only from OnEnable to OnDisable. Only the three
 * hands-bet types have a label to follow; BetMax just acts.
 */
#include "poker/round/bet_button_with_label.h"

#include <string>

#include "engine/button.h"
#include "engine/text.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hands_bet_manager.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

void BetButtonWithLabel::SetInteractable(bool interactable) {
  if (btn_) btn_->interactable = interactable;
}

// Keeps the button in its own btn_, which SetInteractable uses too.
void BetButtonWithLabel::Awake() {
  btn_ = GetComponent<engine::Button>();
  if (btn_) click_ = btn_->onClick.Subscribe([this] { OnButtonPressed(); });
}

void BetButtonWithLabel::OnEnable() {
  if (!ShowsHandsBet()) return;
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
  // The bet may have changed while the button was hidden.
  OnBetChanged();
}

void BetButtonWithLabel::OnDisable() { betChanged_.Reset(); }

void BetButtonWithLabel::OnBetChanged() {
  const HandsBetManager* hands = HandsBetManager::_instance();
  // Without a hands manager or a label the old text stays.
  if (!hands || !label) return;
  switch (betType) {
    case BetType::BetPerHand:
      label->SetText(std::to_string(hands->TotalBetPerHand()));
      break;
    case BetType::HandsBet:
    // Both steps change the same number of hands, so they show the same figure.
    case BetType::HandsBet10:
      label->SetText(std::to_string(hands->HandsBet));
      break;
    default:
      break;
  }
}

void BetButtonWithLabel::OnButtonPressed() {
  BetManager* bets = BetManager::_instance();
  if (!bets || !bets->Initialised) return;
  HandsBetManager* hands = HandsBetManager::_instance();
  switch (betType) {
    case BetType::BetMax: {
      bets->BetMax();
      const Dealer* dealer = Dealer::_instance();
      // A missing dealer counts as a single hand here, so the pay grid can still run its sweep.
      const bool singleHand = !dealer || dealer->NumHands() == 1;
      GameSeePaysController* seePays = GameSeePaysController::_instance();
      // The pay grid's sweep plays its own sounds.
      if (singleHand && seePays)
        seePays->BetMax();
      else if (auto* audio = AudioController::Get<GameAudio>())
        audio->BetMax();
      break;
    }
    case BetType::BetPerHand:
      Click();
      if (hands) hands->IncrementBetPerHand();
      break;
    case BetType::HandsBet:
      Click();
      if (hands) hands->IncrementHandsBet();
      break;
    case BetType::HandsBet10:
      Click();
      if (hands) hands->IncrementTenHandsBet();
      break;
    default:
      break;
  }
}

bool BetButtonWithLabel::ShowsHandsBet() const {
  return betType == BetType::BetPerHand || betType == BetType::HandsBet ||
         betType == BetType::HandsBet10;
}

void BetButtonWithLabel::Click() const {
  if (!playClickSound) return;
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}
