/*
 * Shows each card's waiting and current multiplier beside its bet, marks, hits and pays, on two
 * kinds of overview board. The boards read values from the cards whenever something changes and
 * push them to the row with the same index. When a draw begins, the waiting label slides into the
 * place of the current one, and this must happen while the cards still hold the old values. Shared
 * templates and row labels serve both boards, which differ in where their rows are kept and how
 * pays are worded.
 */
#include "keno/games/vl_keno_paytable_board.h"

#include <fmt/format.h>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "keno/engine/keno_game.h"
#include "keno/games/vl_keno_card.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "shell/log_manager.h"

namespace {

// Labels and objects are optional, so a row that lacks one can still be updated.
void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(engine::Text* label, bool shown) {
  if (label) label->Object().SetActive(shown);
}

std::string MultiplierText(int multiplier) { return fmt::format("{0}X", multiplier); }

VLKenoCard* VarnelCard(std::size_t index) {
  const KenoGame* game = KenoGame::Instance();
  // Null covers no running game, an index past the cards and a card of another type.
  if (!game || index >= game->Cards.size()) return nullptr;
  return dynamic_cast<VLKenoCard*>(game->Cards[index].get());
}

std::size_t CardCount() {
  const KenoGame* game = KenoGame::Instance();
  // Zero without a game turns the loops over cards into no-ops.
  return game ? game->Cards.size() : 0;
}

// The multiplier step of both boards, on whichever rows they hold.
template <typename RowAt>
void SetNextOnRows(const RowAt& rowAt) {
  // Rows and cards are paired by index, and a pair with either side missing is skipped.
  for (std::size_t i = 0; i < CardCount(); ++i)
    if (VLMultiplierRowLabels* row = rowAt(i))
      if (const VLKenoCard* card = VarnelCard(i)) row->SetNextMultiplier(card->MultiplierNext());
}

template <typename RowAt>
void MoveNextToCurrentOnRows(const RowAt& rowAt) {
  for (std::size_t i = 0; i < CardCount(); ++i) {
    VLMultiplierRowLabels* row = rowAt(i);
    const VLKenoCard* card = VarnelCard(i);
    if (!row || !card) continue;
    // Must run before the cards promote their multipliers: the current value here is still that of
    // the last game, and the next one is what now comes due. With current 3 and next 5, the 3X
    // label disappears and 5X starts to move.
    if (card->MultiplierCurrent() > 1) row->ClearCurrentMultiplier();
    if (card->MultiplierNext() > 1) row->MoveNextToCurrent();
  }
}

}  // namespace

// Has to run before the first MoveNextToCurrent, which slides to the stored place of the current
// label and afterwards puts the next label back at its own.
void VLMultiplierRowLabels::RememberAndHideLabels() {
  if (nextMulti)
    nextMultiTransform = {nextMulti->Object().Rect()->AnchoredPosition(), nextMulti->Object().Rect()->SizeDelta()};
  if (currMulti)
    currMultiTransform = {currMulti->Object().Rect()->AnchoredPosition(), currMulti->Object().Rect()->SizeDelta()};
  Show(nextMulti, false);
  Show(currMulti, false);
  Show(nextGame, false);
}

void VLMultiplierRowLabels::SetNextMultiplier(int multiplier) {
  // 1 means no multiplier, so the labels are hidden and the old text is left in place.
  const bool shown = multiplier >= 2;
  if (shown && nextMulti) nextMulti->SetText(MultiplierText(multiplier));
  Show(nextMulti, shown);
  Show(nextGame, shown);
}

void VLMultiplierRowLabels::SetCurrentMultiplier(int multiplier) {
  const bool shown = multiplier >= 2;
  if (shown && currMulti) currMulti->SetText(MultiplierText(multiplier));
  Show(currMulti, shown);
}

void VLMultiplierRowLabels::ClearCurrentMultiplier() { Show(currMulti, false); }

void VLMultiplierRowLabels::MoveNextToCurrent() {
  Show(nextGame, false);
  if (!nextMulti) return;
  // Position and size change together over one second, the same time that UpdateMultipliersWith
  // waits before the draw goes on.
  engine::RectTransform& rect = *nextMulti->Object().Rect();
  engine::Tweens::AnchorPos(rect, currMultiTransform.anchorPos, 1.0f);
  // The completion hangs on the size tween alone, since both last equally long. It captures this
  // row and the label's rectangle by reference, so both must outlive the animation. The current
  // label takes over the text first, then the moving one is hidden, and only then is it put back,
  // so the return is not seen.
  engine::Tweens::SizeDelta(rect, currMultiTransform.size, 1.0f).OnComplete([this, &rect] {
    if (currMulti) {
      currMulti->SetText(nextMulti->text);
      Show(currMulti, true);
    }
    Show(nextMulti, false);
    rect.SetAnchoredPosition(nextMultiTransform.anchorPos);
    rect.SetSizeDelta(nextMultiTransform.size);
  });
}

