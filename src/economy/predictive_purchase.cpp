/*
 * Turns remotely configured prices into product ids and builds a store from a list of ids.
 * PredictivePurchaseManager looks prices up in two fixed tables, one for packs and one for sale
 * offers; ids given to SetOfferIds take precedence over the remote pack list.
 * PredictivePurchaseDialog narrows the catalog to its own ids and labels the larger packs with
 * their gain in coins per cent over the smallest. If no cell comes of that, it falls back to the
 * base store display.
 */
#include "economy/predictive_purchase.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/purchase_manager.h"
#include "engine/log.h"
#include "engine/text.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "engine/json_text.h"

namespace {

std::vector<std::string>& OfferIds() {
  static std::vector<std::string> ids;
  return ids;
}

std::map<int, std::string> Table(std::initializer_list<std::pair<const int, const char*>> rows) {
  std::map<int, std::string> table;
  for (const auto& [price, suffix] : rows) table[price] = AppConstants::IAPPrefix() + suffix;
  return table;
}

std::vector<int> IntList(const std::string& json) {
  std::vector<int> values;
  const nlohmann::json parsed = engine::JsonText::TryParse(json);
  if (!parsed.is_array()) return values;
  for (const nlohmann::json& value : parsed)
    if (value.is_number_integer()) values.push_back(value.get<int>());
  return values;
}

}  // namespace

const std::map<int, std::string>& PredictivePurchaseManager::CoinPackIds() {
  // Built on the first call, so the product prefix is read then and not during static
  // initialisation.
  static const std::map<int, std::string> table =
      Table({{1, ".coinpack0"}, {3, ".coinpack1"}, {5, ".coinpack2"}, {10, ".coinpack3"}, {20, ".coinpack4"},
             {25, ".coinpack5"}, {15, ".coinpack6"}, {50, ".coinpack7"}, {65, ".coinpack8"}, {100, ".coinpack9"},
             {75, ".coinpack10"}});
  return table;
}

const std::map<int, std::string>& PredictivePurchaseManager::CoinSaleIds() {
  static const std::map<int, std::string> table = Table(
      {{1, ".coinsale1"}, {3, ".coinsale2"}, {4, ".coinsale3"}, {5, ".coinsale4"}, {10, ".coinsale6"}, {20, ".coinsale7"}});
  return table;
}

std::vector<std::string> PredictivePurchaseManager::CheckPredictiveDialogData() {
  if (!OfferIds().empty()) return OfferIds();
  if (!RemoteConfigManager::GetBool(std::string(AppConstants::RemoteConfig::PredictiveStore::CustomIapsEnabled), false))
    return {};
  const std::vector<int> prices =
      IntList(RemoteConfigManager::GetJson(std::string(AppConstants::RemoteConfig::PredictiveStore::CoinStoreProducts)));
  // Exactly six integers are required. IntList has already dropped other values, so six entries
  // with one written as a string count as five and are refused.
  if (prices.size() != 6) return {};
  return MapPricesToProductIds(prices);
}

std::vector<std::string> PredictivePurchaseManager::MapPricesToProductIds(const std::vector<int>& prices) {
  std::vector<std::string> ids;
  for (const int price : prices) {
    const auto found = CoinPackIds().find(price);
    if (found == CoinPackIds().end() || found->second.empty()) continue;
    // Unknown prices and repeats are dropped and the order is kept, so the result can be shorter
    // than the input: 5, 5, 7 gives just the ".coinpack2" id.
    if (std::find(ids.begin(), ids.end(), found->second) != ids.end()) continue;
    ids.push_back(found->second);
  }
  return ids;
}

std::optional<std::string> PredictivePurchaseManager::CheckPredictiveOfferDialog() {
  if (!RemoteConfigManager::GetBool(std::string(AppConstants::RemoteConfig::PredictiveStore::CustomOfferEnabled), false))
    return std::nullopt;
  // The default price of 0 is not in the sale table, so a missing setting gives no offer.
  return MapPricesToOfferIds(
      RemoteConfigManager::GetInt(std::string(AppConstants::RemoteConfig::PredictiveStore::CoinSaleOffer), 0));
}

