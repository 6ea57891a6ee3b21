#pragma once

#include <string>

#include "poker/round/see_pays_table.h"

namespace engine {
class RectTransform;
}

// The multipliers view of the pay grid in the Varnel games: for each category, the next-hand
// multiplier (or, in the bonus streak, the streak's multipliers) that a win of it earns. Every
// value column of a row shows the same text.
class MultiplierSeePaysTable : public SeePaysTable {
public:
  // Scene data, not owned: the value column's rectangle, laid out for the streak's longer texts.
  engine::RectTransform* valueCol = nullptr;

  std::string GetPayTextFor(int col, const PaytableItem& item, bool isBetMax) override;

private:
  void LayOutForStreaks() const;
};
