/*
 * Plays a store on the desktop: it takes purchases, hands them to the app's listener and keeps
 * each one on disk until the listener reports it complete. A purchase is recorded first and
 * delivered later through the main thread dispatcher, and records still on disk are delivered
 * again at the next Initialize. No list is cached in memory; adding, removing and listing
 * purchases each start from Load, which also repairs what an interrupted or damaged write left
 * behind. The file is backed by a second copy that is written after it.
 */
#include "platform/purchase_service.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/clock.h"
#include "engine/file_read.h"
#include "engine/json_number.h"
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

// Kept outside the service, so an outcome can be chosen before the service exists and survives
// replacing it.
StandInPurchaseService::NextPurchase& Next() {
  static StandInPurchaseService::NextPurchase next;
  return next;
}

// An outcome counts for one purchase: taking it puts the default back.
StandInPurchaseService::NextPurchase TakeNext() {
  const StandInPurchaseService::NextPurchase next = Next();
  Next() = {};
  return next;
}

// As a store writes a US-dollar price for the player: the symbol, then the amount.
std::string PriceText(double price) {
  // Fixed notation with a precision of 2 gives two decimals, so 4.5 becomes $4.50.
  std::ostringstream text;
  text.precision(2);
  text << '$' << std::fixed << price;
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
  // Reached only by a value outside the enumeration, since the switch covers the named reasons.
  return "Unknown";
}

namespace {

// The device's store keeps its records apart from the app's data; the stand-in does so when
// TRESMONTE_STORE_DIR names a folder, else in the data folder.
std::filesystem::path StandInStoreFolder() {
  const char* folder = std::getenv("TRESMONTE_STORE_DIR");
  // An unset variable and an empty one mean the same. The error code overload keeps a failed
  // creation from throwing.
  if (!folder || !*folder) return engine::Paths::UserData();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace

PurchaseService& Purchases() {
  if (!Installed())
    Installed() = std::make_unique<StandInPurchaseService>(StandInStoreFolder() / StandInPurchaseService::PendingFileName);
  return *Installed();
}

void SetPurchases(std::unique_ptr<PurchaseService> service) { Installed() = std::move(service); }

// The next outcome lives outside the service, so dropping the service alone would let it leak into
// the following test.
void ResetPurchasesForTests() {
  Installed().reset();
  StandInPurchaseService::ResetForTests();
}

StandInPurchaseService::StandInPurchaseService(std::filesystem::path pendingFile)
    : pendingFile_(std::move(pendingFile)) {}

// Turns a script word into an outcome: "declined" gives Failed with PaymentDeclined, and a word
// that is not listed gives nothing. For the outcomes that are not Failed the reason is only a
// filler that InitiatePurchase does not read.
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

// The listener is kept by pointer, so it has to outlive the answers this service queues. Nothing
// is available until the queued step has run, even if the caller asks right after this returns.
void StandInPurchaseService::Initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) {
  listener_ = &listener;
  products_ = std::move(products);
  engine::MainThreadDispatcher::Instance().Enqueue([this] {
    // Set before the listener is called, because Products answers with an empty list until then;
    // the deliveries below need it too, or each record would look like an unknown product.
    initialized_ = true;
    listener_->OnInitialized();
    // The loop walks a copy in memory, so Deliver can remove records from the file meanwhile.
    // Deferred purchases are delivered here like the others.
    const Kept kept = Load();
    for (const Record& record : kept.records) Deliver(record);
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

// Builds the product as the listener sees it for one purchase, with its transaction id and a JSON
// receipt. Gives nothing when the product is not in the catalogue, or before initialization, when
// the catalogue reads as empty.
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
  // Taken before the checks, so a purchase that is refused still uses up the chosen outcome and
  // the next one starts from the default.
  const NextPurchase next = TakeNext();
  if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  if (next.outcome == Outcome::Failed) return Fail(productId, next.reason);
  Record record{productId, {}, next.outcome == Outcome::Deferred};
  // The record has no transaction id yet; this only asks whether the catalogue has the product.
  if (!ProductFor(record)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  // Written before the app hears of it: the store has taken the payment. A store that cannot
  // keep the record takes none, so no payment is left that nothing would deliver again.
  if (!AddRecord(record)) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  // The store answers that the purchase waits; it arrives at a later start.
  if (record.deferred) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  // Plays a confirmation that never reaches the store: the app processes the purchase, but its
  // record stays and is delivered again at the next start under the same transaction id.
  const bool confirmationLost = next.outcome == Outcome::LostConfirmation;
  // The record is captured by value after AddRecord has filled in its transaction id, which
  // RemoveRecord needs to find it.
  engine::MainThreadDispatcher::Instance().Enqueue([this, record, confirmationLost] {
    const std::optional<StoreProduct> product = ProductFor(record);
    if (!product) return;
    if (listener_->ProcessPurchase(*product) == PurchaseProcessingResult::Complete && !confirmationLost)
      RemoveRecord(record.transactionID);
  });
}

// Delivers a purchase kept from before. Any answer other than Complete leaves the record in place,
// and so does an unknown product, so a later start whose catalogue has it can still deliver it.
void StandInPurchaseService::Deliver(const Record& record) {
  const std::optional<StoreProduct> product = ProductFor(record);
  if (!product) {
    engine::Log::Warning("Stand-in store: kept purchase of unknown product " + record.productId);
    return;
  }
  if (listener_->ProcessPurchase(*product) == PurchaseProcessingResult::Complete) RemoveRecord(record.transactionID);
}

// Reports through the dispatcher, so the listener hears of a failure after InitiatePurchase has
// returned. If the product is unknown or the store is not initialized, the listener gets a product
// with just the id.
void StandInPurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason) {
  StoreProduct product;
  product.id = productId;
  for (const StoreProduct& known : Products())
    if (known.id == productId) product = known;
  engine::MainThreadDispatcher::Instance().Enqueue([this, product, reason] {
    // A purchase can be refused before Initialize has supplied a listener.
    if (listener_) listener_->OnPurchaseFailed(product, reason);
  });
}

namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

// Written after the file at every change, so it holds what the file held when the file is found
// damaged.
fs::path CopyOf(const fs::path& file) { return WithSuffix(file, ".last-good"); }

// A few purchases waiting for their confirmation; a file past this is no list of ours and reads
// as an empty one.
constexpr std::size_t kMaxPendingBytes = 256 * 1024;

// No value means there is no file. Other read failures are logged and still give a value, so Load
// can tell a store that was never written from one that cannot be read.
std::optional<std::string> ReadText(const fs::path& path) {
  const engine::FileRead read = engine::ReadFileUpTo(path, kMaxPendingBytes);
  if (read.outcome == engine::FileRead::Outcome::Missing) return std::nullopt;
  if (!read.Ok()) engine::Log::Error("Stand-in store: " + path.string() + " is " + read.Why(kMaxPendingBytes));
  return read.bytes;
}

// The temporary files a write leaves beside its target when a kill comes before the rename.
std::vector<fs::path> TemporaryFilesOf(const fs::path& file) {
  std::vector<fs::path> found;
  std::error_code error;
  // The copy's temporaries begin with the file name and ".last-good.tmp", so this prefix does not
  // match them and they need a search of their own.
  const std::string prefix = file.filename().string() + ".tmp";
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error))
    if (entry->path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry->path());
  return found;
}

void Remove(const std::vector<fs::path>& files) {
  std::error_code error;
  for (const fs::path& file : files) fs::remove(file, error);
}

// Moves a damaged file out of the way under a new name, so the Save that follows does not
// overwrite it. A file that does not exist is passed over.
void KeepAside(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return;
  fs::rename(file, WithSuffix(file, ".damaged"), error);
  if (error) engine::Log::Error("Stand-in store: could not keep " + file.string() + " aside: " + error.message());
}

}  // namespace