std::optional<std::string> PredictivePurchaseManager::MapPricesToOfferIds(int price) {
  const auto found = CoinSaleIds().find(price);
  if (found == CoinSaleIds().end() || found->second.empty()) return std::nullopt;
  return found->second;
}

void PredictivePurchaseManager::SetOfferIds(std::vector<std::string> ids) { OfferIds() = std::move(ids); }

std::optional<double> PredictivePurchaseDialog::CoinsPerCent(double coins, double price) {
  const double cents = price * 100.0;
  // Written as a negated test so that a NaN price is refused along with zero and negative ones.
  if (!(cents > 0.0)) return std::nullopt;
  return coins / cents;
}

std::optional<std::string> PredictivePurchaseDialog::BonusLabel(double coins, double price, double baseRate) {
  const std::optional<double> rate = CoinsPerCent(coins, price);
  // A free pack or a free cheapest pack has no bonus to show.
  if (!rate || !(baseRate > 0.0)) return std::nullopt;
  // With a base of 1000 coins for 1.00, or 10 per cent, a pack of 6000 for 5.00 has 12 per cent:
  // 12 / 10 - 1 is 0.2, shown as "+20% FREE".
  const double percent = std::round((*rate / baseRate - 1.0) * 100.0);
  return fmt::format("+{0}% FREE", static_cast<long long>(percent));
}

void PredictivePurchaseDialog::Start() {
  PurchaseDialog::Start();
  // Set after the base Start, so nothing done there can overwrite it.
  if (!titleText.empty() && title) title->SetText(titleText);
}

void PredictivePurchaseDialog::BuildDisplay() {
  HideVideoButtonForPayer();
  if (!dynamicStore) return FinishBuild();
  std::vector<const ProductCatalog::Item*> packs;
  for (const ProductCatalog::Item& item : ProductCatalog::Instance().allProducts)
    if (std::find(ids.begin(), ids.end(), item.id) != ids.end() && item.FirstPayout()) packs.push_back(&item);
  if (ids.empty() || packs.empty()) return PurchaseDialog::BuildDisplay();
  // Smallest quantity first, so the front pack sets the base rate; packs of equal quantity keep
  // their catalog order.
  std::stable_sort(packs.begin(), packs.end(), [](const auto* a, const auto* b) {
    return a->FirstPayout()->quantity < b->FirstPayout()->quantity;
  });
  const auto packCoins = [](const ProductCatalog::Item& item) {
    return static_cast<double>(static_cast<std::int32_t>(PurchaseManager::BaseCoins(item.FirstPayout()->quantity)));
  };
  const std::optional<double> baseRate = CoinsPerCent(packCoins(*packs.front()), packs.front()->storePrice);
  std::size_t made = 0;
  // Cells are made from the largest pack down to the smallest.
  for (std::size_t i = packs.size(); i-- > 0;) {
    const ProductCatalog::Item& pack = *packs[i];
    std::optional<nlohmann::json> data = pack.PayoutData();
    if (!data) {
      engine::Log::Error("Error parsing data for " + pack.id);
      continue;
    }
    std::optional<std::string> label;
    // The smallest pack is the yardstick and gets no label. If it has no price there is no base
    // rate, and the other packs go without one too.
    if (i > 0 && baseRate) label = BonusLabel(packCoins(pack), pack.storePrice, *baseRate);
    (*data)["saleDiscountString"] = label.value_or("");
    // Positions count up from 1 at the smallest pack and stop at 6, so a seventh or eighth pack
    // also gets 6.
    if (MakeCell(pack, *data, static_cast<int>(std::min<std::size_t>(i + 1, 6)))) ++made;
  }
  // Reached when each pack had unreadable data or produced no cell; the base display then fills
  // the store.
  if (made == 0) return PurchaseDialog::BuildDisplay();
  FinishBuild();
}
