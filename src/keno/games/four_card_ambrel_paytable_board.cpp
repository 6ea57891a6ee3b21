#include "keno/games/four_card_ambrel_paytable_board.h"

#include "engine/image.h"
#include "engine/text.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_states.h"

void FourCardAmbrelPaytableBoardRow::Awake() {
  EightCardKenoPaytableBoardRow::Awake();
  if (background) normalBackround = background->sprite;
  if (paysLabel) normalTextColor = paysLabel->color;
}

bool FourCardAmbrelPaytableBoardRow::IsGold() const {
  return background && goldBackground && background->sprite == goldBackground;
}

void FourCardAmbrelPaytableBoardRow::EnableGoldBackground(bool enabled) {
  if (background) background->sprite = enabled ? goldBackground : normalBackround;
  if (enabled && paysLabel) paysLabel->color = goldHitColor;
}

void FourCardAmbrelPaytableBoardRow::ClearLastGame() {
  EnableGoldBackground(false);
  if (paysLabel) paysLabel->color = normalTextColor;
  EightCardKenoPaytableBoardRow::ClearLastGame();
}

void FourCardAmbrelPaytableBoard::OnStateBegins(State* state) {
  OmbriskPaytableBoard::OnStateBegins(state);
  if (!dynamic_cast<State::Pick*>(state) || !firstGame) return;
  firstGame = false;
  UpdateLabelDisplays();
}

void FourCardAmbrelPaytableBoard::OnHit(KenoCard* card) {
  if (card && card->Winnings() > FourCardAmbrelPaytableBoardRow::GoldAbove)
    if (auto* row = dynamic_cast<FourCardAmbrelPaytableBoardRow*>(RowFor(card->Index))) row->EnableGoldBackground(true);
  OmbriskPaytableBoard::OnHit(card);
}
