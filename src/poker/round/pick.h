#pragma once

#include <vector>

#include "engine/component.h"
#include "poker/core/card.h"

namespace Pick {

// The card-pick testing tool as the dealer sees it: cards chosen by the tester replace the
// random ones of the next deal and of each hand's draw. The panel itself (card rows, slots,
// hand selector) builds on this. Published while enabled.
class Pick : public engine::Component {
public:
  // Card codes chosen for the deal, in the order chosen.
  std::vector<int> chosenDealCards;
  // Per hand index: the codes chosen for its draw.
  std::vector<std::vector<int>> chosenDrawCards;

  static Pick* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override { instance_ = this; }
  void OnDisable() override {
    if (instance_ == this) instance_ = nullptr;
  }

  // New cards for the chosen slots; the dealer takes the pack's matching cards.
  virtual std::vector<CardPtr> GetPickedCards() const { return NewCards(chosenDealCards); }
  virtual std::vector<CardPtr> GetPickedCardsForDraw(int handIndex) const {
    if (handIndex < 0 || handIndex >= static_cast<int>(chosenDrawCards.size())) return {};
    return NewCards(chosenDrawCards[static_cast<std::size_t>(handIndex)]);
  }

private:
  static std::vector<CardPtr> NewCards(const std::vector<int>& codes) {
    std::vector<CardPtr> cards;
    for (int code : codes) cards.push_back(std::make_shared<Card>(code));
    return cards;
  }
  static inline Pick* instance_ = nullptr;
};

}  // namespace Pick
