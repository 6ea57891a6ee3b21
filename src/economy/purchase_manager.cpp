/*
 * Books paid purchases and answers the store with Complete or Pending. PurchaseComplete looks for
 * a booked mark under the transaction id, finds the payout in the catalog, then writes the coins,
 * the mark and the payer flag in one settings transaction; the dialog and the telemetry come only
 * after the commit. On Pending the store delivers the purchase again, and the mark turns that
 * delivery into a confirmation without new coins. PurchaseStats reads the payer flag written here.
 */
#include "economy/purchase_manager.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "economy/iap_store_listener.h"
#include "economy/new_player_offer_dialog.h"
#include "economy/product_catalog.h"
#include "economy/purchase_complete_dialog.h"
#include "economy/purchase_failure_dialog.h"
#include "economy/vip_manager.h"
#include "engine/formats.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

using engine::StoredSettings;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::StoreProduct;

namespace {

void LogPurchaseByPrice(double price) {
  // Each band includes its lower bound: 9.97 is low, 9.98 and 49.99 are mid, 50 is high.
  if (price < 9.98)
    Velkrin::LogLowPurchase();
  else if (price < 50.0)
    Velkrin::LogMidPurchase();
  else
    Velkrin::LogHighPurchase();
}

void ShowFailure(PurchaseFailureReason reason) {
  DialogSystem::Push<PurchaseFailureDialog>(DialogSystem::OpenMethod::Stack,
                                            [reason](PurchaseFailureDialog& dialog) { dialog.SetReason(reason); });
}

// The coins could not be stored: nothing is paid now, and the store delivers it again later.
PurchaseProcessingResult KeptByTheStore(const StoreProduct& product, const std::string& why) {
  engine::Log::Error("Purchase " + product.transactionID + " of " + product.id + " was not booked (" + why +
                     "); the store keeps it for a later start");
  DialogSystem::Push<PurchaseFailureDialog>(DialogSystem::OpenMethod::Stack,
                                            [](PurchaseFailureDialog& dialog) { dialog.SetText(PurchaseFailureDialog::NotSavedText); });
  return PurchaseProcessingResult::Pending;
}

// Confirmed to the store only once the last good copy holds the booking too, so putting the copy
// back can never lose a paid purchase; until then the store delivers it again, and the booking
// makes that delivery a confirmation only.
PurchaseProcessingResult ConfirmOnceCopied(const StoreProduct& product) {
  if (StoredSettings::RefreshLastGoodCopy()) return PurchaseProcessingResult::Complete;
  engine::Log::Warning("Purchase " + product.transactionID +
                       " is booked but not yet in the last good copy; the store keeps it until it is");
  return PurchaseProcessingResult::Pending;
}

}  // namespace

engine::Event<>& PurchaseManager::OnPurchaseComplete() {
  static engine::Event<> event;
  return event;
}

void PurchaseManager::Awake() {
  // The first manager to wake stays the instance. A later one leaves the pointer alone, both here
  // and in OnDestroy.
  if (!instance_) instance_ = this;
  // Bought VIP points are added once the purchase-complete dialog shows them.
  VIPManager::SetPurchaseCompleteOpenCheck([] { return PurchaseCompleteDialog::PurchaseDialogOpen; });
}

void PurchaseManager::Start() { IAPStoreListener::Instance(); }

void PurchaseManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void PurchaseManager::ResetForTests() {
  instance_ = nullptr;
  lastPlacement.clear();
}

bool PurchaseManager::IsBooked(const std::string& transactionID) {
  // An empty id never matches, and PurchaseComplete writes no mark for one, so the bare prefix is
  // never used as a key.
  return !transactionID.empty() && StoredSettings::HasKey(BookedKeyPrefix + transactionID);
}

std::int64_t PurchaseManager::BaseCoins(double quantity) {
  // Rounds because the product of two doubles can fall just short of a whole number: 0.29 times a
  // multiplier of 100 gives 28.999999999999996, which must become 29 and not 28. Exact halves go
  // to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  return engine::Format::RoundHalfEvenToInt64(quantity * static_cast<double>(AppConstants::CreditMultiplier));
}

