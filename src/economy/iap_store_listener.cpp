/*
 * Stands between the purchase service and the scene's buttons and listeners. Instance creates
 * whatever is missing and starts the service; InitiatePurchase checks the network and the service
 * before passing a product id on. A delivered purchase is validated, then offered to the buttons
 * of its product and to every active listener, and a single Complete among their answers completes
 * it. Failures reach the same receivers through DispatchFailure. The active lists hold plain
 * pointers, so buttons and listeners take themselves out when disabled or destroyed.
 */
#include "economy/iap_store_listener.h"

#include <nlohmann/json.hpp>

#include "economy/product_catalog.h"
#include "economy/purchase_failure_dialog.h"
#include "economy/purchase_manager.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "platform/social_network_sdk.h"
#include "shell/dialog_system.h"
#include "engine/json_text.h"

using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::StoreProduct;

namespace {

std::unique_ptr<ReceiptValidator>& Validator() {
  static std::unique_ptr<ReceiptValidator> validator = std::make_unique<ReceiptValidator>();
  return validator;
}

std::function<bool()>& NetworkCheck() {
  static std::function<bool()> check;
  return check;
}

// With no check installed the network counts as present.
bool HasNetwork() { return !NetworkCheck() || NetworkCheck()(); }

PurchaseProcessingResult ToPurchaseManager(const StoreProduct& product) {
  if (PurchaseManager* manager = PurchaseManager::Instance()) return manager->PurchaseComplete(product);
  engine::Log::Error("No purchase manager to book " + product.id);
  // Pending rather than Complete, because nothing has been booked and the store must not regard
  // the purchase as finished.
  return PurchaseProcessingResult::Pending;
}

void FailureToPurchaseManager(const StoreProduct* product, PurchaseFailureReason reason) {
  if (PurchaseManager* manager = PurchaseManager::Instance()) manager->OnPurchaseFailed(product, reason);
}

}  // namespace

// The tests run from cheap to specific and stop at the first that fails; why is written just on
// refusal.
bool ReceiptValidator::Validate(const StoreProduct& product, std::string& why) const {
  if (product.transactionID.empty()) {
    why = "no transaction id";
    return false;
  }
  const nlohmann::json receipt = engine::JsonText::TryParse(product.receipt);
  // Reading fields with value throws on anything but a JSON object, so every other parse result
  // has to end here.
  if (!receipt.is_object()) {
    why = "the receipt is not readable";
    return false;
  }
  // A missing field reads as an empty string, which cannot match: the transaction id was found
  // non-empty above.
  if (receipt.value("TransactionID", std::string()) != product.transactionID) {
    why = "the receipt names another transaction";
    return false;
  }
  if (receipt.value("ProductId", std::string()) != product.id) {
    why = "the receipt names another product";
    return false;
  }
  // A receipt that agrees with the delivery is still refused when the catalog has no such product.
  if (!ProductCatalog::Instance().Find(product.id)) {
    why = "the product is not sold here";
    return false;
  }
  return true;
}

// --- IAPButton

void IAPButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { Purchase(); });
}

void IAPButton::OnEnable() {
  // Instance may create the listener and start the service here. If the store is not ready yet,
  // UpdateText leaves the labels as they are and OnInitialized fills them later.
  IAPStoreListener::Instance().AddButton(*this);
  registered_ = true;
  UpdateText();
}

void IAPButton::OnDisable() {
  // Exists is asked first because Instance would build a new listener just to remove a button from
  // it, for example while the scene is being torn down.
  if (registered_ && IAPStoreListener::Exists()) IAPStoreListener::Instance().RemoveButton(*this);
  registered_ = false;
}

// After an ordinary disable registered_ is already false, so this second run changes nothing.
void IAPButton::OnDestroy() { OnDisable(); }

void IAPButton::Purchase() {
  // Handlers run before productId is read, so one that changes it decides what is bought.
  onClick.Raise();
  IAPStoreListener::Instance().InitiatePurchase(productId);
}

void IAPButton::UpdateText() {
  if (!IAPStoreListener::Exists()) return;
  const std::optional<StoreProduct> product = IAPStoreListener::Instance().GetProduct(productId);
  if (!product) return;
  if (titleText) titleText->SetText(product->metadata.localizedTitle);
  // An empty price string keeps the text already on the label.
  if (priceText && !product->metadata.localizedPriceString.empty())
    priceText->SetText(product->metadata.localizedPriceString);
}

PurchaseProcessingResult IAPButton::ProcessPurchase(const StoreProduct& product) {
  // A handler of its own replaces the purchase manager for this button; the two are not both
  // called.
  return onPurchaseComplete ? onPurchaseComplete(product) : ToPurchaseManager(product);
}

void IAPButton::OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) {
  if (onPurchaseFailed) return onPurchaseFailed(product, reason);
  FailureToPurchaseManager(product, reason);
}

// --- IAPListener

void IAPListener::OnEnable() {
  IAPStoreListener::Instance().AddListener(*this);
  registered_ = true;
}

