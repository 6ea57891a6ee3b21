/*
 * Chooses the picture for a card from the pairs set on the screen and asks for those pictures to
 * be loaded early. Each lookup searches the pairs by rank and suit. The lookup by card then asks
 * the paytable controller whether wild faces apply, so a change of paytable shows at the next
 * call.
 */
#include "poker/core/card_sprite_binding.h"

#include "engine/picture_preload.h"

#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"

void CardSpriteBinding::Start() {
  // The small faces first: a hundred-hand draw shows dozens of them in one frame.
  std::vector<Picture> faces;
  for (const CardSpritePair& pair : spritePairs) faces.insert(faces.end(), {pair.miniCardSprite, pair.miniCardWildVariant});
  for (const CardSpritePair& pair : spritePairs) faces.insert(faces.end(), {pair.sprite, pair.wildVariant});
  // Wild variants may be empty, so the null entries are dropped before the request.
  std::erase(faces, nullptr);
  engine::PicturePreload::Request(faces);
}

void CardSpriteBinding::OnDestroy() {
  // Another binding may have published itself in Awake before this one is destroyed; its pointer
  // must stay.
  if (instance_ == this) instance_ = nullptr;
}

const CardSpriteBinding::CardSpritePair* CardSpriteBinding::FindPair(Card::Ranks rank,
                                                                     Card::Suits suit) const {
  for (const CardSpritePair& pair : spritePairs)
    if (pair.rank == rank && pair.suit == suit) return &pair;
  return nullptr;
}

CardSpriteBinding::Picture CardSpriteBinding::GetCardSprite(const Card& card, bool miniCard) const {
  const CardSpritePair* pair = FindPair(card.Rank, card.Suit);
  if (!pair) return nullptr;
  // The wild choice looks only at the full-size wild variant, also for mini cards.
  const bool wild = pair->wildVariant && UseWild();
  if (wild) return miniCard ? pair->miniCardWildVariant : pair->wildVariant;
  return miniCard ? pair->miniCardSprite : pair->sprite;
}

// This overload gives the plain full-size face, whatever the active paytable is.
CardSpriteBinding::Picture CardSpriteBinding::GetCardSprite(Card::Ranks rank, Card::Suits suit) const {
  const CardSpritePair* pair = FindPair(rank, suit);
  return pair ? pair->sprite : nullptr;
}

bool CardSpriteBinding::UseWild() {
  const PaytableController* controller = PaytableController::Instance();
  const Paytable* paytable = controller ? controller->ActivePaytable() : nullptr;
  return paytable && paytable->IsWild();
}
