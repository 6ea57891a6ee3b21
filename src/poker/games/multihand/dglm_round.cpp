/*
 * Runs the deal, draw and rollup steps particular to the double game. Before the deal the dealer
 * works out whether the main hand is about to get the top award, and that flag steers the card and
 * value of the deal multiplier. At a bonus bet of 2 the main hand's draw stops on one card to
 * reveal the draw multiplier, which may have been decided before the draw begins. A dealt top
 * award skips the draw and goes on to a skipped rollup. When the rollup completes, the summary is
 * filled and the multipliers are reset.
 */
#include "poker/games/multihand/dglm_round.h"

#include <algorithm>
#include <array>
#include <vector>

#include "poker/core/pack.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/poker_evaluator.h"
#include "poker/games/multihand/dglm_bonus.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand_interface.h"
#include "poker/round/pick.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

std::int32_t FirstBonusBet() {
  const BetManager* bets = BetManager::_instance();
  return bets && !bets->BonusBets.empty() ? bets->BonusBets.front() : 0;
}

bool MultiplierAnimating() {
  const GLMManager* manager = GLMManager::Instance();
  return manager && manager->IsAnimating;
}

}  // namespace

bool DGLMDealer::IsBonusEligible() const { return FirstBonusBet() > 0; }

// Exactly 2 is needed here, while the deal multiplier is open to any bonus bet above 0.
bool DGLMDealer::IsDrawBonusEligible() const { return FirstBonusBet() == 2; }

bool DGLMDealer::PeekMainHandEvalIsTopAward() const {
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  const Paytable* paytable = PaytableController::Active();
  if (!main || !main->Pack || !paytable) return false;
  std::vector<CardPtr> picked;
  if (PickAvailable()) picked = Pick::Pick::Instance()->GetPickedCards();
  // The deal takes picked cards out of the pack and the rest from its top, in deal order.
  Pack pack = main->Pack->Clone();
  std::array<int, Hands::Hand::kCardCount> codes{};
  // A slot that gets no card keeps -1.
  codes.fill(-1);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Picked cards fill the first slots and the top of the pack the rest: with two picks, slots 0
    // and 1 are the picks and 2 to 4 are dealt. A picked card that the pack does not contain still
    // counts, through the line below.
    CardPtr card = i < picked.size() ? pack.FindMatchingCard(*picked[i]) : pack.Deal();
    if (!card && i < picked.size()) card = picked[i];
    if (card) codes[i] = card->Eval;
  }
  return PokerEvaluator::Evaluate(codes, *paytable) == paytable->TopAward();
}

engine::Routine DGLMDealer::DealHands() {
  // Must come before the base deal: the peek reads the cards still in the pack, and the two
  // multiplier hooks below read the flag.
  isDealtTopAward = PeekMainHandEvalIsTopAward();
  co_await GLMDealer::DealHands();
}

int DGLMDealer::ChooseBonusCard(GLMManager& manager) {
  if (!isDealtTopAward) return manager.SetMultiplierCard();
  // A top award shows the multiplier on the last card.
  manager.chosenCardIndex = Hands::Hand::kCardCount - 1;
  return manager.chosenCardIndex;
}

void DGLMDealer::CreateDealMultiplier(GLMManager& manager, int index) {
  auto* bonus = dynamic_cast<DGLMBonusManager*>(&manager);
  // The fixed top award multiplier needs the double game's manager, a dealt top award and a bonus
  // bet of 2. At a bet of 1 a dealt top award still takes the ordinary path.
  if (bonus && isDealtTopAward && FirstBonusBet() == 2) {
    bonus->OnChosenCardDealtWithTopAward(index);
    return;
  }
  manager.OnChosenCardDealt(index);
}

engine::Routine DGLMDealer::DrawHands() {
  // Cleared each round so that a card chosen for an earlier draw is not used again.
  decidedDrawPosition_ = -1;
  // Done ahead of BeginDraw, so DrawMultiplier already has its value when the draw starts, though
  // the player sees it later.
  if (DecidesDrawBeforeReveal() && IsDrawBonusEligible()) DecideDrawMultiplier();
  BeginDraw();
  co_await DrawStartDelay();
  HandsDrawn = 0;
  for (std::int32_t i = 0; i < HandsBet() && i < NumHands(); ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    // The draw multiplier is revealed on the main hand alone; the other hands draw the ordinary
    // way. Each hand runs as its own routine, and the wait below spaces them.
    if (i == 0 && IsDrawBonusEligible())
      StartRoutine(DrawDGLMHand(hand), "DrawDGLMHand");
    else
      StartRoutine(DrawHand(hand), "DrawHand");
    co_await WaitForHandDraw();
    OnHandDrawn(hand);
  }
  co_await WaitForDrawToComplete();
  co_await OnDrawComplete();
  EndDraw();
  StateComplete();
}

void DGLMDealer::DecideDrawMultiplier() {
  GLMManager* manager = GLMManager::Instance();
  if (!manager) return;
  decidedDrawPosition_ = manager->SetMultiplierCard();
  DGLMBonusManager* bonus = DGLMBonusManager::Instance();
  if (!bonus) return;
  decidedDrawMultiplier_ = bonus->ChooseDrawMultiplier();
  // A value below 1 is stored as 1, which the total treats as not won.
  bonus->DrawMultiplier = std::max(decidedDrawMultiplier_, 1);
}

