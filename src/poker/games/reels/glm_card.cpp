/*
 * Builds the reel's card copies and picks their picture, falling back to the base class's picture
 * for a plain card, an unmasked one or a missing bonus manager.
 */
#include "poker/games/reels/glm_card.h"

#include "poker/games/reels/glm_spin_bonus_animation_manager.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"

GLMCard::GLMCard(Ranks rank, Suits suit, bool mask, int reelIndex) : Card(rank, suit) {
  // A joker keeps Mask false, so it is never drawn as a banner segment.
  if (IsJoker()) return;
  Mask = mask;
  ReelIndex = reelIndex;
}

CardSpriteBinding::Picture GLMCardSpriteBindings::GetCardSprite(const Card& card, bool miniCard) const {
  const auto* masked = dynamic_cast<const GLMCard*>(&card);
  const GLMSpinBonusManager* manager = GLMSpinBonusManager::Instance();
  if (!masked || !masked->Mask || !manager) return CardSpriteBinding::GetCardSprite(card, miniCard);
  // Fetching the picture also records the main segment's reel, which PlayBonusAnimation later
  // reads to place the multiplier.
  if (GLMSpinBonusManager::IsMainBonusSegment(masked->ReelIndex))
    GLMSpinBonusAnimationManager::_mainBonusBackgroundReelIndex = masked->ReelIndex;
  return manager->ReturnBonusSprite(masked->ReelIndex);
}
