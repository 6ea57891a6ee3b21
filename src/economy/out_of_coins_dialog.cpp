/*
 * Fills the out-of-coins dialog with coin packs from the product catalog. Start logs the showing
 * and picks the layout: with both the local and the remote switch on, a remote price list decides,
 * otherwise the two fixed cells are filled. Depending on its length, that list can still end in
 * the fixed layout or lead straight to the store. Both layouts pass products through
 * IsValidStoreProduct first, which is why they can dereference PayoutData without testing it
 * again.
 */
#include "economy/out_of_coins_dialog.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/iap_store_listener.h"
#include "economy/product_catalog.h"
#include "economy/purchase_dialog.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "engine/json_text.h"

namespace {

bool IsValidStoreProduct(const ProductCatalog::Item& product) {
  const ProductCatalog::Payout* payout = product.FirstPayout();
  if (!payout || !product.IsOneTimePurchase() || payout->data.empty()) return false;
  if (!product.PayoutData()) {
    engine::Log::Error("Error parsing data for " + product.id);
    return false;
  }
  return product.IsStoreProduct();
}

}  // namespace

// Depends on catalog order: price 20 gives position 4, which is products[3], so reordering the
// catalog changes the pack shown. An unlisted price such as 7 gives the first product.
int OutOfCoinsDialog::CatalogPositionForPrice(int price) {
  switch (price) {
    case 5: return 2;
    case 10: return 3;
    case 20: return 4;
    case 50: return 5;
    case 100: return 6;
    default: return 1;
  }
}

void OutOfCoinsDialog::Start() {
  const XPLevelData* level = XPManager::GetCurrentLevelData();
  Velkrin::LogOutOfCoinsDialogShow(level ? level->levelNumber : 0,
                                   Tolvane::MakeParams({{"userId", UserData::GetUserId()}}));
  if (storeButton) storeClick_ = storeButton->onClick.Subscribe([this] { OnStorePressed(); });
  if (AppConstants::FeatureEnabled::DynamicOutOfCoinsEnabled() &&
      RemoteConfigManager::GetFeatureEnabled("dynamic_out_of_coins", false))
    CreateDynamicDisplay();
  else
    CreateDefaultDisplay();
}

void OutOfCoinsDialog::CreateDynamicDisplay() {
  const std::string packages = RemoteConfigManager::GetJson(std::string(AppConstants::RemoteConfig::OutOfCoinsPackages));
  const nlohmann::json list = engine::JsonText::TryParse(packages);
  packagesToShow.clear();
  // Entries that are not integers are skipped, so the length checks below count just the usable
  // prices. Text that does not yield an array leaves the list empty and ends in the default
  // display.
  if (list.is_array())
    for (const nlohmann::json& price : list)
      if (price.is_number_integer()) packagesToShow.push_back(price.get<int>());
  // Six or more prices open the store and close this dialog; one to three fill the grid; none,
  // four or five use the fixed packs.
  if (packagesToShow.size() >= 6) return OnStorePressed();
  if (packagesToShow.empty() || packagesToShow.size() > 3) return CreateDefaultDisplay();
  if (dynamicGrid) dynamicGrid->SetActive(true);
  if (defaultPackages) defaultPackages->SetActive(false);
  const std::vector<ProductCatalog::Item>& products = ProductCatalog::Instance().allProducts;
  for (const int price : packagesToShow) {
    const int position = CatalogPositionForPrice(price);
    // A catalog shorter than the position shows nothing for that price.
    if (position > static_cast<int>(products.size())) continue;
    const ProductCatalog::Item& product = products[static_cast<std::size_t>(position - 1)];
    if (!IsValidStoreProduct(product) || !cellTemplate || !dynamicGrid) continue;
    auto* cell = cellTemplate->Instantiate(*dynamicGrid).GetComponent<IAPPackageTableCell>();
    if (!cell) continue;
    cell->Init(product, *product.PayoutData(), position);
    ++dynamicCells_;
    engine::Log::Info(fmt::format("product index = {0}", position));
  }
}

void OutOfCoinsDialog::CreateDefaultDisplay() {
  const std::vector<ProductCatalog::Item>& products = ProductCatalog::Instance().allProducts;
  // A cell takes a product when its button already carries that id or when the id contains the
  // word.
  const auto matches = [](IAPPackageTableCell* cell, const ProductCatalog::Item& product, const char* word) {
    return cell && ((cell->cellButton && cell->cellButton->productId == product.id) ||
                    product.id.find(word) != std::string::npos);
  };
  // Walks from the last product to the first and calls Init on each match, so when several
  // products match a cell, the earliest in the catalog is the one left in it.
  for (std::size_t i = products.size(); i-- > 0;) {
    const ProductCatalog::Item& product = products[i];
    if (!IsValidStoreProduct(product)) continue;
    const int position = static_cast<int>(i) + 1;
    if (matches(advancedPackage, product, "advanced")) advancedPackage->Init(product, *product.PayoutData(), position);
    if (matches(proPackage, product, "pro")) proPackage->Init(product, *product.PayoutData(), position);
  }
}

void OutOfCoinsDialog::OnStorePressed() {
  DialogSystem::Push<PurchaseDialog>([](PurchaseDialog& dialog) { dialog.SetPlacementName(StorePlacement); });
  Close();
}