engine::Routine DGLMDealer::DrawDGLMHand(Hands::Hand* hand) {
  _isDrawingHand = true;
  // Picks matter just when the cards are still open; a decided draw already has its cards and has
  // only to turn them over.
  const std::vector<CardPtr> picked = hand && !DrawDecided() ? PicksForDraw(*hand) : std::vector<CardPtr>{};
  std::size_t nextPick = 0;
  GLMManager* manager = GLMManager::Instance();
  // Without a manager the position is -1, which matches no card, so the hand is drawn with no
  // reveal.
  const int drawPosition = DrawDecided() ? decidedDrawPosition_ : manager ? manager->SetMultiplierCard() : -1;
  HandCardsDrawn = 0;
  for (int i = 0; hand && i < static_cast<int>(hand->Cards.size()); ++i) {
    if (!GameInterface::IsTurbo()) co_await TimeUntilNextCard(1.0f);
    const CardPtr& card = hand->Cards[static_cast<std::size_t>(i)];
    // Copied before the reveal can suspend this routine, so the step after it goes by the state
    // seen here.
    const bool held = card && card->Held;
    // Revealed on its position whether or not that card is held, before a new card arrives.
    if (i == drawPosition) co_await RevealDrawMultiplier(i);
    if (!held) {
      // A decided card is revealed. Otherwise the picks are used up in order before the pack: with
      // cards 0 and 3 held and two picks, positions 1 and 2 take the picks and position 4 comes
      // from the pack.
      if (DrawDecided())
        hand->RevealCard(i, !instantDeal && PlayDrawCardSound());
      else if (nextPick < picked.size())
        hand->DealSpecificCard(i, *picked[nextPick++], PlayDrawCardSound());
      else
        hand->DealCard(i, !instantDeal && PlayDrawCardSound());
    }
    ++HandCardsDrawn;
  }
  _isDrawingHand = false;
  // Reached for a null hand as well, which skips the loop but still counts as drawn.
  ++HandsDrawn;
}

engine::Routine DGLMDealer::RevealDrawMultiplier(int cardIndex) {
  if (DGLMBonusManager* bonus = DGLMBonusManager::Instance()) {
    if (DrawDecided())
      bonus->CreateDrawMultiplier(decidedDrawMultiplier_, cardIndex);
    else
      bonus->OnChosenCardDrawn(cardIndex);
  }
  // Holds back the next card until the multiplier has landed. A value of 1 starts no animation and
  // so causes no wait of its own.
  co_await engine::While([] { return MultiplierAnimating(); });
}

void DGLMDealer::HandleDealtTopAward() {
  instantDeal = false;
  ActiveGameRoutine = {};
  const std::int32_t bonusBet = FirstBonusBet();
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayTopAward();
  // The main hand's cards go to the other hands and every position is held, so there is nothing
  // left to draw.
  CopyMainHandDealToOtherHands(false, false);
  const int cards = hands.empty() || !hands.front() ? 0 : static_cast<int>(hands.front()->Cards.size());
  for (int p = 0; p < cards; ++p) HoldCard(p, true);
  DGLMBonusManager* bonus = DGLMBonusManager::Instance();
  // A draw multiplier is given here just when the deal won none. If the deal already made it 20,
  // play goes on below with that value.
  if (bonusBet == 2 && bonus && bonus->Multiplier == 1) {
    if (HandInterface* display = hands.front()->Interface) display->HideEvaluation();
    // Called before the routine starts, because it sets IsAnimating, which the routine waits on.
    // If the value is 1 the flag is not set here and the rollup can follow at once.
    bonus->OnChosenCardDrawn(bonus->SetMultiplierCard());
    StartRoutine(WaitForDrawMultiAndContinueDealtTopAward(), "DealtTopAwardDrawMultiplier");
    return;
  }
  // Starts at 1 to leave out the main hand, as no new multiplier has changed its result.
  EvaluateBetHands(1);
  BeginSkippedRollup();
}

engine::Routine DGLMDealer::WaitForDrawMultiAndContinueDealtTopAward() {
  co_await engine::While([] { return MultiplierAnimating(); });
  // The main hand again too, so the new multiplier applies to it.
  EvaluateBetHands(0);
  BeginSkippedRollup();
}

void DGLMDealer::EvaluateBetHands(int first) {
  // Limited to hands that are both bet on and present: with 10 of them, first 1 evaluates hands 1
  // to 9 and first 0 adds the main hand.
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = first; i < betHands; ++i)
    if (Hands::Hand* hand = hands[static_cast<std::size_t>(i)]) hand->Evaluate();
}

void DGLMDealer::BeginSkippedRollup() {
  StateManager* machine = StateManager::_instance();
  State* state = machine ? machine->BeginState<States::Rollup>() : nullptr;
  // If the rollup cannot begin, the error is logged and the round is not moved on from here.
  if (!state) {
    LogManager::LogError("State not returned.");
    return;
  }
  if (auto* rollup = dynamic_cast<States::Rollup*>(state)) rollup->SkipRollup();
}

void DGLMDeal::OnStart() {
  // The summary of the last round stays up after its rollup, so a new deal has to take it down.
  if (DGLMBonusManager* bonus = DGLMBonusManager::Instance()) bonus->HideRoundMultiplierInfo();
  States::Deal::OnStart();
}

void DGLMRollup::CompleteState() {
  States::Rollup::CompleteState();
  // The summary must read the multipliers before the reset. In the other order both would be 1 and
  // it would not be shown.
  if (DGLMBonusManager* bonus = DGLMBonusManager::Instance()) bonus->DisplayRoundMultiplierInfo();
  if (GLMManager* manager = GLMManager::Instance()) manager->ResetMultiplier();
}
