/*
 * Links a hand to its parts on screen in both directions. A tap or swipe arrives from the card
 * area, goes to the dealer and comes back as a hold on the hands, which then call OnCardHeld to
 * draw it; so the tap handler does not touch the markers itself. Drawing calls pass through to the
 * card area, the indicator or the bet marker and do nothing where that part is null.
 */
#include "poker/round/hand_interface.h"

#include "engine/scene_object.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/eval_labels.h"
#include "poker/round/bet_indicator.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_audio.h"
#include "poker/round/hand.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/swipeable_cards.h"

void HandInterface::Awake() {
  Hand = GetComponent<Hands::Hand>();
  ResetHeldIndicators();
  HideEvaluation();
}

// The area must be assigned by now, or taps are not heard until the next enable. The callback
// holds this object, so OnDisable drops the subscription.
void HandInterface::OnEnable() {
  if (swipeableCardsArea)
    holdStateChanged_ = swipeableCardsArea->onHoldStateChanged.Subscribe(
        [this](int index, bool held) { OnHoldStateChanged(index, held); });
}

void HandInterface::OnDisable() { holdStateChanged_.Reset(); }

void HandInterface::OnHoldStateChanged(int index, bool held) {
  PlayHoldSound();
  if (Dealer* dealer = Dealer::_instance()) dealer->HoldCard(index, held);
  HideEvaluation();
}

void HandInterface::OnCardHeld(int index, bool held) {
  SetHeldIndicator(index, held);
  // The main hand shows its faces all along; the others show only what the player holds.
  if (!Hand || Hand->Index == 0) return;
  // Index 5 on a five-card hand, or a negative one, gives no card and so falls to the back instead
  // of reading past the end.
  const bool inRange = index >= 0 && index < static_cast<int>(Hand->Cards.size());
  const CardPtr card = inRange ? Hand->Cards[static_cast<size_t>(index)] : nullptr;
  if (held && card)
    SetCardSprite(index, *card);
  else
    SetCardBack(index);
}

void HandInterface::SetHeldIndicator(int index, bool held) {
  if (index < 0 || index >= static_cast<int>(heldIndicators.size())) return;
  if (engine::SceneObject* marker = heldIndicators[static_cast<size_t>(index)])
    marker->SetActive(held);
}

void HandInterface::ResetHeldIndicators() {
  for (engine::SceneObject* marker : heldIndicators)
    if (marker) marker->SetActive(false);
}

void HandInterface::Reset() {
  ResetHeldIndicators();
  HideEvaluation();
  SetCardBacks();
}

void HandInterface::SetCardSprite(int index, const Card& card) {
  if (!swipeableCardsArea) return;
  swipeableCardsArea->SetSpriteForCard(index, FaceSprite(card));
}

void HandInterface::SetCardBack(int index) {
  if (swipeableCardsArea) swipeableCardsArea->SetCardBack(index);
}

void HandInterface::SetCardBacks() {
  if (swipeableCardsArea) swipeableCardsArea->SetCardBacks();
}

void HandInterface::EnableHolding(bool canHold) {
  if (swipeableCardsArea) swipeableCardsArea->SetSwipingEnabled(canHold);
}

void HandInterface::SetHandEnabled(bool enable) {
  if (!swipeableCardsArea) return;
  // Goes by the slots on screen, not by the hand's cards, so an undealt hand is tinted too.
  for (int i = 0; i < static_cast<int>(swipeableCardsArea->cards.size()); ++i)
    swipeableCardsArea->SetCardEnabled(i, enable);
}

// Win and multiplier are read from the hand here, so they must be settled before the call; eval
// picks just the label and is passed on to the indicator. Without a hand the label shows a win of
// 0 and a multiplier of 1.
void HandInterface::ShowEvaluation(EvalType eval) {
  if (!handIndicator) return;
  const std::string label = MultiLineHandIndicatorEval
                                ? EvalLabels::GetMultiLineHandLabel(eval, false)
                                : EvalLabels::GetHandLabel(eval, false);
  const BetManager* betManager = BetManager::_instance();
  // No bet manager counts as a bet below the maximum.
  const bool isBetMax = betManager && betManager->IsBetMax();
  const std::int32_t win = Hand ? Hand->Win() : 0;
  const std::int32_t multiplier = Hand ? Hand->GetMultiplier(isBetMax) : 1;
  handIndicator->Show(label, win, eval, multiplier);
}

void HandInterface::HideEvaluation() {
  if (handIndicator) handIndicator->Hide();
}

void HandInterface::BetChanged(std::int32_t bet, bool splitBet) {
  if (betIndicator) betIndicator->SetBet(bet, splitBet);
}

// A screen without a card-face binding shows no face.
std::shared_ptr<const engine::Sprite> HandInterface::FaceSprite(const Card& card) {
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  return binding ? binding->GetCardSprite(card, false) : nullptr;
}

void HandInterface::PlayHoldSound() {
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayHold();
}
