#include "poker/core/hold_value_stoplight.h"

#include <algorithm>

#include "poker/core/hold_value_tables.h"

namespace poker {

namespace {

static_assert(HoldValueTables::kMaxCats == kMaxStoplightCats);

bool IsFullDeckLessHand(const std::vector<int>& deck, const std::array<int, 5>& hand, int deckSize) {
  if (static_cast<int>(deck.size()) != deckSize - 5) return false;
  for (std::size_t i = 0; i < deck.size(); ++i) {
    if (deck[i] < 0 || deck[i] >= deckSize) return false;
    if (i > 0 && deck[i - 1] >= deck[i]) return false;
  }
  // Strictly ascending, in range and five short: it is the full deck less five distinct codes,
  // which must be the dealt ones.
  for (const int code : hand) {
    if (std::binary_search(deck.begin(), deck.end(), code)) return false;
  }
  return true;
}

}  // namespace

bool FillCellsFromTables(const StoplightEvaluator& evaluator, const std::array<int, 5>& hand,
                         const std::vector<int>& deck, StoplightCells& cell) {
  if (evaluator.handVal == nullptr || evaluator.numCats <= 0 ||
      evaluator.numCats > HoldValueTables::kMaxCats) {
    return false;
  }
  if (!IsFullDeckLessHand(deck, hand, evaluator.deckSize)) return false;
  const HoldValueTables& tables =
      HoldValueTables::Shared(evaluator.handVal, evaluator.numCats, evaluator.deckSize);
  HoldValueTables::Counts counts;
  if (!tables.HoldCounts(hand, counts)) return false;
  for (int i = 0; i < kHoldPatterns; ++i) {
    std::copy(counts[i].begin(), counts[i].end(), cell[i].begin());
  }
  return true;
}

}  // namespace poker
