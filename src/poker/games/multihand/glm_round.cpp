/*
 * Runs a round in which one card position of the main hand can win a multiplier. The dealer picks
 * the position and resets the last multiplier, then has the manager create the new one just before
 * that card is dealt. The manager's IsAnimating flag is the shared gate: the deal, the evaluation
 * display and the hold state all wait on it. Its Multiplier then feeds the hand's payout and the
 * draw label. The other classes step the bets, switch the bet prompts and print the total bet.
 */
#include "poker/games/multihand/glm_round.h"

#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/games/multihand/glm_manager.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/pick.h"
#include "shell/audio_controller.h"

namespace {

// Without a manager nothing counts as animating, so the waits built on this end at once instead of
// hanging.
bool MultiplierAnimating() {
  const GLMManager* manager = GLMManager::Instance();
  return manager && manager->IsAnimating;
}

}  // namespace

engine::Routine GLMDealer::WaitForBonusToFinishAnimating() {
  co_await engine::While([] { return MultiplierAnimating(); });
}

bool GLMDealer::IsBonusEligible() const {
  const BetManager* bets = BetManager::_instance();
  return bets && bets->IsBetMax();
}

engine::Routine GLMDealer::DealHands() {
  Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  if (!main) co_return;
  std::vector<CardPtr> picked;
  // Taken once, before the first wait. A list shorter than the hand is allowed: the positions past
  // its end get ordinary cards.
  if (PickAvailable()) picked = Pick::Pick::Instance()->GetPickedCards();
  GLMManager* manager = GLMManager::Instance();
  int bonusCard = -1;
  if (manager) {
    // The position is chosen even when the round is not eligible; eligibility only decides whether
    // a multiplier is created there.
    bonusCard = ChooseBonusCard(*manager);
    manager->ResetMultiplier();
  }
  // Settled before the first wait, so a bet change during the deal can't alter it.
  const bool eligible = manager && IsBonusEligible();
  co_await engine::Seconds(0.1);
  for (int i = 0; i < static_cast<int>(main->Cards.size()); ++i) {
    const bool turbo = GameInterface::IsTurbo();
    if (!turbo) co_await TimeUntilNextCard(1.0f);
    if (eligible && i == bonusCard) {
      CreateDealMultiplier(*manager, i);
      co_await WaitForBonusToFinishAnimating();
    }
    if (PickAvailable() && i < static_cast<int>(picked.size()))
      main->DealSpecificCard(i, *picked[static_cast<std::size_t>(i)], !turbo);
    else
      main->DealCard(i, !instantDeal && !turbo);
  }
  co_await FinishDeal(*main);
}

int GLMDealer::ChooseBonusCard(GLMManager& manager) { return manager.SetMultiplierCard(); }

void GLMDealer::CreateDealMultiplier(GLMManager& manager, int index) { manager.OnChosenCardDealt(index); }

engine::Routine GLMDealer::DrawHands() {
  if (GLMManager* manager = GLMManager::Instance()) manager->OnDraw();
  co_await Dealer::DrawHands();
}

void GLMDealer::DisplayDealHandEval() {
  // Started as a routine of its own because this override can't wait itself; the caller goes on at
  // once.
  StartRoutine(DisplayDealHandEvalWhenLanded(), "DisplayDealHandEval");
}

engine::Routine GLMDealer::DisplayDealHandEvalWhenLanded() {
  co_await WaitForBonusToFinishAnimating();
  Dealer::DisplayDealHandEval();
}

void GLMDealer::DisplayDrawHandEval() {
  // Cleared before the checks, so a hand without an evaluation leaves an empty label and not the
  // last round's text.
  ClearHandEvalDisplay();
  if (!drawHandLabel || hands.empty() || !hands.front() || hands.front()->Eval == EvalType::None) return;
  std::string label = EvalLabels::GetHandLabel(hands.front()->Eval, false);
  const GLMManager* manager = GLMManager::Instance();
  if (manager && manager->Multiplier >= 2) label += " " + std::to_string(manager->Multiplier) + "X";
  drawHandLabel->SetText(label);
}

bool GLMDealer::PlayDrawCardSound() const { return !GameInterface::IsTurbo(); }

std::int32_t GLMHand::GetMultiplier(bool isBetMax) const {
  const GLMManager* manager = GLMManager::Instance();
  return isBetMax && manager ? manager->Multiplier : 1;
}

void GLMHold::OnStart() { StartRoutine(StartWhenLanded(), "GLMHoldStart"); }

engine::Routine GLMHold::StartWhenLanded() {
  co_await engine::While([] { return MultiplierAnimating(); });
  Hold::OnStart();
}

void GLMHandsBetManager::IncrementHandsBet() {
  const std::int32_t hands = NumHands();
  // With 5 hands, 4 steps to 5, and 5 would step to 6 and so goes back to 1.
  HandsBet = HandsBet + 1 > hands ? 1 : HandsBet + 1;
  UpdateBets();
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayClipForHands(HandsBet);
}

void GLMHandsBetManager::IncrementBetPerHand() {
  if (BetPerHand == maximumBetPerHand) {
    // With both maxima at 5 the steps run 5+0, 5+5, 1+0. Where the bonus maximum and the bonus bet
    // are both 0, the next branch applies and the bet goes straight back to 1.
    if (BonusBetPerHand != maximumBonusBetPerHand && maximumBonusBetPerHand > 0) {
      BonusBetPerHand = maximumBonusBetPerHand;
    } else if (BonusBetPerHand == maximumBonusBetPerHand) {
      BetPerHand = 1;
      BonusBetPerHand = 0;
    } else {
      ++BetPerHand;
    }
  } else {
    ++BetPerHand;
  }
  UpdateBets();
  GameAudio* audio = AudioController::Get<GameAudio>();
  if (!audio) return;
  const bool wholeBet =
      maximumBonusBetPerHand > 0 && TotalBetPerHand() == maximumBetPerHand + maximumBonusBetPerHand;
  // BetPerHand is still 5 after the bonus bet is added, so the whole bet of 5+5 passes 6 to be
  // told apart from a plain 5.
  audio->PlayClipForBet(wholeBet ? 6 : BetPerHand);
}

void GLMBetNag::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
}

void GLMBetNag::OnDisable() { betChanged_.Reset(); }

void GLMBetNag::OnBetChanged() {
  const BetManager* bets = BetManager::_instance();
  const bool bonus = bets && !bets->BonusBets.empty() && bets->BonusBets.front() > 0;
  if (betNag) betNag->SetActive(!bonus);
  if (betMaxObject) betMaxObject->SetActive(bonus);
}

void GLMGameInterface::SetBetCounter() {
  ResetWin();
  const BetManager* bets = BetManager::_instance();
  if (betCounter) betCounter->SetText(std::to_string(bets ? bets->GetTotalBet() : 0));
}
