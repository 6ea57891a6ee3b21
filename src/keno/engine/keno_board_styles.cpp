/*
 * Selects a card's style set by index, keeping the previous set when the index has none, and swaps
 * sprites on enable.
 */
#include "keno/engine/keno_board_styles.h"

#include "engine/image.h"
#include "keno/engine/keno_card.h"

void MultiKenoBoardValueStyles::OnBoardLoaded(const KenoCard& card) {
  if (card.Index >= 0 && card.Index < static_cast<int>(styles.size()))
    ActiveStyle = styles[static_cast<std::size_t>(card.Index)];
}

void KenoSpriteSwapper::OnEnable() {
  if (auto* image = GetComponent<engine::Image>()) image->sprite = kenoSprite;
}
