#pragma once

#include <array>
#include <vector>

#include "poker/core/stoplight.h"

namespace poker {

// Fills cell with the outcome counts of every hold pattern of hand, as Stoplight::cell32 leaves
// them, from the evaluator's shared hold-value tables. deck is the strategy's deck after the deal.
// Returns false, leaving cell untouched, unless deck is the evaluator's full deck less the five
// distinct dealt codes: only then do the tables describe the draws.
bool FillCellsFromTables(const StoplightEvaluator& evaluator, const std::array<int, 5>& hand,
                         const std::vector<int>& deck, StoplightCells& cell);

}  // namespace poker
