#include "platform/purchase_service.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Confirms every purchase it is given and remembers their transactions.
class ConfirmingListener : public PurchaseListener {
public:
  std::vector<std::string> delivered;
  void OnInitialized() override {}
  void OnInitializeFailed(const std::string&, const std::string&) override {}
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
    delivered.push_back(product.transactionID);
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason) override { failures.push_back(reason); }
  std::vector<PurchaseFailureReason> failures;
};

// A store whose player paid for a deferred purchase, then the store's file met a fault before
// the next start.
class StandInStoreFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::MainThreadDispatcher::Instance().Reset();
    StandInPurchaseService::ResetForTests();
    folder_ = fs::temp_directory_path() / ("standin_store_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / StandInPurchaseService::PendingFileName;
  }
  void TearDown() override {
    engine::MainThreadDispatcher::Instance().Reset();
    StandInPurchaseService::ResetForTests();
    fs::remove_all(folder_);
    engine::Log::SetConsoleEnabled(true);
  }

  // One start: the store comes up and delivers what it keeps.
  std::vector<std::string> Start() {
    StandInPurchaseService store(file_);
    ConfirmingListener listener;
    store.Initialize(listener, {{"pack", 0.99, "Pack"}});
    engine::MainThreadDispatcher::Instance().RunPending();
    return listener.delivered;
  }
  // Pays for one purchase that the store defers to the next start.
  void BuyDeferred() {
    StandInPurchaseService store(file_);
    ConfirmingListener listener;
    store.Initialize(listener, {{"pack", 0.99, "Pack"}});
    engine::MainThreadDispatcher::Instance().RunPending();
    StandInPurchaseService::SetNextPurchase(*StandInPurchaseService::ParseOutcome("deferred"));
    store.InitiatePurchase("pack");
    engine::MainThreadDispatcher::Instance().RunPending();
    ASSERT_EQ(store.Unconfirmed().size(), 1u);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::vector<fs::path> Leftovers() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().filename().string().find(".tmp") != std::string::npos) found.push_back(entry.path());
    return found;
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(StandInStoreFileTest, ADamagedFileStillDeliversTheDeferredPurchaseFromItsCopy) {
  struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> make;  // the damaged text from the good one
  };
  const Damage damages[] = {
      {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"emptied", [](const std::string&) { return std::string(); }},
      {"a list", [](const std::string&) { return std::string("[]"); }},
      {"purchases of the wrong type", [](const std::string&) { return std::string(R"({"next":2,"purchases":{}})"); }},
      {"a purchase of the wrong type", [](const std::string&) { return std::string(R"({"next":2,"purchases":[7]})"); }},
      {"a fractional counter", [](const std::string&) { return std::string(R"({"next":1.5,"purchases":[]})"); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    BuyDeferred();
    const std::string good = Read(file_);
    Write(file_, damage.make(good));

    engine::LogCapture log;
    EXPECT_EQ(Start(), std::vector<std::string>{"standin.1"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "were read from"));
    EXPECT_EQ(Read(fs::path(file_.string() + ".damaged")), damage.make(good)) << "kept for a look";
    // Confirmed, so the next start has nothing to deliver, and numbering goes on.
    EXPECT_TRUE(Start().empty());
    BuyDeferred();
    EXPECT_EQ(Start(), std::vector<std::string>{"standin.2"});
  }
}

TEST_F(StandInStoreFileTest, AWriteAKillLeftUnfinishedIsFinishedWhenCompleteAndDroppedWhenNot) {
  BuyDeferred();
  const std::string withPurchase = Read(file_);
  const std::string before = R"({"next":1,"purchases":[]})";
  const fs::path temporary = fs::path(file_.string() + ".tmp4242_0");

  // Killed before the rename of the write that took the payment: the purchase is delivered.
  Write(file_, before);
  Write(fs::path(file_.string() + ".last-good"), before);
  Write(temporary, withPurchase);
  engine::LogCapture log;
  EXPECT_EQ(Start(), std::vector<std::string>{"standin.1"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "finished the interrupted write"));
  EXPECT_TRUE(Leftovers().empty());

  // Killed while writing it: the cut-short text is no state of the store.
  BuyDeferred();
  const std::string kept = Read(file_);
  Write(temporary, kept.substr(0, kept.size() / 3));
  Write(fs::path(file_.string() + ".last-good.tmp4242_1"), kept.substr(0, 5));
  EXPECT_EQ(Start(), std::vector<std::string>{"standin.2"});
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(StandInStoreFileTest, WithTheFileAndItsCopyBothDamagedItSaysSoAndReusesNoTransactionNumber) {
  BuyDeferred();
  Write(file_, "{");
  Write(fs::path(file_.string() + ".last-good"), "");
  engine::LogCapture log;
  EXPECT_TRUE(Start().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "are lost"));
  EXPECT_TRUE(fs::exists(file_.string() + ".damaged"));
  EXPECT_TRUE(fs::exists(file_.string() + ".last-good.damaged"));
  BuyDeferred();
  const std::vector<std::string> delivered = Start();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_NE(delivered[0], "standin.1") << "a booked transaction of that number would make this one a confirmation";
}

// A store that cannot write its record takes no payment: the purchase fails, nothing is
// delivered, and no later start delivers one either.
TEST_F(StandInStoreFileTest, AStoreThatCannotKeepItsRecordRefusesThePurchase) {
  // A file where the store's folder would be: no write beneath it goes through.
  Write(folder_ / "blocked", "");
  const fs::path file = folder_ / "blocked" / StandInPurchaseService::PendingFileName;
  StandInPurchaseService store(file);
  ConfirmingListener listener;
  store.Initialize(listener, {{"pack", 0.99, "Pack"}});
  engine::MainThreadDispatcher::Instance().RunPending();
  engine::LogCapture log;
  store.InitiatePurchase("pack");
  engine::MainThreadDispatcher::Instance().RunPending();
  EXPECT_TRUE(listener.delivered.empty());
  EXPECT_EQ(listener.failures, std::vector<PurchaseFailureReason>{PurchaseFailureReason::PurchasingUnavailable});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot write"));
  EXPECT_TRUE(store.Unconfirmed().empty());
}

}  // namespace
}  // namespace platform
