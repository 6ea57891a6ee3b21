/*
 * Supplies exact-bet pays to the Paytable on the same object, searching entries in stored order
 * until both category and bet match.
 */
#include "poker/core/paytable_overrides.h"

#include "poker/core/paytable.h"

void PaytableOverrides::Awake() {
  if (auto* paytable = GetComponent<Paytable>()) paytable->SetOverrides(this);
}

std::optional<int> PaytableOverrides::GetOverridePayFor(EvalType eval, int bet) const {
  for (const auto& entry : overrides) {
    if (entry.eval != eval) continue;
    for (const auto& value : entry.payValueOverrides)
      if (value.bet == bet) return value.pay;
  }
  return std::nullopt;
}
