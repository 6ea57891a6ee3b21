/*
 * Shows the pay grid as a single list of pooled cells instead of text columns. Subscriptions, the
 * row filter and bet changes come from SeePaysTable, while the overrides here build, fill and
 * flash cells. Cell i always belongs to shown item i.
 */
#include "poker/round/see_pays_table_portrait.h"

#include "engine/formats.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "poker/core/eval_labels.h"
#include "poker/round/bet_manager.h"
#include "poker/round/win_amount_helper.h"

void SeePaysTable_Portrait::InitialisePools() {
  if (poolsInitialised_) return;
  poolsInitialised_ = true;
  // Without a template there is no pool, and GenerateCells then adds no cells.
  if (!cellTemplate) return;
  cellPool = std::make_unique<ObjectPool<SeePaysTableCell_Portrait>>(
      cellTemplate, cellTemplate->Object().Parent(), 0);
  cellPool->Return(cellTemplate);
}

void SeePaysTable_Portrait::OnPaytableChanged(Paytable* newPaytable) {
  paytable = newPaytable;
  DestroyValues();
  // Cells must exist before UpdateValues, which returns early when there are none. They are filled
  // at once, not a frame later as in the base grid.
  GenerateCells();
  UpdateValues();
  flashing = false;
}

void SeePaysTable_Portrait::DestroyValues() {
  StopFlashRoutine();
  // StopFlashRoutine restores only the text colours tracked by flashIndex_, which a cell flash
  // never sets, so the cell's highlight is cleared here.
  if (flashingCell_) flashingCell_->SetHighlight(false);
  flashingCell_ = nullptr;
  for (SeePaysTableCell_Portrait* cell : activeCells)
    if (cellPool) cellPool->Return(cell);
  activeCells.clear();
}

void SeePaysTable_Portrait::GenerateCells() {
  if (!paytable || !cellTemplate || !cellPool) return;
  engine::SceneObject* parent = cellTemplate->Object().Parent();
  const std::size_t rows = ShownItems().size();
  for (std::size_t i = 0; i < rows; ++i) {
    SeePaysTableCell_Portrait* cell = cellPool->Get();
    if (!cell) break;
    cell->Object().SetParent(parent);
    cell->Object().SetAsLastSibling();
    cell->Object().SetActive(true);
    activeCells.push_back(cell);
  }
}

void SeePaysTable_Portrait::UpdateValues() {
  if (!paytable || activeCells.empty()) return;
  const BetManager* bets = BetManager::_instance();
  const bool isBetMax = bets && bets->IsBetMax();
  const std::vector<PaytableItem> items = ShownItems();
  const std::size_t rows = std::min(items.size(), activeCells.size());
  for (std::size_t i = 0; i < rows; ++i) {
    activeCells[i]->SetCategory(items[i].eval, GetLabelText(items[i].eval, isBetMax));
    // The bet becomes a column index that GetPayTextFor raises by one again: bet 5 passes 4 and
    // shows the win for 5.
    activeCells[i]->SetValue(GetPayTextFor(bet - 1, items[i], isBetMax));
  }
}

std::string SeePaysTable_Portrait::SpellOutLabel(const std::string& label) {
  std::string shown;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // A "w" before a slash writes "with", and the slash is then dropped on its own turn, as is any
    // other slash. A comma gains a space only when none follows, so "2,3" becomes "2, 3" while
    // "Js, Qs" is unchanged.
    const char c = label[i];
    const bool hasNext = i + 1 < label.size();
    if (c == ',' && !(hasNext && label[i + 1] == ' '))
      shown += ", ";
    else if (c == 'w' && hasNext && label[i + 1] == '/')
      shown += "with";
    else if (c != '/')
      shown += c;
  }
  return shown;
}

std::string SeePaysTable_Portrait::GetLabelText(EvalType eval, bool /*isBetMax*/) {
  return SpellOutLabel(EvalLabels::GetHandLabel(eval));
}

std::string SeePaysTable_Portrait::GetPayTextFor(int col, const PaytableItem& item, bool /*isBetMax*/) {
  return engine::Format::Number(WinAmountHelper::GetWinFor(col + 1, item.eval));
}

void SeePaysTable_Portrait::FlashWin(EvalType eval, std::int32_t /*winBet*/) {
  if (!paytable || activeCells.empty()) return;
  SeePaysTableCell_Portrait* found = nullptr;
  for (SeePaysTableCell_Portrait* cell : activeCells)
    if (cell->Evaluation() == eval) found = cell;
  // Returning before the stop leaves a flash that is already running untouched.
  if (!found) return;
  StopFlashRoutine();
  if (flashingCell_) flashingCell_->SetHighlight(false);
  flashingCell_ = found;
  if (IsActiveAndEnabled()) flashRoutine_ = StartRoutine(FlashCell(found), "FlashWin");
}

engine::Routine SeePaysTable_Portrait::FlashCell(SeePaysTableCell_Portrait* cell) {
  flashing = true;
  bool lit = true;
  cell->SetHighlight(true);
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame();
    if (!flashing) break;
    elapsed += engine::Time::DeltaTime();
    if (elapsed > 1.0f) {
      elapsed = 0;
      lit = !lit;
      cell->SetHighlight(lit);
    }
  }
  cell->SetHighlight(false);
  // Once the flash has ended by itself, no cell is left for DestroyValues or the next FlashWin to
  // clear.
  flashingCell_ = nullptr;
}
