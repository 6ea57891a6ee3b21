#pragma once

#include <vector>

#include "poker/core/card.h"

// An ordered pack; index 0 is the next card dealt. The pack owns the cards it holds; a dealt
// card belongs to its hand slot until it is added back. Not copyable: Clone makes new cards.
class Pack {
public:
  // 52 fresh cards in code order, then the joker when addJoker is set.
  explicit Pack(bool addJoker = false);
  // Takes the given cards as the pack.
  explicit Pack(std::vector<CardPtr> cards);
  Pack(Pack&&) = default;
  Pack& operator=(Pack&&) = default;
  Pack(const Pack&) = delete;
  Pack& operator=(const Pack&) = delete;

  static CardPtr CreateCard(int eval);

  void Shuffle();
  // Removes and returns the first card; null (and an error in the log) when the pack is empty.
  CardPtr Deal();
  // The first card, or null when empty.
  CardPtr Peek() const;
  // Removes and returns the first card with card's code; null when there is none.
  CardPtr FindMatchingCard(const Card& card);
  // Appends the card. Null, or a card object already in this pack, is ignored.
  void Add(CardPtr card);
  Pack Clone() const;
  bool Contains(const CardPtr& card) const;

  std::vector<CardPtr> Cards;
};
