#pragma once

#include <array>
#include <initializer_list>

#include "poker/core/card.h"
#include "poker/core/eval_type.h"

// Which of a winning line's five cards make its category, for the card outlines. The category
// is given; nothing here evaluates hands. Rank bounds are Card::Ranks, None meaning unbounded,
// compared with each card's RankEval in plain numeric order.
class HandAnalyzer {
public:
  using Cards = std::array<const Card*, 5>;
  using Flags = std::array<bool, 5>;

  static Flags GetCardResultMask(const Cards& cards, const Flags& wilds, EvalType eval);

  static Flags UseAllCardsMask() { return {true, true, true, true, true}; }
  static Flags UseNoCardsMask() { return {}; }
  // The first group of count positions that share the rank of a first card in range, wild cards
  // of other ranks joining it; no cards when none completes.
  static Flags FindMatchingValues(int count, const Cards& cards, const Flags& wilds, Card::Ranks min,
                                  Card::Ranks max);
  static Flags FindTwoPair(const Cards& cards, const Flags& wilds);
  static Flags MakeMask(std::initializer_list<int> positions);

  static Flags FindFourCardsMask(const Cards& cards, const Flags& wilds) {
    return FindMatchingValues(4, cards, wilds, Card::None, Card::None);
  }
  static Flags FindFourCardsMask(const Cards& cards, const Flags& wilds, Card::Ranks min, Card::Ranks max) {
    return FindMatchingValues(4, cards, wilds, min, max);
  }
  static Flags FindFourCardsMask(const Cards& cards, const Flags& wilds, Card::Ranks min) {
    return FindMatchingValues(4, cards, wilds, min, Card::None);
  }
  static Flags FindThreeCardsMask(const Cards& cards, const Flags& wilds) {
    return FindMatchingValues(3, cards, wilds, Card::None, Card::None);
  }
  static Flags FindTwoCardsMask(const Cards& cards, const Flags& wilds, Card::Ranks min) {
    return FindMatchingValues(2, cards, wilds, min, Card::None);
  }
};
