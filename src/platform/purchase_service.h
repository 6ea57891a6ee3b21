#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Why a purchase did not go through; the numbers are the store's own.
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};
std::string ReasonName(PurchaseFailureReason reason);

// Complete: the app has booked it and the store may forget it. Pending: the store keeps it and
// delivers it again later.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string isoCurrencyCode;
  double localizedPrice = 0.0;
};

// A product as the store knows it at run time; a delivered purchase carries its transaction id
// and receipt.
struct StoreProduct {
  std::string id;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;
  std::string receipt;
};

// What the app offers: the service registers these with the store.
struct ProductDefinition {
  std::string id;
  double price = 0.0;
  std::string title;
};

// The app's side of the store; every call comes on the main thread.
class PurchaseListener {
public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// The device's in-app purchase service.
class PurchaseService {
public:
  virtual ~PurchaseService() = default;
  // Answers through the listener in a later frame; purchases still unconfirmed from an earlier
  // run are delivered after that.
  virtual void Initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
};

// The service the app uses: the stand-in unless a test or the app installs another.
PurchaseService& Purchases();
void SetPurchases(std::unique_ptr<PurchaseService> service);
void ResetPurchasesForTests();

// A store on this machine: the player's next purchase ends as set (complete unless told
// otherwise). A purchase is written to a file in the data folder before it is delivered and
// removed when the app confirms it, so an unconfirmed or deferred one is delivered again at the
// next start. Each change is written to the file and then to a second copy beside it; a damaged
// file is read from that copy (and kept aside), and a write a kill left unfinished is finished.
class StandInPurchaseService : public PurchaseService {
public:
  enum class Outcome {
    Complete,
    // The store takes the payment, answers that the purchase is pending, and delivers it at the
    // next start.
    Deferred,
    // Delivered, but the app's confirmation never reaches the store (the process dies first).
    LostConfirmation,
    Failed,
  };
  struct NextPurchase {
    Outcome outcome = Outcome::Complete;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  };

  static constexpr const char* PendingFileName = "pending_purchases.json";

  explicit StandInPurchaseService(std::filesystem::path pendingFile);

  // "complete", "deferred", "lost", or a failure: "unavailable", "pending", "product",
  // "signature", "cancel", "declined", "duplicate", "unknown". None for any other word.
  static std::optional<NextPurchase> ParseOutcome(const std::string& word);
  // Holds for the next purchase of any stand-in, then returns to complete.
  static void SetNextPurchase(NextPurchase next);
  static void ResetForTests();

  void Initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) override;
  bool IsInitialized() const override { return initialized_; }
  std::vector<StoreProduct> Products() const override;
  void InitiatePurchase(const std::string& productId) override;

  // The purchases the store still holds for the app.
  std::vector<StoreProduct> Unconfirmed() const;

private:
  struct Record {
    std::string productId;
    std::string transactionID;
    bool deferred = false;
  };
  // What the store keeps: its purchases and the number of its next transaction.
  struct Kept {
    std::vector<Record> records;
    std::int64_t next = 1;
  };
  std::optional<StoreProduct> ProductFor(const Record& record) const;
  void Deliver(const Record& record);
  // None, with why, for a text this store did not write (truncated, emptied, of another shape).
  static std::optional<Kept> Parse(const std::string& text, std::string& why);
  std::optional<Kept> FinishInterruptedWrite() const;
  Kept Load() const;
  // False (logged) when the file could not be written.
  bool Save(const Kept& kept) const;
  bool AddRecord(Record& record);
  void RemoveRecord(const std::string& transactionID);
  void Fail(const std::string& productId, PurchaseFailureReason reason);

  std::filesystem::path pendingFile_;
  PurchaseListener* listener_ = nullptr;
  std::vector<ProductDefinition> products_;
  bool initialized_ = false;
};

}  // namespace platform
