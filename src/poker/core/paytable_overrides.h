#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "poker/core/eval_type.h"

// Exact-bet pay overrides for the paytable on the same scene object. An override is a total
// pay in credits and takes precedence over the row.
class PaytableOverrides : public engine::Component {
public:
  struct PaytableOverride {
    struct PayValue {
      int bet = 0;
      int pay = 0;
    };
    EvalType eval = EvalType::None;
    std::vector<PayValue> payValueOverrides;
  };

  std::vector<PaytableOverride> overrides;

  // Registers itself with the Paytable beside it.
  void Awake() override;

  // The first pay of an entry for eval with exactly this bet; entries without one are passed over.
  std::optional<int> GetOverridePayFor(EvalType eval, int bet) const;
};
