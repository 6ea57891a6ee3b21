#pragma once

#include <span>

#include "poker/core/eval_type.h"
#include "poker/core/pcat.h"

class Paytable;

// Names the category a five-card hand makes under a paytable: the first row, in pay order,
// whose category test passes. Main thread only (one shared tester).
class PokerEvaluator {
public:
  // cards: five codes (52 the joker, -1 no card); missing entries read as -1.
  static EvalType Evaluate(std::span<const int> cards, const Paytable& paytable);
  static bool EvaluateSpecific(std::span<const int> cards, std::span<const int> wilds,
                               EvalType evalType);
  static bool EvalSuccess(std::span<const int> cards, std::span<const int> wilds, int cat);
  // The category test number; -1 for None and, with an error in the log, for values outside
  // the enumeration.
  static int GetPcatForEvalType(EvalType eval);
  static PCat& Pcat();
};
