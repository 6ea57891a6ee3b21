#include "economy/predictive_purchase.h"

namespace {

std::vector<std::string>& OfferIds() {
  static std::vector<std::string> ids;
  return ids;
}

}  // namespace

std::vector<std::string> PredictivePurchaseManager::CheckPredictiveDialogData() { return OfferIds(); }

void PredictivePurchaseManager::SetOfferIds(std::vector<std::string> ids) { OfferIds() = std::move(ids); }
