#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "platform/purchase_service.h"

// Books completed coin purchases: coins (with the VIP increase), the report, the records and the
// purchase-complete dialog. Each store transaction is paid once: its id is booked together with
// the coins, and a transaction delivered again (a second button, a later start) is only
// confirmed. The first one created is the instance; start-up enables it once purchasing may begin.
class PurchaseManager : public engine::Component {
public:
  static constexpr const char* PayerKey = "payer";
  static constexpr const char* LastPurchaseKey = "lastPurchase";
  static constexpr const char* BookedKeyPrefix = "purchase_booked.";

  static PurchaseManager* Instance() { return instance_; }
  static engine::Event<>& OnPurchaseComplete();
  static inline std::string lastPlacement;
  std::string lastGamePlayed;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  platform::PurchaseProcessingResult PurchaseComplete(const platform::StoreProduct& product);
  void OnPurchaseFailed(const platform::StoreProduct* product, platform::PurchaseFailureReason reason);
  static float GetPriceForProduct(const std::string& productId);
  static std::int64_t ProcessPurchaseForVIP(const std::string& productId, std::int64_t coins);
  // The coins a product pays now: payout x credit multiplier, rounded halves to even.
  static std::int64_t BaseCoins(double quantity);
  static bool IsBooked(const std::string& transactionID);

  static void ResetForTests();

private:
  static inline PurchaseManager* instance_ = nullptr;
};

class PurchaseStats {
public:
  static bool IsPayer();
};
