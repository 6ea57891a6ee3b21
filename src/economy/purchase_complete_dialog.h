#pragma once

#include <cstdint>

#include "shell/dialog.h"

// The notice after a coin purchase. The purchase flow is not built yet: it only keeps the amount.
class PurchaseCompleteDialog : public Dialog {
public:
  void Initialise(std::int64_t purchaseAmount) { purchaseAmount_ = purchaseAmount; }
  std::int64_t PurchaseAmount() const { return purchaseAmount_; }

private:
  std::int64_t purchaseAmount_ = 0;
};
