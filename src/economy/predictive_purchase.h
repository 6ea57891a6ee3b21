#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/purchase_dialog.h"

// Turns remotely configured prices into product ids for the personalised store and offer.
class PredictivePurchaseManager {
public:
  // The product ids of the personalised store, or none.
  static std::vector<std::string> CheckPredictiveDialogData();
  static std::vector<std::string> MapPricesToProductIds(const std::vector<int>& prices);
  // The personalised offer's product id, or none.
  static std::optional<std::string> CheckPredictiveOfferDialog();
  static std::optional<std::string> MapPricesToOfferIds(int price);
  static const std::map<int, std::string>& CoinPackIds();
  static const std::map<int, std::string>& CoinSaleIds();
  // Ids that stand in for remote configuration (tests, tools); cleared by ResetForTests.
  static void SetOfferIds(std::vector<std::string> ids);
  static void ResetForTests() { SetOfferIds({}); }
};

// The store that shows only the personalised packs, each labelled with its bonus over the
// cheapest one.
class PredictivePurchaseDialog : public PurchaseDialog {
public:
  std::string titleText;
  std::vector<std::string> ids;
  void SetProductIds(std::vector<std::string> productIds) { ids = std::move(productIds); }
  void Start() override;
  void BuildDisplay() override;
  // "+N% FREE" for a pack against the base rate; none when a rate cannot be worked out.
  static std::optional<std::string> BonusLabel(double coins, double price, double baseRate);
  static std::optional<double> CoinsPerCent(double coins, double price);
};