// All or nothing: a single malformed purchase rejects the whole text, so Load turns to the copy
// instead of going on with part of the list. The reason goes into why, worded to follow the file's
// name in a log line.
std::optional<StandInPurchaseService::Kept> StandInPurchaseService::Parse(const std::string& text, std::string& why) {
  const nlohmann::json file = engine::JsonText::TryParse(text);
  if (!file.is_object()) {
    why = text.empty() ? "is empty" : "is not a JSON object";
    return std::nullopt;
  }
  Kept kept;
  // A missing "next" is accepted and leaves the default; one that is present must be a whole
  // number from 1 up.
  if (file.contains("next")) {
    const auto next = engine::JsonWholeNumber(file["next"], 1, std::numeric_limits<std::int64_t>::max());
    if (!next) {
      why = "has a \"next\" that is not a whole number of 1 or more";
      return std::nullopt;
    }
    kept.next = *next;
  }
  const auto purchases = file.find("purchases");
  if (purchases == file.end() || !purchases->is_array()) {
    why = "has no list of purchases";
    return std::nullopt;
  }
  for (const nlohmann::json& entry : *purchases) {
    const bool named = entry.is_object() && entry.contains("productId") && entry["productId"].is_string() &&
                       entry.contains("transactionID") && entry["transactionID"].is_string();
    if (!named || (entry.contains("deferred") && !entry["deferred"].is_boolean())) {
      why = "holds a purchase that is not one: " + entry.dump().substr(0, 80);
      return std::nullopt;
    }
    kept.records.push_back({entry["productId"].get<std::string>(), entry["transactionID"].get<std::string>(),
                            entry.value("deferred", false)});
  }
  return kept;
}

