#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "platform/purchase_service.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Checks a delivered purchase before anything is booked: the receipt must name the product and
// the transaction the store delivered. A store with server-side receipts installs its own.
class ReceiptValidator {
public:
  virtual ~ReceiptValidator() = default;
  // False with why set when the purchase must not be paid.
  virtual bool Validate(const platform::StoreProduct& product, std::string& why) const;
};

// A button that buys one product. Enabled, it is one of the listener's active buttons; it
// answers the store for its product through its handlers (the purchase manager unless set).
class IAPButton : public engine::Component {
public:
  using CompleteHandler = std::function<platform::PurchaseProcessingResult(const platform::StoreProduct&)>;
  using FailedHandler = std::function<void(const platform::StoreProduct*, platform::PurchaseFailureReason)>;

  std::string productId;
  engine::Text* titleText = nullptr;  // optional
  engine::Text* priceText = nullptr;  // optional
  CompleteHandler onPurchaseComplete;
  FailedHandler onPurchaseFailed;
  // Raised when pressed, before the purchase starts.
  engine::Event<> onClick;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Purchase();
  void UpdateText();
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product);
  void OnPurchaseFailed(const platform::StoreProduct* product, platform::PurchaseFailureReason reason);

private:
  engine::Subscription click_;
  bool registered_ = false;
};

// Answers the store for every product, also for purchases delivered with no button showing.
class IAPListener : public engine::Component {
public:
  IAPButton::CompleteHandler onPurchaseComplete;
  IAPButton::FailedHandler onPurchaseFailed;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product);
  void OnPurchaseFailed(const platform::StoreProduct* product, platform::PurchaseFailureReason reason);
  // A purchase started from the store's own page; bought through the listener unless set.
  std::function<void(const platform::StoreProduct&)> onPromotionalPurchase;
  void OnPromotionalPurchase(const platform::StoreProduct& product);

private:
  bool registered_ = false;
};

// The one listener of the in-app purchase service: initialises it from the catalog, starts
// purchases and hands what the store answers to the active buttons and listeners. Kept for the
// run; created on first use when the start-up object has none. Main thread only.
class IAPStoreListener : public engine::Component, public platform::PurchaseListener {
public:
  static IAPStoreListener& Instance();
  static bool Exists() { return instance_ != nullptr; }
  static inline bool IsInitialised = false;
  // True when a purchase starts, false once it was processed or failed.
  static engine::Event<bool>& OnPurchaseInitiated();

  static void SetReceiptValidator(std::unique_ptr<ReceiptValidator> validator);
  // Whether the device has a network; the device gives no such answer here, so true unless set.
  static void SetNetworkCheck(std::function<bool()> check);
  static void ResetForTests();

  void Awake() override;
  void OnDestroy() override;

  void InitiatePurchase(const std::string& productId);
  // The store's product; none before initialisation or for an unknown or empty id.
  std::optional<platform::StoreProduct> GetProduct(const std::string& productId) const;
  bool HasProductInCatalog(const std::string& productId) const;

  void AddButton(IAPButton& button);
  void RemoveButton(IAPButton& button);
  void AddListener(IAPListener& listener);
  void RemoveListener(IAPListener& listener);
  const std::vector<IAPButton*>& ActiveButtons() const { return activeButtons_; }

  // The store's callbacks.
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;
  // A purchase started from the store's own page: every active listener may take it on.
  void OnPromotionalPurchase(const platform::StoreProduct& product);

private:
  void InitialisePurchasing();
  void DispatchFailure(const platform::StoreProduct* product, platform::PurchaseFailureReason reason);

  static inline IAPStoreListener* instance_ = nullptr;
  std::vector<IAPButton*> activeButtons_;
  std::vector<IAPListener*> activeListeners_;
};
