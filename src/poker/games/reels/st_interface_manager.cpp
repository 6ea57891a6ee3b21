/*
 * Looks up a symbol's face through the screen's card-sprite binding, and withdraws the published
 * instance when that same instance is destroyed.
 */
#include "poker/games/reels/st_interface_manager.h"

#include "poker/core/card.h"
#include "poker/core/card_sprite_binding.h"

void STInterfaceManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

STInterfaceManager::Picture STInterfaceManager::GetSymbolSprite(int symbolIndex) const {
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  return binding ? binding->GetCardSprite(Card(symbolIndex), false) : nullptr;
}
