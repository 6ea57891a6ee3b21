/*
 * Turns a press of a keno button into one call on the bet manager, chosen by bet type, and then
 * plays a sound. In the other direction, the manager's OnBetChanged event refreshes the label, so
 * the button keeps no bet of its own.
 */
#include "keno/engine/keno_bet_button.h"

#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

namespace {

void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace

void KenoBetButton::Awake() {
  // Not the poker button's wiring: these presses belong to the keno bet manager.
  button_ = GetComponent<engine::Button>();
  if (button_) click_ = button_->onClick.Subscribe([this] { KenoPressed(); });
}

void KenoBetButton::OnEnable() {
  // Subscribing does not refresh the label; its text changes with the next raised event. The click
  // subscription is separate and is made in Awake.
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { RefreshLabel(); });
}

void KenoBetButton::OnDisable() { betChanged_.Reset(); }

void KenoBetButton::SetInteractable(bool interactable) {
  if (button_) button_->interactable = interactable;
}

void KenoBetButton::KenoPressed() {
  KenoBetManager* bets = KenoBetManager::Instance();
  // A press that comes too early is dropped without a sound.
  if (!bets || !bets->Initialised) return;
  switch (betType) {
    case BetType::BetOne:
      bets->IncreaseBet(1);
      Click();
      break;
    case BetType::BetMax:
      bets->BetMax();
      Click();
      break;
    case BetType::KenoIncrementBetPerCard:
      bets->IncreaseAllBets();
      Click();
      break;
    case BetType::KenoIncrementCards:
      bets->IncrementCardsBet();
      Click();
      break;
    case BetType::KenoBetMaxPerCard:
      bets->MultiMaxBet();
      // This type plays the keno game's own maximum-bet sound instead of the common click.
      if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->BetMax();
      break;
    case BetType::KenoBetOnePerCard:
      bets->MultiIncreaseBet(1);
      Click();
      break;
    default:
      break;
  }
}

void KenoBetButton::RefreshLabel() {
  if (!label) return;
  const KenoGame* game = KenoGame::Instance();
  if (!game) return;
  // Only these two bet types write the label; with other types its text stays as it was set. With
  // no cards the bet shows as 0.
  if (betType == BetType::KenoIncrementCards)
    label->text = std::to_string(game->EnabledCards());
  else if (betType == BetType::KenoIncrementBetPerCard)
    label->text = std::to_string(game->Cards.empty() ? 0 : game->Cards.front()->Bet);
}