std::string VLMultiplierRowLabels::PaysAmountText(int basePays, int totalPays, int multi) {
  // Base 5 at 3X reads 5 X 3 = 15. The total is passed in and not worked out here; without a
  // multiplier only the base is shown.
  if (multi > 1) return fmt::format("{0} X {1} = {2}", basePays, multi, totalPays);
  return std::to_string(basePays);
}

std::string VLMultiplierRowLabels::PaysText(int basePays, int totalPays, int multi) {
  // No win gives an empty text, so the label shows no PAYS: 0.
  if (basePays <= 0) return {};
  return "PAYS: " + PaysAmountText(basePays, totalPays, multi);
}

void VLKenoPaytableBoardOverviewRow::UpdateHits(int hits) {
  if (hitLabel) hitLabel->SetText(fmt::format("HITS: {0}", hits));
}

void VLKenoPaytableBoardOverviewRow::UpdatePays(int basePays, int totalPays, int multi) {
  if (paysLabel) paysLabel->SetText(PaysText(basePays, totalPays, multi));
}

void VLKenoPaytableBoardOverviewRow::UpdatePicked(int picked) {
  if (pickedLabel) pickedLabel->SetText(fmt::format("MARKED: {0}", picked));
}

void VLKenoPaytableBoardOverviewRow::ClearLastGame() {
  if (hitLabel) hitLabel->SetText("HITS: 0");
  if (paysLabel) paysLabel->SetText("");
}

void VLKenoPaytableBoardOverviewRow::SetCurrentMultiplier(int multiplier) {
  // The shared part sets the text and visibility first. A value of 1 hides the label, so its
  // styling is skipped.
  VLMultiplierRowLabels::SetCurrentMultiplier(multiplier);
  if (multiplier >= 2) SetMultiplierColourGradiant(multiplier);
}

void VLKenoPaytableBoardOverviewRow::SetMultiplierColourGradiant(int multiplier) {
  const VLMultiplierColourGradients* colours = VLMultiplierColourGradients::Instance();
  if (!colours || !currMulti) return;
  // The text draws in one colour: the gradient's top left.
  currMulti->color = colours->GetGradient(multiplier).topLeft;
  // An empty font name keeps the font that the label already has.
  if (const std::string& font = colours->GetFont(multiplier); !font.empty()) currMulti->font = font;
}

void VLOmbriskPaytableBoardOverviewRow::UpdatePays(int basePays, int totalPays, int multi) {
  // A missing win clears the label directly, so no prefix is left standing alone. Otherwise the
  // overload that takes a text is called with the total pay.
  if (basePays <= 0) {
    if (paysLabel) paysLabel->SetText("");
    return;
  }
  // The star row puts its own "PAYS: " first.
  UpdatePays(totalPays, PaysAmountText(basePays, totalPays, multi));
}

// The rows of one card: bet and marks, both multipliers, then hits and pays.
template <typename Row>
void UpdateVarnelRow(Row& row, const VLKenoCard& card) {
  // Both values are read at the card's present key, so a change of bet, picks or denomination can
  // show another multiplier or none.
  row.SetNextMultiplier(card.MultiplierNext());
  row.SetCurrentMultiplier(card.MultiplierCurrent());
}

void VLKenoPaytableBoard::OnEnable() {
  MultiCardKenoPaytableBoard::OnEnable();
  // The latest board to be enabled becomes the one that the game reaches through Instance.
  instance_ = this;
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe([this](int denom) { OnDenomChanged(denom); });
}

void VLKenoPaytableBoard::OnDisable() {
  MultiCardKenoPaytableBoard::OnDisable();
  // Clears the pointer only if it is still this board's, so a board enabled in the meantime stays
  // registered.
  if (instance_ == this) instance_ = nullptr;
  denomChanged_ = {};
}

void VLKenoPaytableBoard::OnUpdatePicks(int picks) {
  SingleKenoPaytableBoard::OnUpdatePicks(picks);
  if (pickedLabel) pickedLabel->SetText(std::to_string(picks));
}

void VLKenoPaytableBoard::HideHitLabel() {
  if (hitLabel) hitLabel->SetText("");
  // The count is reset with the label, so the two do not disagree.
  hits = 0;
}

VLKenoPaytableBoardOverviewRow* VLKenoPaytableBoard::VarnelRow(std::size_t index) const {
  return index < overviewRows.size() ? dynamic_cast<VLKenoPaytableBoardOverviewRow*>(overviewRows[index]) : nullptr;
}

void VLKenoPaytableBoard::UpdateOverviewBoard(int index) {
  // Tested before the cast, which would turn -1 into a huge index.
  if (index < 0) return;
  const VLKenoCard* card = VarnelCard(static_cast<std::size_t>(index));
  VLKenoPaytableBoardOverviewRow* row = VarnelRow(static_cast<std::size_t>(index));
  if (!card || !row) return;
  row->UpdateBet(card->Bet);
  row->UpdatePicked(card->Picked());
  UpdateVarnelRow(*row, *card);
  // With no hits the row goes back to HITS: 0 and empty pays, and the rest is skipped.
  if (card->Hits() == 0) {
    row->ClearLastGame();
    return;
  }
  row->UpdateHits(card->Hits());
  if (card->BaseWinnings() > 0) row->UpdatePays(card->BaseWinnings(), card->Winnings(), card->MultiplierCurrent());
}

