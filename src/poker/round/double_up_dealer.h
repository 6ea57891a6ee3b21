#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace Hands {
class Hand;
}

// The card duel: slot 0 is the dealer's card, the other slots are the player's face-down
// choices. Holds the stake and the rounds of the running game. Main thread only.
class DoubleUpDealer : public engine::Component {
public:
  // Scene data, not owned. The hand takes a fresh pack without joker for every deal.
  Hands::Hand* hand = nullptr;
  // One per slot, in slot order.
  std::vector<engine::Button*> _cards;
  // Marker 0 marks the dealer's card, marker i the player's pick.
  std::vector<engine::SceneObject*> _heldIcons;

  bool cardClicked = false;
  // Read once for the prompt, then cleared.
  bool previousGameWon = false;
  // The game ends at the next waiting state.
  bool turnGameOffAfterLoss = false;
  // The stake of the current round, in credits; doubled on a win (saturating), 0 on a loss.
  std::int32_t currentGameWinnings = 0;
  std::int32_t cardIndexSelected = -1;
  // Tied picks and the deciding pick.
  std::vector<std::int32_t> allIndexesSelected;
  std::int32_t InitialCreditsWon = 0;
  std::int32_t RoundsPlayed = 0;
  // The payout on collect: 0 while a round is undecided.
  std::int32_t TotalWinnings = 0;

  static DoubleUpDealer* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override;
  // The panel opened: counters from the win on offer, a fresh hand, the card buttons bound.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void OnCardClicked(std::int32_t index);
  // True when the pick outranks the dealer's card; doubles or clears the stake.
  virtual bool HasGameWon();
  virtual void ResetHand();
  // Deals slot 0 and moves the double-up machine on.
  virtual void DealDealerCard();
  virtual void SetPreGame();
  virtual void Shuffle();
  // Turns up the cards not picked, then moves the double-up machine on.
  virtual engine::Routine RevealCards();

  void SetCurrentGameWinnings(std::int32_t winnings) { currentGameWinnings = winnings; }
  void SetPreviousGameWon(bool won);
  void TurnGameOffAfterLoss(bool off) { turnGameOffAfterLoss = off; }
  void IncrementRoundsPlayed() { ++RoundsPlayed; }
  void SetTotalWinnings(std::int32_t winnings) { TotalWinnings = winnings; }
  void SetCardClickedState(bool clicked) { cardClicked = clicked; }
  void DealCard(std::int32_t index);

  static constexpr float RevealStartDelay = 0.5f;
  static constexpr float RevealCardDelay = 0.25f;
  static constexpr float RevealEndDelay = 0.5f;

private:
  void SetCardClickable(std::int32_t index, bool clickable);
  void SetAllCardsClickable(bool clickable);
  void ShowMarker(std::int32_t index, bool shown);
  bool WasSelected(std::int32_t index) const;
  int RankAt(std::int32_t index) const;
  engine::Routine ResetHandWhenDisplayed();
  engine::Routine ShowBoxWhenUiReady();

  static inline DoubleUpDealer* instance_ = nullptr;
  std::vector<engine::Subscription> clicks_;
};
