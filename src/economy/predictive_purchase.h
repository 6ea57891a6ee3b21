#pragma once

#include <string>
#include <vector>

#include "economy/purchase_dialog.h"

// Chooses tailored offers for a player who runs out of coins. Until offers are configured it has
// none, and the plain store opens.
class PredictivePurchaseManager {
public:
  // The product ids of the offers to show, or none.
  static std::vector<std::string> CheckPredictiveDialogData();
  static void SetOfferIds(std::vector<std::string> ids);
  static void ResetForTests() { SetOfferIds({}); }
};

// The store dialog that shows the tailored offers.
class PredictivePurchaseDialog : public PurchaseDialog {
public:
  std::string titleText;
  std::vector<std::string> productIds;
  void SetProductIds(std::vector<std::string> ids) { productIds = std::move(ids); }
};
