/*
 * Turns a press on a bet button into a change of the bet, with its sound. Awake subscribes Pressed
 * to the button's click; Pressed checks that betting is possible, runs the OnPress hook and then
 * picks the action from betType. The bet itself lives in the bet manager singletons, looked up
 * afresh on each press, so the button keeps no figure of its own.
 */
#include "poker/round/bet_button.h"

#include "engine/scene_object.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/tutorial.h"
#include "shell/app_audio.h"

namespace {

void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

// A missing dealer counts as one hand.
std::int32_t DealerHands() {
  const Dealer* dealer = Dealer::_instance();
  return dealer ? dealer->NumHands() : 1;
}

}  // namespace

// Does nothing until Awake has found the button.
void BetButton::SetInteractable(bool interactable) {
  if (button_) button_->interactable = interactable;
}

void BetButton::Awake() {
  button_ = GetComponent<engine::Button>();
  if (button_) click_ = button_->onClick.Subscribe([this] { Pressed(); });
}

void BetButton::Pressed() {
  BetManager* bets = BetManager::_instance();
  // Returns before OnPress, so a derived button's hook does not run for an ignored press.
  if (!bets || !bets->Initialised || Tutorial::TutorialDealStateActive) return;
  OnPress();
  switch (betType) {
    case BetType::BetOne: {
      bets->BetOne();
      // Read after BetOne so the sound matches the new bet. With several hands the first hand's
      // bet chooses the clip instead of the total.
      const std::int32_t bet = DealerHands() == 1 ? bets->GetTotalBet() : bets->GetBetForHand(0);
      if (auto* audio = AudioController::Get<GameAudio>()) audio->OnBetChanged(bet);
      break;
    }
    case BetType::BetAll:
      Click();
      bets->BetAllHands();
      break;
    case BetType::BetMax: {
      bets->BetMax();
      // Unlike DealerHands, a missing dealer does not count as one hand here: the press then gets
      // the plain click.
      const Dealer* dealer = Dealer::_instance();
      GameSeePaysController* seePays = GameSeePaysController::_instance();
      // The pay grid's sweep plays its own sounds.
      if (dealer && dealer->NumHands() == 1 && seePays)
        seePays->BetMax();
      else
        Click();
      break;
    }
    case BetType::BetPerHand:
      Click();
      // The click has already played, so a screen without this manager still answers the press
      // with a sound.
      if (auto* hands = HandsBetManager::_instance()) hands->IncrementBetPerHand();
      break;
    case BetType::HandsBet:
      Click();
      bets->IncrementHandsBet();
      break;
    case BetType::HandsBet10:
      Click();
      bets->IncrementTenHandsBet();
      break;
    case BetType::IncrementLines:
      Click();
      if (auto* lines = LineBetManager::_instance()) lines->IncrementLines();
      break;
    case BetType::IncrementBetPerLine:
      Click();
      if (auto* lines = LineBetManager::_instance()) lines->IncrementBetPerLine();
      break;
    case BetType::IncrementLineHandsBet:
      Click();
      if (auto* lines = LineBetManager::_instance()) lines->IncrementHandsBet();
      break;
    case BetType::BonusBet:
      Click();
      // The whole bonus or none: any part of it would buy the same multiplier odds for less.
      if (auto* lines = LineBetManager::_instance()) lines->IncrementBonusBet(0, lines->maximumBonusBetPerHand);
      break;
    // The keno types change nothing here, though OnPress has already run for them.
    case BetType::KenoIncrementBetPerCard:
    case BetType::KenoIncrementCards:
    case BetType::KenoBetMaxPerCard:
    case BetType::KenoBetOnePerCard:
      break;
  }
}
