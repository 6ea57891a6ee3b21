#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "poker/core/card.h"
#include "poker/core/eval_type.h"

namespace engine {
class SceneObject;
}
namespace Hands {
class Hand;
}
class SwipeableCards;
class HandIndicator;
class BetIndicator;

// Draws a hand (faces, backs, held markers, evaluation label, bet marker) and turns the player's
// taps and swipes into holds for every bet hand. Optional parts may be null. Main thread only.
class HandInterface : public engine::Component {
public:
  SwipeableCards* swipeableCardsArea = nullptr;
  // One marker per slot, shown while the card is held; may be empty.
  std::vector<engine::SceneObject*> heldIndicators;
  HandIndicator* handIndicator = nullptr;
  BetIndicator* betIndicator = nullptr;
  // Use the two-line category label.
  bool MultiLineHandIndicatorEval = false;
  // The hand on the same object, found at creation.
  Hands::Hand* Hand = nullptr;

  // Creation step: finds the hand, hides the markers and the label.
  void Awake() override;
  // The player toggled a slot: every bet hand takes the hold.
  virtual void OnHoldStateChanged(int index, bool held);
  // A hand's card took a hold: the marker, and on hands other than the main one the face.
  virtual void OnCardHeld(int index, bool held);
  virtual void Reset();
  virtual void SetCardSprite(int index, const Card& card);
  virtual void SetCardBacks();
  // White when enabled, grey (180/255 per channel) when not.
  virtual void SetHandEnabled(bool enable);
  virtual void ShowEvaluation(EvalType eval);
  virtual void HideEvaluation();
  virtual void BetChanged(std::int32_t bet, bool splitBet);

  void OnEnable() override;
  void OnDisable() override;

  void SetHeldIndicator(int index, bool held);
  void ResetHeldIndicators();
  void SetCardBack(int index);
  void EnableHolding(bool canHold);

  // The disabled tint of card slots.
  static constexpr float kDisabledChannel = 180.0f / 255.0f;

private:
  static std::shared_ptr<const engine::Sprite> FaceSprite(const Card& card);
  static void PlayHoldSound();

  engine::Subscription holdStateChanged_;
};
