#pragma once

#include <array>
#include <vector>

#include "poker/core/stoplight.h"

namespace poker {

class HoldValueTables;

// The evaluator's shared hold-value tables, built on first use; null for an evaluator they
// cannot serve (no hand evaluator, or more categories than a table row holds).
const HoldValueTables* HoldValueTablesFor(const StoplightEvaluator& evaluator);

// Whether deck is the full deck of deckSize codes less the five distinct dealt codes: only then
// do the tables describe the draws.
bool IsFullDeckLessHand(const std::vector<int>& deck, const std::array<int, 5>& hand, int deckSize);

}  // namespace poker
