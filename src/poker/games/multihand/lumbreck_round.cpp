/*
 * Plays a hundred-hand round under the completed-four rule. LBHand finds the result and pays it as
 * the ordinary four, its view marks the completing cards and starts the clip, and the dealer draws
 * the hands in order and waits for the clip where a completed four is new. The dealer's
 * isDealHandLB carries the main hand's dealt result into the draw, where it suppresses those
 * waits.
 */
#include "poker/games/multihand/lumbreck_round.h"

#include <algorithm>
#include <limits>

#include "engine/scene_object.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/poker_evaluator.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/games/multihand/lumbreck_evaluator.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand_indicator.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

GameAudio* Audio() { return AudioController::Get<GameAudio>(); }

// Starts the clip without waiting for it, unlike PlayLumbreckIfNew, which holds up the draw until
// it ends.
void StartLumbreckClip() {
  GameAudio* audio = Audio();
  if (audio && audio->IsActiveAndEnabled()) audio->StartRoutine(audio->PlayLumbreck(), "PlayLumbreck");
}

}  // namespace

// --- hand ---

EvalType LBHand::GetEval() const {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) {
    LogManager::LogError("Hand " + Object().Name() + " evaluated without an active paytable");
    return EvalType::None;
  }
  return LBEvaluator::Evaluate(GetCardInts(), *paytable);
}

void LBHand::OnEvaluate(EvalType eval, std::int32_t bet) {
  // The result and the win are stored before the view and the completion event, so whoever reacts
  // to either can already read both. A hand with no result still raises both events but skips the
  // view.
  OnHandEvalStart.Raise();
  Eval = eval;
  SetWin(WinFor(eval, bet));
  if (eval == EvalType::None) {
    OnHandEvalComplete.Raise(this, EvalType::None);
    return;
  }
  // The completing cards are those of the test that found the completed four, just now.
  if (LBEvaluator::IsLBEval(eval) && Index == 0)
    if (auto* view = dynamic_cast<LB100HandInterface*>(Interface))
      view->SetLBCards(PokerEvaluator::Pcat().getLBcard1(), PokerEvaluator::Pcat().getLBcard2());
  if (Interface) Interface->ShowEvaluation(eval);
  OnHandEvalComplete.Raise(this, eval);
}

std::int32_t LBHand::WinFor(EvalType eval, std::int32_t bet) const {
  // A FourKind_LB is priced as FourKind, while Eval keeps the completed form for the display.
  return Hands::Hand::WinFor(LBEvaluator::IsLBEval(eval) ? LBEvaluator::GetNonLBEvalForLB(eval) : eval, bet);
}

// --- main hand view ---

void LB100HandInterface::ShowEvaluation(EvalType eval) {
  // The win columns and the label show the completed-four result itself.
  CorlithHandInterface::ShowEvaluation(eval);
  if (LBEvaluator::IsLBEval(eval)) StartLumbreckClip();
}

void LB100HandInterface::HideEvaluation() {
  CorlithHandInterface::HideEvaluation();
  DisableLBCardIcons();
}

void LB100HandInterface::DisableLBCardIcons() {
  for (engine::SceneObject* icon : lbCardIcons)
    if (icon) icon->SetActive(false);
}

void LB100HandInterface::SetLBCards(int c1, int c2) {
  // Old marks go first, since a new pair may sit elsewhere. Positions outside the icon list, such
  // as -1, mark nothing.
  DisableLBCardIcons();
  for (int position : {c1, c2})
    if (position >= 0 && position < static_cast<int>(lbCardIcons.size()) && lbCardIcons[static_cast<std::size_t>(position)])
      lbCardIcons[static_cast<std::size_t>(position)]->SetActive(true);
}

// --- dealer ---

void LB100Dealer::Start() {
  // Set before the base class starts, so that its Start already finds this speed.
  smallHandsDrawSpeed = 1.0f;
  CorlithDealer::Start();
}

void LB100Dealer::OnDealHandComplete() {
  // Cleared before the early return, so a deal without a main hand cannot keep the flag of the
  // last round.
  isDealHandLB = false;
  if (hands.empty() || !hands.front()) return;
  hands.front()->Evaluate();
  isDealHandLB = LBEvaluator::IsLBEval(hands.front()->Eval);
  DisplayDealHandEval();
}

engine::Routine LB100Dealer::PlayLumbreckIfNew(const Hands::Hand& hand) {
  if (!LBEvaluator::IsLBEval(hand.Eval) || isDealHandLB) co_return;
  if (GameAudio* audio = Audio()) co_await audio->PlayLumbreck();
}

engine::Routine LB100Dealer::DrawHands() {
  BeginDraw();
  co_await DrawStartDelay();
  HandsDrawn = 0;
  // Never more hands than exist, even if the bet asks for more.
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    StartRoutine(i == 0 ? DrawHand(hand) : DrawWholeHand(hand), i == 0 ? "DrawHand" : "DrawWholeHand");
    if (WaitsForHand(i)) co_await WaitForHandDraw();
    // The hand must be evaluated here first, because the wait that follows decides by its Eval.
    OnHandDrawn(hand);
    // In every speed mode, instant included: the clip is the announcement.
    co_await PlayLumbreckIfNew(*hand);
  }
  co_await WaitForDrawToComplete();
  co_await OnDrawComplete();
  EndDraw();
  // Reset only after the last hand, as every hand of the loop reads it.
  isDealHandLB = false;
  StateComplete();
}

void LB100Dealer::OnHandDrawn(Hands::Hand* hand) {
  if (!hand) return;
  hand->Evaluate();
  DisplayDrawHandEval();
  OnDrawnHandWrapper(hand->Index);
  // Fast modes skip just the ordinary win sound; the completed-four wait in DrawHands is not
  // affected.
  if (Turbo() || instantDeal) return;
  GameAudio* audio = Audio();
  if (audio && hand->Win() > 0 && NumHands() > 1) audio->HandEvaluates(hand->Index, hand->Eval);
}