void IAPListener::OnDisable() {
  if (registered_ && IAPStoreListener::Exists()) IAPStoreListener::Instance().RemoveListener(*this);
  registered_ = false;
}

void IAPListener::OnDestroy() { OnDisable(); }

PurchaseProcessingResult IAPListener::ProcessPurchase(const StoreProduct& product) {
  return onPurchaseComplete ? onPurchaseComplete(product) : ToPurchaseManager(product);
}

void IAPListener::OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) {
  if (onPurchaseFailed) return onPurchaseFailed(product, reason);
  FailureToPurchaseManager(product, reason);
}

void IAPListener::OnPromotionalPurchase(const StoreProduct& product) {
  if (onPromotionalPurchase) return onPromotionalPurchase(product);
  // Takes the same path as a pressed button, including the network check and the events around a
  // purchase.
  IAPStoreListener::Instance().InitiatePurchase(product.id);
}

// --- IAPStoreListener

engine::Event<bool>& IAPStoreListener::OnPurchaseInitiated() {
  static engine::Event<bool> event;
  return event;
}

IAPStoreListener& IAPStoreListener::Instance() {
  if (!instance_) {
    engine::SceneObject& object =
        engine::Engine::Instance().Scenes().PersistentScene().CreateObject("IAPStoreListener");
    object.AddComponent<IAPStoreListener>();
    // Someone must book what the store delivers; the start-up object brings its own manager.
    if (!PurchaseManager::Instance()) object.AddComponent<PurchaseManager>();
  }
  // Awake sets instance_ while AddComponent runs, which is what makes this dereference valid after
  // a creation.
  IAPStoreListener& listener = *instance_;
  // Guarantees a receiver for purchases delivered while no matching button is active. Its OnEnable
  // can come back through Instance, so the initialisation flag is tested only afterwards.
  if (!listener.Object().GetComponent<IAPListener>()) listener.Object().AddComponent<IAPListener>();
  if (!IsInitialised) listener.InitialisePurchasing();
  return listener;
}

void IAPStoreListener::SetReceiptValidator(std::unique_ptr<ReceiptValidator> validator) {
  // Null restores the default validator, so ProcessPurchase can use the pointer without a test.
  Validator() = validator ? std::move(validator) : std::make_unique<ReceiptValidator>();
}

void IAPStoreListener::SetNetworkCheck(std::function<bool()> check) { NetworkCheck() = std::move(check); }

void IAPStoreListener::ResetForTests() {
  instance_ = nullptr;
  IsInitialised = false;
  Validator() = std::make_unique<ReceiptValidator>();
  NetworkCheck() = {};
}

void IAPStoreListener::Awake() {
  // The first listener to awake stays the instance; a later one does not displace it.
  if (!instance_) instance_ = this;
}

void IAPStoreListener::OnDestroy() {
  // A surplus listener must not clear the real one. Clearing the flag too lets the next instance
  // initialise the service with itself as listener.
  if (instance_ == this) {
    instance_ = nullptr;
    IsInitialised = false;
  }
}

void IAPStoreListener::InitialisePurchasing() {
  // Set before Initialize so that calls to Instance made meanwhile do not start a second
  // initialisation. The flag says that initialisation has begun; whether the store is ready is
  // asked of Purchases().IsInitialized().
  IsInitialised = true;
  std::vector<platform::ProductDefinition> products;
  for (const ProductCatalog::Item& item : ProductCatalog::Instance().allProducts)
    products.push_back({item.id, item.storePrice, item.title});
  platform::Purchases().Initialize(*this, std::move(products));
}

void IAPStoreListener::OnInitialized() {
  IsInitialised = true;
  // Buttons enabled before the store was ready found no product, so their titles and prices are
  // filled in now.
  for (IAPButton* button : std::vector<IAPButton*>(activeButtons_)) button->UpdateText();
}

void IAPStoreListener::OnInitializeFailed(const std::string& reason, const std::string& message) {
  engine::Log::Error("Purchasing failed to initialise. Reason: " + reason + " Message: " + message);
}

std::optional<StoreProduct> IAPStoreListener::GetProduct(const std::string& productId) const {
  if (productId.empty() || !platform::Purchases().IsInitialized()) return std::nullopt;
  // The match is returned as a copy, so callers hold no reference into the store's list.
  for (StoreProduct& product : platform::Purchases().Products())
    if (product.id == productId) return product;
  return std::nullopt;
}

bool IAPStoreListener::HasProductInCatalog(const std::string& productId) const {
  // Asks the catalog alone, so it answers before the store is initialised.
  return ProductCatalog::Instance().Find(productId) != nullptr;
}

