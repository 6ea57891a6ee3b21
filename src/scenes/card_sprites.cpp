/*
 * Builds one entry for each suit and rank by turning the two enum values into a content key, then
 * adds the joker under its fixed key.
 */
#include "scenes/card_sprites.h"

#include <string>

namespace scenes {
namespace {

// Both strings are indexed by the enum values, so their letters must keep the order of Card::Ranks
// and Card::Suits.
constexpr const char* kRankLetters = "23456789TJQKA";
constexpr const char* kSuitLetters = "schd";

CardSpriteBinding::Picture Picture(const std::string& key) { return engine::Sprite::Named(key); }

}  // namespace

std::vector<CardSpriteBinding::CardSpritePair> StandardCardSpritePairs() {
  std::vector<CardSpriteBinding::CardSpritePair> pairs;
  for (int suit = Card::Spades; suit <= Card::Diamonds; ++suit) {
    for (int rank = Card::Two; rank <= Card::Ace; ++rank) {
      // The braces make a string of two characters: 'A' and 's' give "As", and the small picture's
      // key is then "mini/As".
      const std::string key{kRankLetters[rank], kSuitLetters[suit]};
      CardSpriteBinding::CardSpritePair pair;
      pair.rank = static_cast<Card::Ranks>(rank);
      pair.suit = static_cast<Card::Suits>(suit);
      pair.sprite = Picture(key);
      pair.miniCardSprite = Picture("mini/" + key);
      if (rank == Card::Two) {
        pair.wildVariant = Picture(key + "_wild");
        pair.miniCardWildVariant = Picture("mini/" + key + "_wild");
      }
      pairs.push_back(std::move(pair));
    }
  }
  CardSpriteBinding::CardSpritePair joker;
  joker.rank = Card::Joker;
  joker.suit = Card::JOKER_SUIT;
  joker.sprite = Picture("joker");
  joker.miniCardSprite = Picture("mini/joker");
  pairs.push_back(std::move(joker));
  return pairs;
}

std::shared_ptr<const engine::Sprite> CardBackSprite(bool mini) {
  return Picture(mini ? std::string("mini/") + kCardBackSprite : kCardBackSprite);
}

}  // namespace scenes
