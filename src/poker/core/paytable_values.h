#pragma once

#include <map>
#include <vector>

#include "poker/core/eval_type.h"
#include "poker/core/paytable.h"

// One row of a built-in schedule, in credits.
struct PaytableValue {
  PaytableValue() = default;
  PaytableValue(EvalType eval, int betFactor, int maxBonus)
      : eval(eval), betFactor(betFactor), maxBonus(maxBonus) {}

  EvalType eval = EvalType::None;
  int betFactor = 0;
  // Total pay at the maximum bet; -1 when the row has none.
  int maxBonus = -1;
  bool maxBonusOnBonusBetOnly = false;
};

// The pay schedules built into the program, one per family value, rows top award first.
// The value shared by F6SF3 and F12SFO holds the F6SF3 schedule.
class PaytableValues {
public:
  using Table = std::map<Paytable::Family, std::vector<PaytableValue>>;

  // Null when the family has no built-in schedule. The lists live for the whole process.
  static const std::vector<PaytableValue>* GetPaytable(Paytable::Family family);
  static const Table& Paytables();
  // Gives a paytable the family's built-in rows, and the four deuces as wild cards when the
  // schedule pays wild categories. False, leaving the paytable alone, without a schedule.
  static bool FillPaytable(Paytable& paytable, Paytable::Family family);
};
