/*
 * Looks up the plain face when a card is set and keeps it until the bonus end event puts it on
 * show, listening only while enabled.
 */
#include "poker/games/reels/glm_spin_segment_image.h"

#include "poker/core/card_sprite_binding.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"

void GLMSpinSegmentImage::OnEnable() {
  SpinSegmentImage::OnEnable();
  bonusEnd_ = GLMSpinBonusManager::OnBonusEnd.Subscribe([this] { UnMask(); });
}

void GLMSpinSegmentImage::OnDisable() {
  bonusEnd_.Reset();
  SpinSegmentImage::OnDisable();
}

void GLMSpinSegmentImage::SetCard(CardPtr card) {
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  // Building a plain Card from rank and suit drops what a derived card adds, so a masked GLMCard
  // still yields its real face. Without a card or binding the kept face is null.
  _cardSprite = card && binding && !card->IsJoker() ? binding->GetCardSprite(Card(card->Rank, card->Suit), false)
                : card && binding                  ? binding->GetCardSprite(*card, false)
                                                   : nullptr;
  // Comes last because the card is moved away here.
  SpinSegmentImage::SetCard(std::move(card));
}

void GLMSpinSegmentImage::UnMask() { sprite = _cardSprite; }
