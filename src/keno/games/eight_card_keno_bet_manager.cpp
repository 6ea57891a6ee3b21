/*
 * Turns a bet press into new card bets, for the shown card if there is one and otherwise for the
 * whole table. The overview path picks a card from the current bets and keeps its place between
 * presses in currentCardIndex. HasBetChanged, on the card or on the manager, separates the first
 * press, which starts over, from the later ones, which raise.
 */
#include "keno/games/eight_card_keno_bet_manager.h"

#include <algorithm>

void EightCardKenoBetManager::IncreaseBet(int increment) {
  if (ActiveCard)
    IncreaseShownCardBet(*ActiveCard, increment);
  else
    IncreaseOverviewBet(increment);
}

void EightCardKenoBetManager::IncreaseShownCardBet(KenoCard& card, int increment) {
  if (!card.HasBetChanged) {
    card.SetBet(1, true);
  } else {
    // Past maxBet the bet goes back to 1 and the excess is dropped: with maxBet 8, 6 + 2 gives 8
    // but 7 + 2 gives 1.
    const int raised = card.Bet + increment;
    card.SetBet(raised > maxBet ? 1 : raised, true);
    if (card.Bet == maxBet) OnMaxBet();
  }
  OnChangeBet();
}

void EightCardKenoBetManager::IncreaseOverviewBet(int increment) {
  const auto& cards = Cards();
  if (cards.empty()) return;
  if (!HasBetChanged) {
    ZeroBets();
    currentCardIndex = 0;
    HasBetChanged = true;
    OnBetChanged.Raise();
    OnChangeBet();
    return;
  }
  if (IsBetMax()) {
    if (!betOneResetsBetAtMax) return;
    ZeroBets();
    OnBetChanged.Raise();
    return;
  }
  const int count = static_cast<int>(cards.size());
  int rotation = RotationCardIndex();
  const int empty = FirstCardWithoutBet();
  int target = empty >= 0 ? empty : rotation;
  // Filling eight empty cards leaves the rotation at index 7, so without this reset the next press
  // would raise the last card instead of the first.
  if (EveryCardBetsOne()) {
    currentCardIndex = 0;
    rotation = 0;
    target = 0;
  }
  KenoCard& card = *cards[static_cast<std::size_t>(target)];
  // Capped, so that a larger step still leaves the table reading as at its maximum.
  card.SetBet(std::min(card.Bet + increment, maxBet), false);
  if (card.Bet == maxBet) OnMaxBet();
  currentCardIndex = (rotation + 1) % count;
  OnChangeBet();
}

int EightCardKenoBetManager::RotationCardIndex() const {
  const auto& cards = Cards();
  const int count = static_cast<int>(cards.size());
  // The clamp needs at least one card, which IncreaseOverviewBet checks first. The loop stops
  // after count steps even if every card is at maxBet.
  int index = std::clamp(currentCardIndex, 0, count - 1);
  for (int visited = 0; visited < count && cards[static_cast<std::size_t>(index)]->Bet >= maxBet; ++visited)
    index = (index + 1) % count;
  return index;
}

int EightCardKenoBetManager::FirstCardWithoutBet() const {
  const auto& cards = Cards();
  const auto found = std::find_if(cards.begin(), cards.end(), [](const auto& card) { return card->Bet == 0; });
  return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

bool EightCardKenoBetManager::EveryCardBetsOne() const {
  const auto& cards = Cards();
  return std::all_of(cards.begin(), cards.end(), [](const auto& card) { return card->Bet == 1; });
}

void EightCardKenoBetManager::ZeroBets() {
  for (const auto& card : Cards()) card->SetBet(card->Index < minimumCards ? 1 : 0, false);
}