// A kill between writing the new file and renaming it over the old one leaves the new text
// beside it: complete, it is the store's latest state and takes the file's place; cut short, it
// never was, and goes.
std::optional<StandInPurchaseService::Kept> StandInPurchaseService::FinishInterruptedWrite() const {
  std::optional<Kept> finished;
  for (const fs::path& temporary : TemporaryFilesOf(pendingFile_)) {
    std::string why;
    const std::optional<std::string> text = ReadText(temporary);
    const std::optional<Kept> kept = text ? Parse(*text, why) : std::nullopt;
    std::error_code error;
    // The first complete temporary takes the file's place; the others are removed below.
    if (kept && !finished) {
      fs::rename(temporary, pendingFile_, error);
      if (!error) {
        engine::Log::Warning("Stand-in store: finished the interrupted write of " + pendingFile_.string());
        finished = kept;
        continue;
      }
    }
    fs::remove(temporary, error);
  }
  // Unfinished writes of the copy are just dropped, since the file itself was written before them.
  Remove(TemporaryFilesOf(CopyOf(pendingFile_)));
  return finished;
}

// Tries an interrupted write first, then the file, then its copy, and starts an empty list only
// when none of them can be used.
StandInPurchaseService::Kept StandInPurchaseService::Load() const {
  if (std::optional<Kept> finished = FinishInterruptedWrite()) {
    // Brings the copy up to the same state, since the interruption came before the copy was
    // written.
    Save(*finished);
    return *finished;
  }
  const fs::path copy = CopyOf(pendingFile_);
  const std::optional<std::string> text = ReadText(pendingFile_);
  std::string why = "is missing";
  if (text)
    if (std::optional<Kept> kept = Parse(*text, why)) return *kept;
  const std::optional<std::string> copyText = ReadText(copy);
  if (!text && !copyText) return {};  // nothing bought yet
  std::string copyWhy = "is missing";
  std::optional<Kept> kept = copyText ? Parse(*copyText, copyWhy) : std::nullopt;
  // Has to come before the Save below, which writes to this same path.
  KeepAside(pendingFile_);
  if (kept) {
    engine::Log::Error("Stand-in store: " + pendingFile_.string() + " " + why + "; its purchases were read from " +
                       copy.string());
  } else {
    // Numbers from the clock, so no new transaction takes the id of one booked before.
    KeepAside(copy);
    kept = Kept{{}, std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::UtcNow().time_since_epoch()).count()};
    engine::Log::Error("Stand-in store: " + pendingFile_.string() + " " + why + " and its copy " + copyWhy +
                       "; the purchases they held are lost (both kept aside)");
  }
  Save(*kept);
  return *kept;
}

// Writes the file first, then the copy. The result tells whether the file itself was written,
// which decides if a payment may be taken.
bool StandInPurchaseService::Save(const Kept& kept) const {
  nlohmann::json list = nlohmann::json::array();
  for (const Record& record : kept.records)
    list.push_back({{"productId", record.productId}, {"transactionID", record.transactionID}, {"deferred", record.deferred}});
  const std::string text = nlohmann::json{{"next", kept.next}, {"purchases", list}}.dump(2);
  // The copy follows the file, so it never holds what the file does not.
  for (const fs::path& file : {pendingFile_, CopyOf(pendingFile_)}) {
    std::string error;
    if (engine::WriteFileAtomically(file, text, error)) continue;
    engine::Log::Error("Stand-in store: cannot write " + file.string() + ": " + error);
    // A failure on the file returns false before the copy is touched; a failure on the copy
    // returns true, because the purchase is already recorded in the file.
    return file != pendingFile_;
  }
  return true;
}

// Fills in the caller's record and stores it. With next at 7 the purchase becomes "standin.7" and
// 8 is stored, so the number is not reused even after the record is removed. On false the purchase
// must not go ahead.
bool StandInPurchaseService::AddRecord(Record& record) {
  Kept kept = Load();
  record.transactionID = "standin." + std::to_string(kept.next);
  kept.records.push_back(record);
  ++kept.next;
  return Save(kept);
}

// Ends the redelivery of a purchase. An id that is not in the list leaves the records as they
// were.
void StandInPurchaseService::RemoveRecord(const std::string& transactionID) {
  Kept kept = Load();
  std::erase_if(kept.records, [&](const Record& record) { return record.transactionID == transactionID; });
  Save(kept);
}

// Lists what the store still holds, deferred purchases included. Records of unknown products are
// skipped, and before initialization the list is empty.
std::vector<StoreProduct> StandInPurchaseService::Unconfirmed() const {
  std::vector<StoreProduct> products;
  const Kept kept = Load();
  for (const Record& record : kept.records)
    if (auto product = ProductFor(record)) products.push_back(*product);
  return products;
}

}  // namespace platform
