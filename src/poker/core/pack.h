#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "poker/core/card.h"

// An ordered pack; Cards()[0] is the next card dealt. The pack owns the cards it holds; a dealt
// card belongs to its hand slot until it is added back. Not copyable: Clone makes new cards.
class Pack {
public:
  // 52 fresh cards in code order, then the joker when addJoker is set.
  explicit Pack(bool addJoker = false);
  // Takes the given cards, distinct objects, as the pack.
  explicit Pack(std::vector<CardPtr> cards);
  Pack(Pack&& other) noexcept;
  Pack& operator=(Pack&& other) noexcept;
  Pack(const Pack&) = delete;
  Pack& operator=(const Pack&) = delete;
  ~Pack();

  static CardPtr CreateCard(int eval);

  void Shuffle();
  // Removes and returns the first card; null (and an error in the log) when the pack is empty.
  CardPtr Deal() {
    if (next_ == cards_.size()) return DealFromEmpty();
    CardPtr card = std::move(cards_[next_++]);
    Unmark(card);
    if (next_ == cards_.size()) {
      cards_.clear();
      next_ = 0;
    }
    return card;
  }
  // The first card, or null when empty.
  CardPtr Peek() const;
  // Removes and returns the first card with card's code; null when there is none.
  CardPtr FindMatchingCard(const Card& card);
  // Appends the card. Null, or a card object already in this pack, is ignored.
  void Add(CardPtr card) {
    // A card object in two places at once would be dealt twice.
    if (!card || Contains(card)) return;
    if (next_ > 0 && cards_.size() == cards_.capacity()) Compact();
    Mark(card);
    cards_.push_back(std::move(card));
  }
  Pack Clone() const;
  bool Contains(const CardPtr& card) const { return card && card->InPack.pack_ == this; }

  // The cards in the pack, the next one first.
  std::span<const CardPtr> Cards() const { return {cards_.data() + next_, cards_.size() - next_}; }

private:
  std::span<CardPtr> Live() { return {cards_.data() + next_, cards_.size() - next_}; }
  void Mark(const CardPtr& card) { card->InPack.pack_ = this; }
  void Unmark(const CardPtr& card) const {
    if (card && card->InPack.pack_ == this) card->InPack.pack_ = nullptr;
  }
  CardPtr DealFromEmpty() const;
  void MarkAll();
  void UnmarkAll();
  // Drops the slots of the cards dealt so far.
  void Compact();
  CardPtr Remove(std::size_t index);

  // Slots before next_ held cards that have been dealt and are empty; dealing moves next_ on
  // instead of moving every card behind it.
  std::vector<CardPtr> cards_;
  std::size_t next_ = 0;
};