void IAPStoreListener::InitiatePurchase(const std::string& productId) {
  // Leaves before the initiated event is raised, so no closing false is owed for this attempt.
  if (!HasNetwork()) {
    DialogSystem::Push<PurchaseFailureDialog>(DialogSystem::OpenMethod::Stack, [](PurchaseFailureDialog& dialog) {
      dialog.SetReason(PurchaseFailureReason::PurchasingUnavailable);
    });
    return;
  }
  if (!platform::Purchases().IsInitialized()) {
    engine::Log::Error("Purchase failed because Purchasing was not initialized correctly");
    // Only the buttons of this product hear of it, with a null product because the store has none
    // to give; their failure handlers must accept that.
    for (IAPButton* button : std::vector<IAPButton*>(activeButtons_))
      if (button->productId == productId) button->OnPurchaseFailed(nullptr, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  // An id the store does not know skips the app events but is still passed on below, leaving the
  // store to answer it.
  if (const std::optional<StoreProduct> product = GetProduct(productId)) {
    std::map<std::string, std::string> parameters{{"fb_description", product->metadata.localizedTitle},
                                                  {"fb_content_id", product->id},
                                                  {"fb_content_type", "coins"},
                                                  {"fb_currency", product->metadata.isoCurrencyCode}};
    const auto price = static_cast<float>(product->metadata.localizedPrice);
    platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
    sdk.LogAppEvent("fb_mobile_add_to_cart", price, parameters);
    // The map is reused, so the checkout event carries the four cart fields plus these two.
    parameters["fb_num_items"] = "1";
    parameters["fb_payment_info_available"] = "1";
    sdk.LogAppEvent("fb_mobile_initiated_checkout", price, parameters);
  }
  // Raised first because the store may answer within the InitiatePurchase call; the other order
  // could deliver the closing false before this true.
  OnPurchaseInitiated().Raise(true);
  platform::Purchases().InitiatePurchase(productId);
}

PurchaseProcessingResult IAPStoreListener::ProcessPurchase(const StoreProduct& product) {
  std::string why;
  if (!Validator()->Validate(product, why)) {
    // Nothing is booked; the store keeps the purchase, so a receipt refused by mistake is not lost.
    engine::Log::Error("Purchase of " + product.id + " refused: " + why);
    // DispatchFailure also raises the closing false, so this early return does not leave the
    // purchase marked as started.
    DispatchFailure(&product, PurchaseFailureReason::SignatureInvalid);
    return PurchaseProcessingResult::Pending;
  }
  bool processed = false;
  bool complete = false;
  const auto answer = [&](PurchaseProcessingResult result) {
    processed = true;
    // Once one receiver has answered Complete, a later Pending cannot undo it: Complete followed
    // by Pending gives Complete.
    complete = complete || result == PurchaseProcessingResult::Complete;
  };
  // The loop runs over a copy because a handler may enable or disable buttons, and changing the
  // vector during a range-for would invalidate its iterators. The other dispatch loops copy for
  // the same reason.
  for (IAPButton* button : std::vector<IAPButton*>(activeButtons_))
    if (button->productId == product.id) answer(button->ProcessPurchase(product));
  for (IAPListener* listener : std::vector<IAPListener*>(activeListeners_)) answer(listener->ProcessPurchase(product));
  if (!processed) engine::Log::Error("Purchase of " + product.id + " was not processed by any button or listener");
  OnPurchaseInitiated().Raise(false);
  // With no receiver at all, complete is still false and the store is told Pending.
  return complete ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void IAPStoreListener::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  DispatchFailure(&product, reason);
}

void IAPStoreListener::DispatchFailure(const StoreProduct* product, PurchaseFailureReason reason) {
  bool handled = false;
  // A null product gives an empty id, which matches just those buttons whose productId is empty
  // too.
  const std::string id = product ? product->id : std::string();
  for (IAPButton* button : std::vector<IAPButton*>(activeButtons_))
    if (button->productId == id) {
      button->OnPurchaseFailed(product, reason);
      handled = true;
    }
  for (IAPListener* listener : std::vector<IAPListener*>(activeListeners_)) {
    listener->OnPurchaseFailed(product, reason);
    handled = true;
  }
  if (!handled) engine::Log::Error("Purchase failure of " + id + " was not handled by any button or listener");
  // Raised whether or not anyone handled the failure, so whatever waits for the purchase to end is
  // released.
  OnPurchaseInitiated().Raise(false);
}

void IAPStoreListener::OnPromotionalPurchase(const StoreProduct& product) {
  for (IAPListener* listener : std::vector<IAPListener*>(activeListeners_)) listener->OnPromotionalPurchase(product);
}

void IAPStoreListener::AddButton(IAPButton& button) {
  // Adding a button twice keeps one entry; otherwise it would be asked twice about the same
  // purchase.
  if (std::find(activeButtons_.begin(), activeButtons_.end(), &button) == activeButtons_.end())
    activeButtons_.push_back(&button);
}
void IAPStoreListener::RemoveButton(IAPButton& button) { std::erase(activeButtons_, &button); }
void IAPStoreListener::AddListener(IAPListener& listener) {
  if (std::find(activeListeners_.begin(), activeListeners_.end(), &listener) == activeListeners_.end())
    activeListeners_.push_back(&listener);
}
// Removing a listener that is not in the list does nothing, and the others keep their order.
void IAPStoreListener::RemoveListener(IAPListener& listener) { std::erase(activeListeners_, &listener); }
