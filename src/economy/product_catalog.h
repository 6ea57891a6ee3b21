#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The coin products the app sells, read from the build's data (assets/iap_catalog.json). An id
// written with a leading "." is the app's product-id prefix followed by it.
class ProductCatalog {
public:
  enum class ProductType { Consumable, NonConsumable, Subscription };
  struct Payout {
    double quantity = 0.0;
    std::string data;
  };
  struct Item {
    std::string id;
    ProductType type = ProductType::Consumable;
    double storePrice = 0.0;
    std::string title;
    std::vector<Payout> payouts;

    bool IsOneTimePurchase() const { return type != ProductType::Subscription; }
    const Payout* FirstPayout() const { return payouts.empty() ? nullptr : &payouts.front(); }
    // The first payout's data as a JSON object; none when missing or not an object.
    std::optional<nlohmann::json> PayoutData() const;
    // Has a payout with data that is an object holding "store".
    bool IsStoreProduct() const;
  };

  // Loaded once; an unreadable file gives an empty catalog (logged).
  static const ProductCatalog& Instance();
  static ProductCatalog FromJson(const std::string& text);
  // Replaces the loaded catalog (tests).
  static void SetForTests(ProductCatalog catalog);
  static void ResetForTests();

  std::vector<Item> allProducts;
  const Item* Find(const std::string& id) const;
};
