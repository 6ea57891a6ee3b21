#include "platform/purchase_service.h"

#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/file_read.h"
#include "engine/json_text.h"
#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/paths.h"

namespace platform {
namespace {

std::unique_ptr<PurchaseService>& Installed() {
  static std::unique_ptr<PurchaseService> service;
  return service;
}

StandInPurchaseService::NextPurchase& Next() {
  static StandInPurchaseService::NextPurchase next;
  return next;
}

StandInPurchaseService::NextPurchase TakeNext() {
  const StandInPurchaseService::NextPurchase next = Next();
  Next() = {};
  return next;
}

std::string PriceText(double price) {
  std::ostringstream text;
  text.precision(2);
  text << std::fixed << price;
  return text.str();
}

}  // namespace

std::string ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

PurchaseService& Purchases() {
  if (!Installed())
    Installed() = std::make_unique<StandInPurchaseService>(engine::Paths::UserData() /
                                                           StandInPurchaseService::PendingFileName);
  return *Installed();
}

void SetPurchases(std::unique_ptr<PurchaseService> service) { Installed() = std::move(service); }

void ResetPurchasesForTests() {
  Installed().reset();
  StandInPurchaseService::ResetForTests();
}

StandInPurchaseService::StandInPurchaseService(std::filesystem::path pendingFile)
    : pendingFile_(std::move(pendingFile)) {}

std::optional<StandInPurchaseService::NextPurchase> StandInPurchaseService::ParseOutcome(const std::string& word) {
  using R = PurchaseFailureReason;
  if (word == "complete") return NextPurchase{Outcome::Complete, R::Unknown};
  if (word == "deferred") return NextPurchase{Outcome::Deferred, R::Unknown};
  if (word == "lost") return NextPurchase{Outcome::LostConfirmation, R::Unknown};
  static const std::pair<const char*, R> failures[] = {
      {"unavailable", R::PurchasingUnavailable}, {"pending", R::ExistingPurchasePending},
      {"product", R::ProductUnavailable},        {"signature", R::SignatureInvalid},
      {"cancel", R::UserCancelled},              {"declined", R::PaymentDeclined},
      {"duplicate", R::DuplicateTransaction},    {"unknown", R::Unknown}};
  for (const auto& [name, reason] : failures)
    if (word == name) return NextPurchase{Outcome::Failed, reason};
  return std::nullopt;
}

void StandInPurchaseService::SetNextPurchase(NextPurchase next) { Next() = next; }

void StandInPurchaseService::ResetForTests() { Next() = {}; }

void StandInPurchaseService::Initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) {
  listener_ = &listener;
  products_ = std::move(products);
  engine::MainThreadDispatcher::Instance().Enqueue([this] {
    initialized_ = true;
    listener_->OnInitialized();
    for (const Record& record : ReadRecords(nullptr)) Deliver(record);
  });
}

std::vector<StoreProduct> StandInPurchaseService::Products() const {
  std::vector<StoreProduct> products;
  if (!initialized_) return products;
  for (const ProductDefinition& definition : products_) {
    StoreProduct product;
    product.id = definition.id;
    product.metadata = {PriceText(definition.price), definition.title, "USD", definition.price};
    product.availableToPurchase = true;
    products.push_back(std::move(product));
  }
  return products;
}

std::optional<StoreProduct> StandInPurchaseService::ProductFor(const Record& record) const {
  for (StoreProduct& product : Products()) {
    if (product.id != record.productId) continue;
    product.transactionID = record.transactionID;
    product.receipt = nlohmann::json{{"Store", "StandIn"},
                                     {"TransactionID", record.transactionID},
                                     {"ProductId", record.productId}}
                          .dump();
    return product;
  }
  return std::nullopt;
}

