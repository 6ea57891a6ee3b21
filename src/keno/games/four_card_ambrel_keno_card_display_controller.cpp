/*
 * Turns the game's scarab, bonus and mark requests into calls on the board's cells, which
 * BoardValues picks out of boardValues by type. The bonus look is entered through EnableBonusBoard
 * and left through LoadStandardBoardStyle, which switch the frame, the prompt, the buttons and the
 * cells' bonus flag. DisplayMergedBoard copies the cards' marks into the cells again, so the
 * cached flags follow the cards.
 */
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_game.h"
#include "keno/games/four_card_ambrel_keno_board_value.h"

FourCardAmbrelKenoCardDisplayController* FourCardAmbrelKenoCardDisplayController::Instance() {
  return dynamic_cast<FourCardAmbrelKenoCardDisplayController*>(KenoCardDisplayController::Instance());
}

std::vector<FourCardAmbrelKenoBoardValue*> FourCardAmbrelKenoCardDisplayController::BoardValues() const {
  // Values of another type are left out, so a position in this list matches boardValues only while
  // all of them are of this cell type.
  std::vector<FourCardAmbrelKenoBoardValue*> cells;
  for (KenoBoardValue* value : boardValues)
    if (auto* cell = dynamic_cast<FourCardAmbrelKenoBoardValue*>(value)) cells.push_back(cell);
  return cells;
}

bool FourCardAmbrelKenoCardDisplayController::PicksAndWinsOn(const KenoCard& card, int number) {
  if (card.Winnings() <= 0) return false;
  const auto value = std::find_if(card.Values.begin(), card.Values.end(),
                                  [number](const auto& candidate) { return candidate->Number == number; });
  return value != card.Values.end() && (*value)->IsPicked && (*value)->IsDrawn;
}

void FourCardAmbrelKenoCardDisplayController::Start() {
  if (bonusMultiplierBoxImage) BonusMultiplierBox = bonusMultiplierBoxImage->Object().Parent();
  OmbriskDisplayController::Start();
}

void FourCardAmbrelKenoCardDisplayController::OnDraw(int number, bool isHit) {
  OmbriskDisplayController::OnDraw(number, isHit);
  LatestDrawNumber = number;
}

void FourCardAmbrelKenoCardDisplayController::OnStartGame() {
  OmbriskDisplayController::OnStartGame();
  for (FourCardAmbrelKenoBoardValue* cell : BoardValues()) cell->DisableScarab();
}

// A scarab already on another cell stays there; OnStartGame and SetScarab are what clear it.
void FourCardAmbrelKenoCardDisplayController::ShowScarab(int number, bool silent) {
  for (FourCardAmbrelKenoBoardValue* cell : BoardValues())
    if (cell->Number == number) {
      cell->AddScarab(silent);
      return;
    }
}

void FourCardAmbrelKenoCardDisplayController::SetScarab(int index) {
  const std::vector<FourCardAmbrelKenoBoardValue*> cells = BoardValues();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The index is a position, not a number: 22 is the twenty-third cell. An index outside the
    // list, such as -1, clears the scarab everywhere.
    if (static_cast<int>(i) == index)
      cells[i]->AddScarab(true);
    else
      cells[i]->DisableScarab();
  }
}

// Goes by the IsScarab flag, so a scarab hidden by SetBonusStyles still counts.
int FourCardAmbrelKenoCardDisplayController::ScarabNumber() const {
  for (const FourCardAmbrelKenoBoardValue* cell : BoardValues())
    if (cell->IsScarab) return cell->Number;
  return 0;
}

void FourCardAmbrelKenoCardDisplayController::ShowCardButtons(bool shown) {
  for (engine::Button* button : boardSelectionBtns)
    if (button) button->Object().SetActive(shown);
}

// The cells learn the cards' marks first: a mark made without a press reaches no cell.
void FourCardAmbrelKenoCardDisplayController::EnableBonusBoard() {
  // The cells' handler of OnSetCardsActiveInBonusRound reads these flags, so this has to happen
  // before the game raises the event.
  CacheCardStyles();
  for (FourCardAmbrelKenoBoardValue* cell : BoardValues()) cell->SetBonusRoundEnabled(true);
  if (border && borderLarge) border->sprite = borderLarge;
  if (betNagTop) betNagTop->SetActive(false);
  ShowCardButtons(false);
}

void FourCardAmbrelKenoCardDisplayController::LoadStandardBoardStyle() {
  if (border && borderSmall) border->sprite = borderSmall;
  if (betNagTop) betNagTop->SetActive(true);
  if (BonusMultiplierBox) BonusMultiplierBox->SetActive(false);
  ShowCardButtons(true);
  // Switched off before the redraw, because ReapplyBonusBadges acts on a cell that is still in the
  // bonus and holds a sit-out list.
  for (FourCardAmbrelKenoBoardValue* cell : BoardValues()) cell->SetBonusRoundEnabled(false);
  DisplayMergedBoard();
}

void FourCardAmbrelKenoCardDisplayController::SetBoardValuesBonusStyle() {
  for (FourCardAmbrelKenoBoardValue* cell : BoardValues()) cell->SetBonusStyles();
}

void FourCardAmbrelKenoCardDisplayController::UpdateMultiplierSpite(int index) {
  // An index without a sprite keeps the picture already shown.
  if (!bonusMultiplierBoxImage || index < 0 || index >= static_cast<int>(multiplierSprites.size())) return;
  bonusMultiplierBoxImage->sprite = multiplierSprites[static_cast<std::size_t>(index)];
}

// The merged marks, then what each card marked, so the bonus can show its cards' badges alone.
void FourCardAmbrelKenoCardDisplayController::DisplayMergedBoard() {
  OmbriskDisplayController::DisplayMergedBoard();
  CacheCardStyles();
  for (FourCardAmbrelKenoBoardValue* cell : BoardValues()) cell->ReapplyBonusBadges();
}

void FourCardAmbrelKenoCardDisplayController::CacheCardStyles() {
  const KenoGame* game = KenoGame::Instance();
  if (!game) return;
  const std::vector<FourCardAmbrelKenoBoardValue*> cells = BoardValues();
  for (const auto& card : game->Cards) {
    const KenoBoardStyles* style = StylesFor(*card);
    // Cell i is paired with value i of each card, so both lists must run in the same number order;
    // the shorter one ends the loop. Unmarked values are passed on too, which clears the flags of
    // marks since removed.
    for (std::size_t i = 0; i < cells.size() && i < card->Values.size(); ++i)
      cells[i]->CacheStyle(style, card->Values[i]->IsPicked);
  }
}
