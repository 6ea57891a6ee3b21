#pragma once

#include <span>

#include "poker/core/eval_type.h"

class Paytable;

// The completed-four rule: at the maximum bet, three of a kind whose two other cards add up to
// the three's face value counts as the four of that rank group.
class LBEvaluator {
public:
  // Below the maximum bet the ordinary evaluation. At the maximum each row in pay order tries
  // its own category first, then its completed-four form.
  static EvalType Evaluate(std::span<const int> cards, const Paytable& paytable);
  static bool IsLBEval(EvalType eval);
  // The four a completed four pays as; any other result unchanged.
  static EvalType GetNonLBEvalForLB(EvalType eval);
  // The completed-four form of a four-of-a-kind row; None for every other row.
  static EvalType GetLBEvalForNonLB(EvalType eval);
};
