/*
 * Runs a reel round on top of the base dealer. Spins are shown by the hands' reel views, and the
 * wait routines poll those views until no reel turns. Hands beyond the bet count stay in the list
 * but are left out when wins are evaluated. A dealt top award takes its own path: the main deal is
 * copied to the other hands, held, evaluated on the bet hands and passed to the roll-up state.
 */
#include "poker/games/reels/spin_dealer.h"

#include <algorithm>

#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

// Null for a missing hand and for an interface that is not a reel view, so callers must test the
// result.
SpinHandInterface* ViewOf(const Hands::Hand* hand) {
  return hand ? dynamic_cast<SpinHandInterface*>(hand->Interface) : nullptr;
}

}  // namespace

bool SpinDealer::InstantSpin() const { return instantDeal || GameInterface::IsTurbo(); }

std::int32_t SpinDealer::HandsBet() const {
  const BetManager* bets = BetManager::_instance();
  return bets ? bets->GetActiveHands() : 0;
}

void SpinDealer::OnPaytableChanged(Paytable* paytable) {
  for (Hands::Hand* hand : hands)
    if (SpinHandInterface* view = ViewOf(hand)) view->InitialisePaylineRenderer();
  IsFirstIdleState = true;
  IsFirstBetPressed = false;
  Dealer::OnPaytableChanged(paytable);
}

bool SpinDealer::AnyReelSpinning() const {
  return std::any_of(hands.begin(), hands.end(), [](const Hands::Hand* hand) {
    const SpinHandInterface* view = ViewOf(hand);
    return view && view->IsSpinning();
  });
}

void SpinDealer::StopAllSpinning() {
  for (Hands::Hand* hand : hands)
    if (auto* spinHand = dynamic_cast<SpinHand*>(hand)) spinHand->StopSpinning();
}

void SpinDealer::DealInstantly() {
  Dealer::DealInstantly();
  // Stopping comes after the base step, so a spin started by that step is stopped too;
  // DrawInstantly uses the opposite order.
  StopAllSpinning();
}

void SpinDealer::DrawInstantly() {
  StopAllSpinning();
  Dealer::DrawInstantly();
}

engine::Routine SpinDealer::DealHands() {
  IsFirstIdleState = false;
  for (Hands::Hand* hand : hands)
    if (SpinHandInterface* view = ViewOf(hand)) view->SetCardBacks();
  co_await Dealer::DealHands();
}

// Nothing happens per hand: OnDrawComplete evaluates the bet hands together.
void SpinDealer::OnHandDrawn(Hands::Hand* /*hand*/) {}

engine::Routine SpinDealer::OnDrawComplete() {
  // The smaller count keeps the index inside the list: 5 hands bet with 3 present evaluates hands
  // 0 to 2.
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i)
    if (Hands::Hand* hand = hands[static_cast<std::size_t>(i)]) hand->Evaluate();
  co_return;
}

void SpinDealer::HandleDealtTopAward() {
  // The deal phase ends here without StateComplete; a speed-up left set would make the next
  // deal instant.
  instantDeal = false;
  ActiveGameRoutine = {};
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayTopAward();
  // The holds must precede the evaluation, which spreads each held card over its column before
  // reading the lines.
  HoldTheDealOnEveryHand();
  EvaluateDealtTopAwardOnBetHands();
  BeginRollupWithoutCountUp();
}

void SpinDealer::HoldTheDealOnEveryHand() {
  CopyMainHandDealToOtherHands(false, false);
  // The copies' deal spins would land fillers on the outer rows after the holds show the card
  // on every row.
  StopAllSpinning();
  const int cards = hands.empty() || !hands.front() ? 0 : static_cast<int>(hands.front()->Cards.size());
  for (int p = 0; p < cards; ++p) HoldCard(p, true);
}

void SpinDealer::EvaluateDealtTopAwardOnBetHands() {
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i)
    if (auto* hand = dynamic_cast<SpinHand*>(hands[static_cast<std::size_t>(i)])) hand->OnEvaluateDealtTopAward();
}

void SpinDealer::BeginRollupWithoutCountUp() {
  StateManager* machine = StateManager::_instance();
  State* state = machine ? machine->BeginState<States::Rollup>() : nullptr;
  if (!state) {
    LogManager::LogError("State not returned.");
    return;
  }
  if (auto* rollup = dynamic_cast<States::Rollup*>(state)) rollup->SkipRollup();
}

engine::Routine SpinDealer::TimeUntilNextCard(float timeBetweenMultiplier) {
  if (ReelsStartAtSameTime) co_return;
  co_await Dealer::TimeUntilNextCard(timeBetweenMultiplier);
}

void SpinDealer::BetChanged() {
  const BetManager* bets = BetManager::_instance();
  const int active = bets ? bets->GetActiveHands() : 0;
  // Every hand is reset, but only the first ones are enabled: with 2 active of 5, hands 0 and 1
  // are on and 2 to 4 off.
  for (std::int32_t i = 0; i < NumHands(); ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    hand->Reset();
    hand->SetEnabled(i < active);
  }
}

engine::Routine SpinDealer::WaitForDrawToComplete() {
  // Still reels are not enough: HandsDrawn must also equal the bet count exactly. Both are read
  // again at each check.
  co_await engine::While([this] { return AnyReelSpinning() || HandsDrawn != HandsBet(); });
}

engine::Routine SpinDealer::WaitForDealToComplete() {
  co_await engine::While([this] { return AnyReelSpinning(); });
}

engine::Routine SpinDealer::WaitForHandDraw() { co_return; }
