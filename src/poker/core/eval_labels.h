#pragma once

#include <string>

#include "poker/core/eval_type.h"

// Display texts of hand categories for pay grids, columns, hand displays and logs.
// Values outside the enumeration give an empty text and an error in the log.
class EvalLabels {
public:
  static std::string GetHandLabel(EvalType eval, bool toUpper = false);
  // Two lines joined by a line feed for the long labels; the one-line label otherwise.
  static std::string GetMultiLineHandLabel(EvalType eval, bool toUpper = false);
};
