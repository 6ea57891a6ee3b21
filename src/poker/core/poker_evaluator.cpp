/*
 * Turns a category into its test number and runs that test on the single shared PCat. For a whole
 * paytable it tries the rows in order and stops at the first that passes, so the shared object
 * keeps the state of the last test run.
 */
#include "poker/core/poker_evaluator.h"

#include <fmt/format.h>

#include "poker/core/paytable.h"
#include "shell/log_manager.h"

namespace {

// Indexed by the EvalType value. A category added without an entry here would get 0, which is the
// royal flush test and not a failure.
constexpr int kPcatForEvalType[kEvalTypeCount] = {
    0,  1,  13, 7,  8,  9,  10, 11, 12, 86, 87, 22, 4,  5,  6,  3,  2,  21, 19, 20, 27, 23,
    24, 25, -1, 88, 89, 55, 90, 91, 14, 15, 33, 34, 35, 36, 92, 30, 32, 93, 31, 26, 16, 18};

}  // namespace

PCat& PokerEvaluator::Pcat() {
  static PCat pcat;
  return pcat;
}

EvalType PokerEvaluator::Evaluate(std::span<const int> cards, const Paytable& paytable) {
  for (const auto& item : paytable.paytableItems)
    if (EvalSuccess(cards, paytable.Wilds(), GetPcatForEvalType(item.eval))) return item.eval;
  return EvalType::None;
}

bool PokerEvaluator::EvaluateSpecific(std::span<const int> cards, std::span<const int> wilds,
                                      EvalType evalType) {
  return EvalSuccess(cards, wilds, GetPcatForEvalType(evalType));
}

bool PokerEvaluator::EvalSuccess(std::span<const int> cards, std::span<const int> wilds,
                                 int cat) {
  return Pcat().evaluate(cards, wilds, cat);
}

int PokerEvaluator::GetPcatForEvalType(EvalType eval) {
  const int value = static_cast<int>(eval);
  if (value < 0 || value >= kEvalTypeCount) {
    LogManager::LogError(fmt::format("eval out of range: {}", value));
    return -1;
  }
  return kPcatForEvalType[value];
}