void VLKenoPaytableBoard::OnDenomChanged(int) {
  // The denomination is part of the multiplier key, so every row is refreshed. The new value
  // itself is not needed, as the rows read from the cards.
  for (std::size_t i = 0; i < CardCount(); ++i) UpdateOverviewBoard(static_cast<int>(i));
}

void VLKenoPaytableBoard::OnNextMultipliersSet() {
  SetNextOnRows([this](std::size_t i) -> VLMultiplierRowLabels* { return VarnelRow(i); });
}

void VLKenoPaytableBoard::MoveNextMultipliersToCurrent() {
  MoveNextToCurrentOnRows([this](std::size_t i) -> VLMultiplierRowLabels* { return VarnelRow(i); });
}

void VLOmbriskPaytableBoard::OnEnable() {
  OmbriskPaytableBoard::OnEnable();
  instance_ = this;
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe([this](int denom) { OnDenomChanged(denom); });
}

void VLOmbriskPaytableBoard::OnDisable() {
  OmbriskPaytableBoard::OnDisable();
  if (instance_ == this) instance_ = nullptr;
  denomChanged_ = {};
}

VLOmbriskPaytableBoardOverviewRow* VLOmbriskPaytableBoard::VarnelRow(std::size_t index) const {
  // This board keeps its rows in cards, where the other one uses overviewRows.
  return index < cards.size() ? dynamic_cast<VLOmbriskPaytableBoardOverviewRow*>(cards[index]) : nullptr;
}

void VLOmbriskPaytableBoard::UpdateOverviewBoard(int index) {
  if (index < 0) return;
  // Checks the index against the game's cards, then hands over to the overload that takes a card.
  if (const KenoGame* game = KenoGame::Instance(); game && static_cast<std::size_t>(index) < game->Cards.size())
    UpdateOverviewBoard(*game->Cards[static_cast<std::size_t>(index)]);
}

void VLOmbriskPaytableBoard::UpdateOverviewBoard(const KenoCard& plain) {
  const auto* card = dynamic_cast<const VLKenoCard*>(&plain);
  // The row is chosen by the card's own Index, so this overload also works when it is called with
  // a card alone.
  VLOmbriskPaytableBoardOverviewRow* row = VarnelRow(static_cast<std::size_t>(plain.Index));
  if (!card || !row) return;
  row->UpdateBet(card->Bet);
  row->UpdatePicked(card->Picked(), *card);
  UpdateVarnelRow(*row, *card);
  if (card->Hits() == 0) {
    row->ClearLastGame();
    return;
  }
  row->UpdateHits(card->Hits(), *card);
  if (card->BaseWinnings() > 0) row->UpdatePays(card->BaseWinnings(), card->Winnings(), card->MultiplierCurrent());
}

void VLOmbriskPaytableBoard::OnDenomChanged(int) {
  // The same refresh as on the other board: a new denomination moves each card to another
  // multiplier key.
  for (std::size_t i = 0; i < CardCount(); ++i) UpdateOverviewBoard(static_cast<int>(i));
}

void VLOmbriskPaytableBoard::OnNextMultipliersSet() {
  SetNextOnRows([this](std::size_t i) -> VLMultiplierRowLabels* { return VarnelRow(i); });
}

void VLOmbriskPaytableBoard::MoveNextMultipliersToCurrent() {
  MoveNextToCurrentOnRows([this](std::size_t i) -> VLMultiplierRowLabels* { return VarnelRow(i); });
}

void VLMultiplierColourGradients::OnDestroy() {
  // Another instance that has registered itself since is left in place.
  if (instance_ == this) instance_ = nullptr;
}

const VLMultiplierColourGradients::Gradient& VLMultiplierColourGradients::GetGradient(int multiplier) const {
  // 1 and 2 share the default look. A value without its own case, such as 7, logs a warning and
  // gets the default as well, so a valid reference comes back for any number. It refers to a
  // member and lives as long as this object.
  switch (multiplier) {
    case 1:
    case 2: return defaultGradiant;
    case 3: return threeXMultiplier;
    case 5: return fiveXMultiplier;
    case 8: return eightXMultiplier;
    case 12: return twelveXMultiplier;
    default:
      LogManager::LogWarning(std::to_string(multiplier) +
                             " Multiplier not accounted for in switch statement, returning default.");
      return defaultGradiant;
  }
}

const std::string& VLMultiplierColourGradients::GetFont(int multiplier) const {
  // The cases match those of GetGradient, because a row takes its colour and font from the same
  // multiplier. A new case belongs in both switches, or a label would mix two styles.
  switch (multiplier) {
    case 1:
    case 2: return defaultFontAsset;
    case 3: return threeXFontAsset;
    case 5: return fiveXFontAsset;
    case 8: return eightXFontAsset;
    case 12: return twelveXFontAsset;
    default:
      LogManager::LogWarning(std::to_string(multiplier) +
                             " Multiplier not accounted for in switch statement, returning default.");
      return defaultFontAsset;
  }
}
