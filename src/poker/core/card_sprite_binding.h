#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"
#include "poker/core/card.h"

// The card faces of one game screen. The pairs are scene data; the live binding is published
// at creation.
class CardSpriteBinding : public engine::Component {
public:
  using Picture = std::shared_ptr<const engine::Sprite>;
  struct CardSpritePair {
    Card::Ranks rank = Card::Two;
    Card::Suits suit = Card::Spades;
    Picture sprite;
    Picture wildVariant;  // may be empty
    Picture miniCardSprite;
    Picture miniCardWildVariant;  // may be empty
  };

  std::vector<CardSpritePair> spritePairs;

  static CardSpriteBinding* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  // Has the window read every face in ahead of the deals that show them.
  void Start() override;
  void OnDestroy() override;

  // The face of a card: the wild pictures when its pair has a wild variant and the active
  // paytable is wild; empty when no pair has the card's rank and suit.
  virtual Picture GetCardSprite(const Card& card, bool miniCard) const;
  Picture GetCardSprite(Card::Ranks rank, Card::Suits suit) const;
  // The active paytable of the paytable controller is wild.
  static bool UseWild();

private:
  const CardSpritePair* FindPair(Card::Ranks rank, Card::Suits suit) const;
  static inline CardSpriteBinding* instance_ = nullptr;
};

class HundredWheelCardSpriteBinding : public CardSpriteBinding {};
