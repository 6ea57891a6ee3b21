#pragma once

#include <array>
#include <span>

#include "poker/core/hold_value_tables.h"

namespace poker {

// The expected value of every hold pattern from its outcome counts, bit for bit as the advisor's
// getEV works it out: count x pay summed by ascending category, divided by the outcome count.
// Immutable once built; may be shared between threads.
class HoldValues {
public:
  using PerPattern = std::array<double, HoldValueTables::kPatterns>;
  using Cells = std::array<std::array<double, HoldValueTables::kMaxCats>, HoldValueTables::kPatterns>;

  // pays: coins per category, at least numCats of them.
  HoldValues(std::span<const double> pays, int numCats);

  // Values and outcome totals per pattern; cells, when given, receives the counts as doubles.
  void Rate(const HoldValueTables::Counts& counts, PerPattern& values, PerPattern& outcomes,
            Cells* cells) const;

private:
  int numCats_;
  // Whole pays add up exactly whatever the order, so their sums run in vector lanes; others are
  // summed in category order.
  bool wholePays_ = false;
  std::array<double, HoldValueTables::kMaxCats> pays_{};  // zeros past numCats
};

}  // namespace poker
