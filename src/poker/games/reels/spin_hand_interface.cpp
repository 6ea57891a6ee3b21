/*
 * Turns a hand's deals, draws, holds and results into calls on its reel columns, pay-line renderer
 * and indicator. Awake finds the pay-line parts and Start the configuration and the reels, so when
 * the scene sets no reels a spin asked for before Start has nothing to turn. Spins look up their
 * column through Reel, which answers null for a bad index, and then pass StopWhenInstant, which
 * may end them in the same call.
 */
#include "poker/games/reels/spin_hand_interface.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "poker/core/eval_labels.h"
#include "poker/games/reels/payline_card_highlighter.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/spin_config.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_reel.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_indicator.h"
#include "shell/audio_controller.h"

void SpinHandInterface::Awake() {
  HandInterface::Awake();
  _paylineRenderer = Object().GetComponentInChildren<PaylineRenderer>(true);
  _paylineCardHighlighter = Object().GetComponentInChildren<PaylineCardHighlighter>(true);
}

void SpinHandInterface::Start() {
  _spinConfig = GetComponent<SpinConfig>();
  if (!_spinConfig) _spinConfig = SpinConfig::Default();
  if (Reels.empty()) Reels = Object().GetComponentsInChildren<SpinReel>(true);
  // A null entry is skipped but still counts as a place, so the reels after it keep their column
  // index and their extra turns.
  for (std::size_t i = 0; i < Reels.size(); ++i)
    if (Reels[i]) Reels[i]->Init(_spinConfig, static_cast<int>(i));
}

void SpinHandInterface::InitialisePaylineRenderer() {
  if (_paylineRenderer) _paylineRenderer->Init();
  if (_paylineCardHighlighter) _paylineCardHighlighter->Init();
}

SpinReel* SpinHandInterface::Reel(int i) const {
  return i >= 0 && i < static_cast<int>(Reels.size()) ? Reels[static_cast<std::size_t>(i)] : nullptr;
}

// A dealer, when there is one, decides alone; the turbo setting counts only without one. Call this
// after the spin has started, because a strip that is not turning ignores StopInstantly and would
// then spin in full.
void SpinHandInterface::StopWhenInstant(int i) {
  const SpinDealer* dealer = SpinDealer::_instance();
  if (dealer ? dealer->InstantSpin() : GameInterface::IsTurbo())
    if (SpinReel* reel = Reel(i)) reel->StopInstantly();
}

void SpinHandInterface::DealSpin(int i, CardPtr target, std::vector<CardPtr> filler) {
  if (SpinReel* reel = Reel(i)) reel->DealSpin(std::move(target), std::move(filler));
  StopWhenInstant(i);
}

void SpinHandInterface::DrawSpin(int i, const std::vector<CardPtr>& targets, std::vector<CardPtr> filler) {
  if (SpinReel* reel = Reel(i)) reel->DrawSpin(targets, std::move(filler));
  StopWhenInstant(i);
}

bool SpinHandInterface::IsSpinning() const {
  return std::any_of(Reels.begin(), Reels.end(), [](const SpinReel* r) { return r && r->IsSpinning(); });
}

bool SpinHandInterface::IsReelSpinning(int i) const {
  const SpinReel* reel = Reel(i);
  return reel && reel->IsSpinning();
}

void SpinHandInterface::StopSpinningInstantly() {
  for (SpinReel* reel : Reels)
    if (reel && reel->IsSpinning()) reel->StopInstantly();
}

void SpinHandInterface::SetReelCard(int row, int column, CardPtr card) {
  if (SpinReel* reel = Reel(column)) reel->SetCard(row, std::move(card));
}

engine::RectTransform* SpinHandInterface::GetCardTransform(int row, int column) const {
  const SpinReel* reel = Reel(column);
  return reel ? reel->GetCardTransform(row) : nullptr;
}

void SpinHandInterface::CycleWinningPayLines() {
  if (_paylineRenderer) _paylineRenderer->CycleWinningPaylines();
}

void SpinHandInterface::StopPaylineCycle() {
  if (_paylineRenderer) _paylineRenderer->ForceStopCyclePaylines();
}

void SpinHandInterface::HidePaylines() {
  if (_paylineRenderer) _paylineRenderer->HideAllPaylines(false);
}

void SpinHandInterface::OnCardHeld(int index, bool held) {
  SetHeldIndicator(index, held);
  SpinReel* reel = Reel(index);
  if (!reel) return;
  // Every row takes the held card. With no hand, or an index outside its cards, the rows are given
  // null instead, and the backs open either way.
  if (held) {
    const bool inRange = Hand && index >= 0 && index < static_cast<int>(Hand->Cards.size());
    reel->SetAllCards(inRange ? Hand->Cards[static_cast<std::size_t>(index)] : nullptr);
    reel->SetCardBacks(SpinReel::CardBackState::Hidden);
    return;
  }
  // Releasing changes only the backs and leaves the cards on the reel: hand 0, or a display
  // without a hand, keeps its middle row open, while other hands are covered on all rows.
  const bool mainHand = !Hand || Hand->Index == 0;
  reel->SetCardBacks(mainHand ? SpinReel::CardBackState::ShowingMiddle : SpinReel::CardBackState::Showing);
}

// Left empty because the reels get their cards from the spins, SetReelCard and OnCardHeld.
void SpinHandInterface::SetCardSprite(int /*index*/, const Card& /*card*/) {}

void SpinHandInterface::SetCardBacks() {
  for (SpinReel* reel : Reels)
    if (reel) reel->SetCardBacks(SpinReel::CardBackState::Showing);
}

// Disabling tints the reels' backs and the background grey; it neither stops a spin nor changes a
// card.
void SpinHandInterface::SetHandEnabled(bool enable) {
  for (SpinReel* reel : Reels)
    if (reel) reel->SetActive(enable);
  if (Bg) Bg->color = enable ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
  const SpinDealer* dealer = SpinDealer::_instance();
  if (_paylineRenderer) _paylineRenderer->SetActive(enable, dealer && dealer->ShouldHidePaylinesForInitialState());
}

void SpinHandInterface::ShowEvaluation(EvalType eval) {
  // The label is shown for EvalType::None too, and the win is 0 without a hand; only the sound is
  // kept for other categories.
  if (handIndicator)
    handIndicator->Show(EvalLabels::GetMultiLineHandLabel(eval, false), Hand ? Hand->Win() : 0, eval, 1);
  if (eval != EvalType::None)
    if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayDealtWinningHand();
}