PurchaseProcessingResult PurchaseManager::PurchaseComplete(const StoreProduct& product) {
  engine::Log::Info("ProcessPurchase: PASS. Product: '" + product.id + "'");
  // Comes before the catalog lookup, so a booked purchase can be confirmed even when its product
  // is no longer in the catalog.
  if (IsBooked(product.transactionID)) {
    // Delivered again (another button, or a confirmation the store never got): already paid.
    engine::Log::Info("Purchase " + product.transactionID + " was booked before; confirming it only");
    return ConfirmOnceCopied(product);
  }
  const ProductCatalog::Item* item = ProductCatalog::Instance().Find(product.id);
  const ProductCatalog::Payout* payout = item ? item->FirstPayout() : nullptr;
  if (!payout) {
    // Kept by the store, so nothing the player paid for is lost once the catalog has it.
    engine::Log::Error("Payouts Null, Purchase Complete Failed");
    ShowFailure(PurchaseFailureReason::ProductUnavailable);
    return PurchaseProcessingResult::Pending;
  }

  // Asked before anything is written, so on this path there is nothing to roll back.
  if (!StoredSettings::CanSave()) return KeptByTheStore(product, "the stored settings are not being saved");

  const double price = product.metadata.localizedPrice;
  std::int64_t coins = 0;
  bool paid = false;
  // What the record held before, for a booking that does not reach the file.
  const UserData before = FederatedUserSystem::GetUser();
  // The transaction lives inside the try block, so an exception destroys it uncommitted before the
  // handler runs. The handler only logs: paid is still false, which leads to the same undo as a
  // commit that reports failure.
  try {
    // The coins, the booked transaction and the payer mark commit together.
    StoredSettings::Transaction transaction;
    // From here on coins includes the VIP increase, so the balance, the stored purchase text, the
    // user record and the dialog all get the same amount.
    coins = ProcessPurchaseForVIP(product.id, BaseCoins(payout->quantity));
    CreditManager::AddCoins(coins);
    if (!product.transactionID.empty()) StoredSettings::SetInt(BookedKeyPrefix + product.transactionID, 1);
    StoredSettings::SetString(LastPurchaseKey,
                              fmt::format("{0} [{1}]", product.metadata.localizedPriceString, engine::Format::Number(coins)));
    StoredSettings::SetInt(PayerKey, 1);
    FederatedUserSystem::PurchaseCoins(price, coins, product.transactionID);
    paid = transaction.Commit();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Purchasing: Applying credits failed: ") + error.what());
  }
  if (!paid) {
    // Rolled back in the store: the balance shown goes back with it.
    FederatedUserSystem::GetUser() = before;
    CreditManager::CheckCredits();
    return KeptByTheStore(product, "its writes did not reach the stored settings");
  }

  engine::Log::Info("Payout Quantity: " + engine::Format::General(payout->quantity));
  LogPurchaseByPrice(price);
  // Pushed only after the coins are in the balance, because the dialog subtracts them from it to
  // find where its count starts.
  DialogSystem::Push<PurchaseCompleteDialog>(DialogSystem::OpenMethod::Stack,
                                             [coins](PurchaseCompleteDialog& dialog) { dialog.Initialise(coins); });

  if (product.id == AppConstants::ProductIds::SeasonalOffer) {
    StoredSettings::SetString(AppConstants::SettingsKeys::SeasonalPromo(), "Purchased");
    Velkrin::LogSeasonalPromoPurchase(product.id, static_cast<float>(price), "", UserData::GetUserId());
  }

  // The purchase is booked by now, so an exception from telemetry or a subscriber is logged and
  // goes no further; the store must still get its answer at the end.
  try {
    lastGamePlayed = "No Game Found";
    Velkrin::LogIapPurchase(product.id, product.metadata.isoCurrencyCode, price, lastPlacement, lastGamePlayed,
                            UserData::GetUserId(), "Organic", "");
    if (OnPurchaseComplete().HasSubscribers()) OnPurchaseComplete().Raise();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Logs Failed, Purchase Complete Failed: ") + error.what());
  }

  if (NewPlayerOfferDialog::NewPlayerOfferClicked) {
    // Cleared as soon as it is seen, so one click on the offer is reported with one purchase at
    // most.
    NewPlayerOfferDialog::NewPlayerOfferClicked = false;
    Velkrin::LogPromoFirstTimeBuyerPurchase(product.id, static_cast<float>(price), "", UserData::GetUserId());
  }
  // The answer can still be Pending although the coins are paid; the next delivery then stops at
  // the IsBooked check and tries only the copy again.
  return ConfirmOnceCopied(product);
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) {
  // The product may be null, which changes the log line only; the player sees the reason in both
  // cases.
  if (product)
    engine::Log::Info("OnPurchaseFailed: product " + product->id + ", reason " + platform::ReasonName(reason));
  else
    engine::Log::Info("OnPurchaseFailed: " + platform::ReasonName(reason));
  ShowFailure(reason);
}

float PurchaseManager::GetPriceForProduct(const std::string& productId) {
  const ProductCatalog::Item* item = ProductCatalog::Instance().Find(productId);
  // An unknown product gives 0, and a click on its button is logged with that price.
  return item ? static_cast<float>(item->storePrice) : 0.0f;
}

std::int64_t PurchaseManager::ProcessPurchaseForVIP(const std::string& productId, std::int64_t coins) {
  if (!VIPManager::Enabled()) return coins;
  // The increase is worked out before this pack's points are added, so a purchase that lifts the
  // player to a higher tier is itself paid at the earlier one.
  coins += static_cast<std::int64_t>(VIPManager::GetIncreasedPurchaseAmount(static_cast<double>(coins)));
  // Trouble with the points never costs the player coins: missing or unreadable data is at most
  // logged, and the increased amount is returned regardless. A fractional number is accepted and
  // cut to an integer, so 10.7 adds 10 points.
  try {
    const ProductCatalog::Item* item = ProductCatalog::Instance().Find(productId);
    const std::optional<nlohmann::json> data = item ? item->PayoutData() : std::nullopt;
    if (data) {
      if (data->contains("vipPoints") && (*data)["vipPoints"].is_number())
        VIPManager::IncreasePoints((*data)["vipPoints"].get<std::int32_t>());
      else
        engine::Log::Error("Unable to add VIP points. JSON does not contain VIP points definition.");
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("VIP Manager, Purchase Complete Failed: ") + error.what());
  }
  return coins;
}

bool PurchaseStats::IsPayer() {
  // The key is looked up first, so a player without it is no payer whatever GetInt would return by
  // default.
  return StoredSettings::HasKey(PurchaseManager::PayerKey) && StoredSettings::GetInt(PurchaseManager::PayerKey) == 1;
}
