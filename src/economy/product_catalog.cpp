/*
 * Reads the product list from JSON and keeps one loaded copy for the whole process. Instance()
 * fills that copy on the first call and hands it out from then on; SetForTests puts another in the
 * same slot. A malformed file gives an empty catalog, while an entry without a string id is
 * dropped and the rest still load. Payout data stays raw text until PayoutData parses it.
 */
#include "economy/product_catalog.h"

#include <fstream>
#include <sstream>

#include "engine/content.h"
#include "engine/log.h"
#include "shell/app_constants.h"
#include "engine/json_text.h"

namespace {

// No value means not loaded yet, which differs from a loaded but empty catalog.
std::optional<ProductCatalog>& Loaded() {
  static std::optional<ProductCatalog> catalog;
  return catalog;
}

ProductCatalog::ProductType TypeNamed(const std::string& name) {
  if (name == "NonConsumable") return ProductCatalog::ProductType::NonConsumable;
  if (name == "Subscription") return ProductCatalog::ProductType::Subscription;
  return ProductCatalog::ProductType::Consumable;
}

}  // namespace

std::optional<nlohmann::json> ProductCatalog::Item::PayoutData() const {
  const Payout* payout = FirstPayout();
  if (!payout || payout->data.empty()) return std::nullopt;
  nlohmann::json data = engine::JsonText::TryParse(payout->data);
  if (!data.is_object()) return std::nullopt;
  return data;
}

// The key's presence decides; its value may be anything, even null.
bool ProductCatalog::Item::IsStoreProduct() const {
  if (!IsOneTimePurchase()) return false;
  const std::optional<nlohmann::json> data = PayoutData();
  return data && data->contains("store");
}

ProductCatalog ProductCatalog::FromJson(const std::string& text) {
  ProductCatalog catalog;
  const nlohmann::json file = engine::JsonText::TryParse(text);
  // The key is tested before it is read, as a const json must not be indexed with a missing key.
  if (!file.is_object() || !file.contains("products") || !file["products"].is_array()) {
    engine::Log::Error("Product catalog: not a catalog");
    return catalog;
  }
  for (const nlohmann::json& entry : file["products"]) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
    Item item;
    item.id = entry["id"].get<std::string>();
    // With the prefix "a.b", ".c" becomes "a.b.c".
    if (item.id.starts_with(".")) item.id = AppConstants::IAPPrefix() + item.id;
    item.type = TypeNamed(entry.value("type", std::string("Consumable")));
    if (entry.contains("price") && entry["price"].is_number()) item.storePrice = entry["price"].get<double>();
    item.title = entry.value("title", std::string());
    if (entry.contains("payouts") && entry["payouts"].is_array())
      for (const nlohmann::json& payout : entry["payouts"]) {
        // Skipped payouts leave no gap: in [5, {...}] the object becomes the first payout.
        if (!payout.is_object()) continue;
        Payout read;
        if (payout.contains("quantity") && payout["quantity"].is_number()) read.quantity = payout["quantity"].get<double>();
        if (payout.contains("data") && payout["data"].is_string()) read.data = payout["data"].get<std::string>();
        item.payouts.push_back(std::move(read));
      }
    catalog.allProducts.push_back(std::move(item));
  }
  return catalog;
}

const ProductCatalog& ProductCatalog::Instance() {
  if (!Loaded()) {
    const std::string path = std::string(engine::Content::AssetDirectory()) + "/iap_catalog.json";
    std::ifstream in(path);
    if (!in) {
      engine::Log::Error("Product catalog: cannot read " + path);
      // An empty catalog is stored too, so a missing file is tried and logged once.
      Loaded() = ProductCatalog{};
    } else {
      std::ostringstream text;
      text << in.rdbuf();
      Loaded() = FromJson(text.str());
    }
  }
  return *Loaded();
}

void ProductCatalog::SetForTests(ProductCatalog catalog) { Loaded() = std::move(catalog); }
void ProductCatalog::ResetForTests() { Loaded().reset(); }

// The first of duplicate ids wins. The pointer reaches into allProducts and ends when that vector
// grows or the catalog is replaced.
const ProductCatalog::Item* ProductCatalog::Find(const std::string& id) const {
  for (const Item& item : allProducts)
    if (item.id == id) return &item;
  return nullptr;
}
