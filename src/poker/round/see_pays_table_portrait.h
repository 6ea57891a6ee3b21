#pragma once

#include <memory>
#include <vector>

#include "poker/round/see_pays_table.h"
#include "poker/round/see_pays_table_cell_portrait.h"

// The portrait pay grid: one pooled cell per row, showing only the current bet's pays.
class SeePaysTable_Portrait : public SeePaysTable {
public:
  using SeePaysTable::FlashWin;

  // Scene data, not owned; cells are copies of it under its parent.
  SeePaysTableCell_Portrait* cellTemplate = nullptr;
  std::unique_ptr<ObjectPool<SeePaysTableCell_Portrait>> cellPool;
  // In row order.
  std::vector<SeePaysTableCell_Portrait*> activeCells;

  void InitialisePools() override;
  void OnPaytableChanged(Paytable* newPaytable) override;
  void DestroyValues() override;
  void UpdateValues() override;
  // The plain label written out for the narrow cell: "4 Aces w/ 2,3,4" reads "4 Aces with 2, 3, 4".
  std::string GetLabelText(EvalType eval, bool isBetMax) override;
  std::string GetPayTextFor(int col, const PaytableItem& item, bool isBetMax) override;
  // Flashes the last cell of that category; none when no cell has it.
  void FlashWin(EvalType eval, std::int32_t winBet) override;

  static std::string SpellOutLabel(const std::string& label);

protected:
  void GenerateCells();
  engine::Routine FlashCell(SeePaysTableCell_Portrait* cell);

private:
  SeePaysTableCell_Portrait* flashingCell_ = nullptr;
};