void StandInPurchaseService::InitiatePurchase(const std::string& productId) {
  const NextPurchase next = TakeNext();
  if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  if (next.outcome == Outcome::Failed) return Fail(productId, next.reason);
  Record record{productId, {}, next.outcome == Outcome::Deferred};
  if (!ProductFor(record)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  // Written before the app hears of it: the store has taken the payment.
  AddRecord(record);
  // The store answers that the purchase waits; it arrives at a later start.
  if (record.deferred) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  const bool confirmationLost = next.outcome == Outcome::LostConfirmation;
  engine::MainThreadDispatcher::Instance().Enqueue([this, record, confirmationLost] {
    const std::optional<StoreProduct> product = ProductFor(record);
    if (!product) return;
    if (listener_->ProcessPurchase(*product) == PurchaseProcessingResult::Complete && !confirmationLost)
      RemoveRecord(record.transactionID);
  });
}

void StandInPurchaseService::Deliver(const Record& record) {
  const std::optional<StoreProduct> product = ProductFor(record);
  if (!product) {
    engine::Log::Warning("Stand-in store: kept purchase of unknown product " + record.productId);
    return;
  }
  if (listener_->ProcessPurchase(*product) == PurchaseProcessingResult::Complete) RemoveRecord(record.transactionID);
}

void StandInPurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason) {
  StoreProduct product;
  product.id = productId;
  for (const StoreProduct& known : Products())
    if (known.id == productId) product = known;
  engine::MainThreadDispatcher::Instance().Enqueue([this, product, reason] {
    if (listener_) listener_->OnPurchaseFailed(product, reason);
  });
}

std::vector<StandInPurchaseService::Record> StandInPurchaseService::ReadRecords(std::int64_t* nextNumber) const {
  std::vector<Record> records;
  if (nextNumber) *nextNumber = 1;
  // A few purchases waiting for their confirmation; a file past this is no list of ours.
  constexpr std::size_t kMaxPendingBytes = 256 * 1024;
  const engine::FileRead read = engine::ReadFileUpTo(pendingFile_, kMaxPendingBytes);
  if (read.outcome == engine::FileRead::Outcome::Missing) return records;
  const nlohmann::json file = engine::JsonText::TryParse(read.bytes);
  if (!file.is_object()) {
    engine::Log::Error("Stand-in store: unreadable " + pendingFile_.string());
    return records;
  }
  if (nextNumber && file.contains("next") && file["next"].is_number_integer()) *nextNumber = file["next"].get<std::int64_t>();
  if (!file.contains("purchases") || !file["purchases"].is_array()) return records;
  for (const nlohmann::json& entry : file["purchases"]) {
    if (!entry.is_object() || !entry.contains("productId") || !entry["productId"].is_string() ||
        !entry.contains("transactionID") || !entry["transactionID"].is_string())
      continue;
    records.push_back({entry["productId"].get<std::string>(), entry["transactionID"].get<std::string>(),
                       entry.value("deferred", false)});
  }
  return records;
}

void StandInPurchaseService::WriteRecords(const std::vector<Record>& records, std::int64_t nextNumber) const {
  nlohmann::json list = nlohmann::json::array();
  for (const Record& record : records)
    list.push_back({{"productId", record.productId}, {"transactionID", record.transactionID}, {"deferred", record.deferred}});
  const nlohmann::json file{{"next", nextNumber}, {"purchases", list}};
  std::string error;
  if (!engine::WriteFileAtomically(pendingFile_, file.dump(2), error))
    engine::Log::Error("Stand-in store: cannot write " + pendingFile_.string() + ": " + error);
}

void StandInPurchaseService::AddRecord(Record& record) {
  std::int64_t nextNumber = 1;
  std::vector<Record> records = ReadRecords(&nextNumber);
  record.transactionID = "standin." + std::to_string(nextNumber);
  records.push_back(record);
  WriteRecords(records, nextNumber + 1);
}

void StandInPurchaseService::RemoveRecord(const std::string& transactionID) {
  std::int64_t nextNumber = 1;
  std::vector<Record> records = ReadRecords(&nextNumber);
  std::erase_if(records, [&](const Record& record) { return record.transactionID == transactionID; });
  WriteRecords(records, nextNumber);
}

std::vector<StoreProduct> StandInPurchaseService::Unconfirmed() const {
  std::vector<StoreProduct> products;
  for (const Record& record : ReadRecords(nullptr))
    if (auto product = ProductFor(record)) products.push_back(*product);
  return products;
}

}  // namespace platform
