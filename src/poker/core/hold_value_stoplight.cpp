#include "poker/core/hold_value_stoplight.h"

#include <cstdint>

#include "poker/core/hold_value_tables.h"

namespace poker {

static_assert(HoldValueTables::kMaxCats == kMaxStoplightCats);

const HoldValueTables* HoldValueTablesFor(const StoplightEvaluator& evaluator) {
  if (evaluator.handVal == nullptr || evaluator.numCats <= 0 ||
      evaluator.numCats > HoldValueTables::kMaxCats) {
    return nullptr;
  }
  return &HoldValueTables::Shared(evaluator.handVal, evaluator.numCats, evaluator.deckSize);
}

bool IsFullDeckLessHand(const std::vector<int>& deck, const std::array<int, 5>& hand, int deckSize) {
  static_assert(sizeof(std::uint64_t) * 8 > 53, "a deck fits in one mask");
  if (deckSize < 5 || deckSize > 63 || static_cast<int>(deck.size()) != deckSize - 5) return false;
  // Strictly ascending and in range, without a branch per card.
  bool ordered = true;
  int previous = -1;
  std::uint64_t inDeck = 0;
  for (const int code : deck) {
    ordered &= code > previous && code < deckSize;
    previous = code;
    inDeck |= std::uint64_t{1} << (code & 63);
  }
  if (!ordered) return false;
  std::uint64_t dealt = 0;
  for (const int code : hand) {
    if (code < 0 || code >= deckSize) return false;
    dealt |= std::uint64_t{1} << code;
  }
  // Together exactly the full deck, and no card in both: the five dealt codes are distinct.
  return (inDeck & dealt) == 0 && (inDeck | dealt) == (std::uint64_t{1} << deckSize) - 1;
}

}  // namespace poker
