#include "economy/purchase_manager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <memory>

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "economy/iap_store_listener.h"
#include "economy/new_player_offer_dialog.h"
#include "economy/predictive_purchase.h"
#include "economy/product_catalog.h"
#include "economy/purchase_complete_dialog.h"
#include "economy/purchase_failure_dialog.h"
#include "economy/vip_displays.h"
#include "economy/vip_manager.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/kill_while_writing.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "faulty_disk.h"
#include "platform/social_network_sdk.h"
#include "shell/dialog_system.h"

namespace fs = std::filesystem;
using engine::StoredSettings;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::StandInPurchaseService;

namespace {

constexpr const char* kCatalog = R"({"products": [
  {"id": "test.pack1", "price": 0.99, "payouts": [{"quantity": 250000, "data": "{\"store\": true, \"vipPoints\": 100}"}]},
  {"id": "test.pack2", "price": 49.99, "payouts": [{"quantity": 1000000, "data": "{\"store\": true}"}]},
  {"id": "test.nopayout", "price": 1.99, "payouts": []},
  {"id": "com.orrindale.tresmonte.seasonaloffer", "price": 9.99, "payouts": [{"quantity": 3000000, "data": "{}"}]}
]})";

// A dialog manager with bare outcome dialogs, the test catalog, and a stand-in store that keeps
// its purchases in a file of its own.
class PurchaseTest : public EconomyTest {
protected:
  // The order matters: old objects and statics go first, the dialog templates are registered
  // before anything can be bought, and the store is installed before the listener is created.
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    ResetPurchases();
    pending_ = fs::temp_directory_path() /
               ("purchases_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    fs::remove(pending_);
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<PurchaseCompleteDialog>();
    DialogSystem::RegisterDefaultTemplate<PurchaseFailureDialog>();
    InstallStore();
    IAPStoreListener::Instance();
    Frames(1);
  }
  void TearDown() override {
    engine::Engine::Reset();
    ResetPurchases();
    fs::remove(pending_);
    fs::remove(pending_.string() + ".last-good");
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }
  // These are statics that outlive an engine reset, so without this a dialog flag or store from
  // one test would reach the next.
  static void ResetPurchases() {
    DialogSystem::ResetForTests();
    IAPStoreListener::ResetForTests();
    PurchaseManager::ResetForTests();
    platform::ResetPurchasesForTests();
    VIPManager::ResetForTests();
    VIPTierFillBarDisplay::ResetForTests();
    PurchaseCompleteDialog::PurchaseDialogOpen = false;
    NewPlayerOfferDialog::NewPlayerOfferClicked = false;
    ProductCatalog::SetForTests(ProductCatalog::FromJson(kCatalog));
    platform::SocialNetworkSdk::ResetForTests();
  }
  // The platform layer owns the store after the move, so store_ is only a view into it and is
  // taken before the move empties the unique_ptr. Calling this again replaces the store and points
  // store_ at the new one, which finds the purchases left in the same pending_ file.
  void InstallStore() {
    auto store = std::make_unique<StandInPurchaseService>(pending_);
    store_ = store.get();
    platform::SetPurchases(std::move(store));
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  static IAPButton& AddButton(const std::string& productId) {
    engine::SceneObject& object = engine::CreateObject("Buy");
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<IAPButton>();
    button.productId = productId;
    return button;
  }
  // The outcome is set first because it applies to the next purchase started. Its text must be one
  // that ParseOutcome knows, such as complete, lost or cancel, since the result is dereferenced
  // directly.
  static void Buy(const std::string& productId, const char* outcome = "complete") {
    StandInPurchaseService::SetNextPurchase(*StandInPurchaseService::ParseOutcome(outcome));
    IAPStoreListener::Instance().InitiatePurchase(productId);
    Frames(3);
  }
  static void EnableVip() {
    AppConfig config = AppConstants::Config();
    config.vipEnabled = true;
    AppConstants::Configure(config);
    RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["vip_system"])"}});
  }
  static int Dialogs() { return static_cast<int>(DialogSystem::ActiveDialogs().size()); }

  fs::path pending_;
  StandInPurchaseService* store_ = nullptr;
};

// One transaction can reach three receivers here, the two buttons and the listener. Paying each of
// them would give 750,000 coins instead of 250,000.
TEST_F(PurchaseTest, TwoButtonsOfOneProductAndTheListenerPayTheTransactionOnce) {
  AddButton("test.pack1");
  AddButton("test.pack1");
  Frames(1);
  Buy("test.pack1");
  EXPECT_EQ(CreditManager::Credits(), 250000);
  EXPECT_EQ(Dialogs(), 1);
  ASSERT_NE(DialogSystem::Find<PurchaseCompleteDialog>(), nullptr);
  EXPECT_EQ(DialogSystem::Find<PurchaseCompleteDialog>()->PurchaseAmount(), 250000);
  EXPECT_TRUE(store_->Unconfirmed().empty());
  EXPECT_TRUE(PurchaseStats::IsPayer());
  EXPECT_TRUE(FederatedUserSystem::GetUser().IsPayer());
  EXPECT_EQ(StoredSettings::GetString(PurchaseManager::LastPurchaseKey), "$0.99 [250,000]");
  auto& sdk = dynamic_cast<platform::SocialNetworkSdkStandIn&>(platform::SocialNetworkSdk::Current());
  ASSERT_EQ(sdk.appEvents.size(), 2u);
  EXPECT_EQ(sdk.appEvents[0].name, "fb_mobile_add_to_cart");
  EXPECT_EQ(sdk.appEvents[1].parameters.at("fb_content_id"), "test.pack1");
}

// With the outcome lost, the coins are booked but the purchase stays unconfirmed at the store.
// Stored settings are left alone across the restart, which lets the new listener see that the
// transaction id is already booked.
TEST_F(PurchaseTest, AConfirmationTheStoreNeverGotIsDeliveredAgainAndOnlyConfirmed) {
  Buy("test.pack1", "lost");
  ASSERT_EQ(CreditManager::Credits(), 250000);
  ASSERT_EQ(store_->Unconfirmed().size(), 1u);

  // The next start: a new listener over the same store file.
  engine::Engine::Reset();
  IAPStoreListener::ResetForTests();
  PurchaseManager::ResetForTests();
  DialogSystem::ResetForTests();
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<PurchaseCompleteDialog>();
  InstallStore();
  IAPStoreListener::Instance();
  Frames(3);
  EXPECT_EQ(CreditManager::Credits(), 250000);
  EXPECT_TRUE(store_->Unconfirmed().empty());
  // A dialog here would announce coins that were not added.
  EXPECT_EQ(Dialogs(), 0);
}

// With nothing to pay, the purchase must not be confirmed, or the store would let go of it with
// the player unpaid.
TEST_F(PurchaseTest, AProductWithoutPayoutStaysWithTheStoreAndShowsAFailure) {
  Buy("test.nopayout");
  EXPECT_EQ(CreditManager::Credits(), 0);
  EXPECT_EQ(store_->Unconfirmed().size(), 1u);
  EXPECT_FALSE(PurchaseStats::IsPayer());
  EXPECT_NE(DialogSystem::Find<PurchaseFailureDialog>(), nullptr);
}

// The purchase succeeds at the store and only the receipt check refuses it, so this shows that the
// check comes before coins and payer status change.
TEST_F(PurchaseTest, ARefusedReceiptBooksNothingAndSaysTheSignatureIsInvalid) {
  class Refusing : public ReceiptValidator {
  public:
    bool Validate(const platform::StoreProduct&, std::string& why) const override {
      why = "refused";
      return false;
    }
  };
  IAPStoreListener::SetReceiptValidator(std::make_unique<Refusing>());
  Buy("test.pack1");
  EXPECT_EQ(CreditManager::Credits(), 0);
  EXPECT_FALSE(PurchaseStats::IsPayer());
  EXPECT_EQ(store_->Unconfirmed().size(), 1u);
  EXPECT_NE(DialogSystem::Find<PurchaseFailureDialog>(), nullptr);
}

TEST_F(PurchaseTest, TheStandInsReceiptNamesItsProductAndTransaction) {
  platform::StoreProduct product;
  product.id = "test.pack1";
  product.transactionID = "t1";
  std::string why;
  product.receipt = R"({"TransactionID": "t1", "ProductId": "test.pack1"})";
  EXPECT_TRUE(ReceiptValidator().Validate(product, why));
  // The first two receipts each have one wrong id, which shows that both ids must match; the last
  // two cannot be read as a receipt at all.
  for (const char* receipt : {R"({"TransactionID": "t2", "ProductId": "test.pack1"})",
                              R"({"TransactionID": "t1", "ProductId": "test.pack2"})", "not json", ""}) {
    product.receipt = receipt;
    EXPECT_FALSE(ReceiptValidator().Validate(product, why)) << receipt;
  }
}

TEST_F(PurchaseTest, ACancelledPurchasePaysNothingAndSaysSo) {
  Buy("test.pack1", "cancel");
  EXPECT_EQ(CreditManager::Credits(), 0);
  EXPECT_NE(DialogSystem::Find<PurchaseFailureDialog>(), nullptr);
  EXPECT_EQ(PurchaseFailureDialog::TextFor(PurchaseFailureReason::UserCancelled), "The purchase was cancelled by the user.");
  EXPECT_EQ(PurchaseFailureDialog::TextFor(PurchaseFailureReason::Unknown),
            "Please check your Internet connection and try again.");
}

TEST_F(PurchaseTest, CoinsFollowTheCreditMultiplierAndTheVipTier) {
  // 250,000 coins times 2 gives 500,000, and the last-purchase record must show the amount paid,
  // not the catalog quantity.
  AppConstants::CreditMultiplier = 2;
  Buy("test.pack1");
  EXPECT_EQ(CreditManager::Credits(), 500000);
  EXPECT_EQ(StoredSettings::GetString(PurchaseManager::LastPurchaseKey), "$0.99 [500,000]");
  AppConstants::CreditMultiplier = 1;

  EnableVip();
  ASSERT_TRUE(VIPManager::Enabled());
  VIPManager::TierID(1);
  // The increase is worked out from the tier's own percentage and cut to whole coins: 10 percent
  // would give 250,000 + 25,000 = 275,000.
  const double percent = VIPManager::CurrentTier().PercentageIncreaseOnPurchases;
  EXPECT_EQ(PurchaseManager::ProcessPurchaseForVIP("test.pack1", 250000),
            250000 + static_cast<std::int64_t>(250000 * percent / 100.0));
}

TEST_F(PurchaseTest, TheSeasonalOfferIsMarkedAndLoggedWhenBooked) {
  const std::string key = AppConstants::SettingsKeys::SeasonalPromo();
  const auto logged = [] {
    int count = 0;
    for (const auto& event : EconomyTest::Analytics()->events) count += event.name == "LogSeasonalPromoPurchase";
    return count;
  };
  // An ordinary pack goes first, to show that neither the event nor the stored mark appears for
  // other products.
  Buy("test.pack1");
  EXPECT_EQ(logged(), 0);
  EXPECT_FALSE(StoredSettings::HasKey(key));
  Buy(std::string(AppConstants::ProductIds::SeasonalOffer));
  EXPECT_EQ(logged(), 1);
  EXPECT_EQ(StoredSettings::GetString(key), "Purchased");
}

TEST_F(PurchaseTest, PricesPickTheLowMidOrHighPurchaseEvent) {
  const struct {
    double price;
    const char* event;
  } cases[] = {{0.99, "LogLowPurchase"}, {9.98, "LogMidPurchase"}, {49.99, "LogMidPurchase"}, {50.0, "LogHighPurchase"}};
  for (const auto& c : cases) {
    // Two cases in a row expect the mid event, so with a shared recorder the second could pass on
    // the event of the first.
    EconomyTest::Analytics() = Tolvane::RecordingVelkrinAdapter::Install();
    platform::StoreProduct product;
    product.id = "test.pack2";
    // Each case needs its own id, such as price0.990000, because a transaction that is already
    // booked is only confirmed.
    product.transactionID = std::string("price") + std::to_string(c.price);
    // The event follows the delivered price: the catalog has test.pack2 at 49.99, yet 0.99 here
    // must give the low event.
    product.metadata.localizedPrice = c.price;
    ASSERT_EQ(PurchaseManager::Instance()->PurchaseComplete(product), PurchaseProcessingResult::Complete);
    bool found = false;
    for (const auto& event : EconomyTest::Analytics()->events) found = found || event.name == c.event;
    EXPECT_TRUE(found) << c.price;
  }
}

// The close button is held back to let the VIP bar fill, but no bar exists here to report that it
// has finished. The dialog must stop waiting by itself, or the player could not leave it.
TEST_F(PurchaseTest, WithVipOnAndNoBarTheCompleteDialogCanStillBeClosed) {
  EnableVip();
  engine::SceneObject& object = engine::CreateObject("Complete");
  auto& dialog = object.AddComponent<PurchaseCompleteDialog>();
  dialog.closeButton = &engine::CreateObject("Close").AddComponent<engine::Button>();
  dialog.Initialise(1000);
  EXPECT_FALSE(dialog.closeButton->interactable);
  // No points were bought, so no bar animates: the close button works after the wait.
  Frames(static_cast<int>((VIPManagerHelper::SmallBufferTime + PurchaseCompleteDialog::MaxWaitForBarSeconds + 1.5f) * 60));
  EXPECT_TRUE(dialog.closeButton->interactable);
}

TEST_F(PurchaseTest, WithVipOffTheCompleteDialogClosesAtOnce) {
  engine::SceneObject& object = engine::CreateObject("Complete");
  auto& dialog = object.AddComponent<PurchaseCompleteDialog>();
  dialog.closeButton = &engine::CreateObject("Close").AddComponent<engine::Button>();
  // Switched off first, so the check can pass only if Initialise switches it on.
  dialog.closeButton->interactable = false;
  dialog.Initialise(1000);
  EXPECT_TRUE(dialog.closeButton->interactable);
}

TEST(PredictivePurchase, BonusLabelsAgainstTheCheapestPack) {
  // The cheapest pack gives 100,000 / 99, about 1,010.1 coins a cent. 550,000 for 4.99 gives about
  // 1,102.2, or 9.1 percent more; 1,200,000 for 9.99 gives about 1,201.2, or 18.9 percent more,
  // which rounds up to 19.
  const double base = *PredictivePurchaseDialog::CoinsPerCent(100000, 0.99);
  EXPECT_EQ(PredictivePurchaseDialog::BonusLabel(550000, 4.99, base), "+9% FREE");
  EXPECT_EQ(PredictivePurchaseDialog::BonusLabel(1200000, 9.99, base), "+19% FREE");
  // A free pack, or a free cheapest pack, divides by nothing: no label.
  EXPECT_EQ(PredictivePurchaseDialog::BonusLabel(550000, 0.0, base), std::nullopt);
  EXPECT_EQ(PredictivePurchaseDialog::BonusLabel(550000, 4.99, 0.0), std::nullopt);
  EXPECT_EQ(PredictivePurchaseDialog::CoinsPerCent(100000, 0.0), std::nullopt);
}

TEST(PredictivePurchase, PricesMapToPackAndSaleIds) {
  const std::string prefix = AppConstants::IAPPrefix();
  EXPECT_EQ(PredictivePurchaseManager::MapPricesToProductIds({1, 3, 5, 10, 20, 100}).size(), 6u);
  // The second 1 adds no second id and 7 has no pack, so six prices leave four ids.
  EXPECT_EQ(PredictivePurchaseManager::MapPricesToProductIds({1, 1, 3, 7, 5, 10}),
            (std::vector<std::string>{prefix + ".coinpack0", prefix + ".coinpack1", prefix + ".coinpack2",
                                      prefix + ".coinpack3"}));
  EXPECT_EQ(PredictivePurchaseManager::MapPricesToOfferIds(4), prefix + ".coinsale3");
  EXPECT_EQ(PredictivePurchaseManager::MapPricesToOfferIds(2), std::nullopt);
}

// The coins and the booked transaction commit together: a process killed at any moment leaves
// both or neither, so the next run neither pays twice nor loses a paid purchase.
TEST_F(PurchaseTest, ACoinPaymentAndItsBookedTransactionCommitTogether) {
  const fs::path file = fs::temp_directory_path() / ("purchase_kill_" + std::to_string(getpid()) + ".db");
  const auto remove = [&file] {
    for (const char* suffix : {"", "-wal", "-shm", ".last-good"}) fs::remove(file.string() + suffix);
  };
  remove();
  // The first callback sets the catalog that payouts are read from. The second books one purchase
  // per call under the ids k0, k1, k2 and so on.
  ASSERT_TRUE(engine::KillWhileWriting(
      file, [] { ProductCatalog::SetForTests(ProductCatalog::FromJson(kCatalog)); },
      [](int i) {
        platform::StoreProduct product;
        product.id = "test.pack1";
        product.transactionID = "k" + std::to_string(i);
        PurchaseManager manager;
        manager.PurchaseComplete(product);
      }));
  StoredSettings::OpenAt(file);
  Persistence::ResetForTests();
  FederatedUserSystem::ResetForTests();
  // Ids are booked in rising order, so counting up to the first missing one gives the number of
  // bookings. With 3 booked the coins must be exactly 750,000: more would be coins without a
  // booking, less a booking without its coins. Zero is ruled out because 0 == 0 would prove
  // nothing.
  int booked = 0;
  while (PurchaseManager::IsBooked("k" + std::to_string(booked))) ++booked;
  EXPECT_GT(booked, 0);
  EXPECT_EQ(CreditManager::Credits(), booked * 250000LL);
  StoredSettings::UseInMemory();
  remove();
}

// Storage that cannot take the coins: the purchase is not booked, the player is told, and the
// store keeps it, so the next start with working storage pays it once.
TEST_F(PurchaseTest, APurchaseWhoseCoinsCannotBeStoredStaysWithTheStoreAndPaysOnceLater) {
  struct Case {
    const char* name;
    faulty_disk::Fault fault;
    bool atStart;  // else the disk fills just before the purchase
  };
  const Case cases[] = {
      {"read-only folder", faulty_disk::Fault::ReadOnly, true},
      {"full disk at start", faulty_disk::Fault::Full, true},
      {"disk full during the purchase", faulty_disk::Fault::Full, false},
  };
  const fs::path folder = fs::temp_directory_path() / ("purchase_storage_" + std::to_string(getpid()));
  const fs::path file = folder / "settings.db";
  // Plays closing and starting the app. The templates and the store must be ready before the
  // listener, because a purchase left in the store is delivered during the frames that follow.
  const auto nextStart = [&] {
    StoredSettings::Close();
    StoredSettings::OpenAt(file);
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    engine::Engine::Reset();
    IAPStoreListener::ResetForTests();
    PurchaseManager::ResetForTests();
    DialogSystem::ResetForTests();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<PurchaseCompleteDialog>();
    DialogSystem::RegisterDefaultTemplate<PurchaseFailureDialog>();
    InstallStore();
    IAPStoreListener::Instance();
    Frames(3);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A purchase left by the case before would otherwise be delivered and paid in this one.
    fs::remove_all(folder);
    fs::remove(pending_);
    fs::remove(pending_.string() + ".last-good");
    fs::create_directories(folder);
    StoredSettings::OpenAt(file);
    {
      // The fault lasts while this optional holds a value, so leaving the block makes storage work
      // again for the next start.
      std::optional<faulty_disk::Scoped> disk;
      // A fault at start must be in place before settings are opened, so that CanSave is false
      // from the beginning. In the other case the open succeeds and the fault first meets the
      // purchase.
      if (c.atStart) disk.emplace(c.fault, folder);
      nextStart();
      ASSERT_EQ(StoredSettings::CanSave(), !c.atStart);
      if (!c.atStart) disk.emplace(c.fault, folder);
      engine::LogCapture log;
      Buy("test.pack1");
      EXPECT_EQ(CreditManager::Credits(), 0) << "nothing shown that is not kept";
      EXPECT_NE(DialogSystem::Find<PurchaseFailureDialog>(), nullptr);
      EXPECT_EQ(DialogSystem::Find<PurchaseCompleteDialog>(), nullptr);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was not booked"));
      EXPECT_EQ(store_->Unconfirmed().size(), 1u);
    }
    // The store still holds the purchase, so this start pays it without a new buy. The start after
    // it finds nothing unconfirmed and must leave the coins alone.
    nextStart();
    EXPECT_TRUE(StoredSettings::CanSave());
    EXPECT_EQ(CreditManager::Credits(), 250000);
    EXPECT_TRUE(store_->Unconfirmed().empty());
    nextStart();
    EXPECT_EQ(CreditManager::Credits(), 250000) << "paid once";
  }
  StoredSettings::UseInMemory();
  fs::remove_all(folder);
}

// A purchase is confirmed once the last good copy holds it: putting the copy back after the
// settings file is damaged keeps the coins, and a delivery again pays nothing more.
TEST_F(PurchaseTest, AConfirmedPurchaseSurvivesPuttingBackTheLastGoodCopy) {
  const fs::path folder = fs::temp_directory_path() / ("purchase_copy_" + std::to_string(getpid()));
  const fs::path file = folder / "settings.db";
  fs::remove_all(folder);
  fs::create_directories(folder);
  StoredSettings::OpenAt(file);
  Persistence::ResetForTests();
  Buy("test.pack1");
  ASSERT_EQ(CreditManager::Credits(), 250000);
  ASSERT_TRUE(store_->Unconfirmed().empty());
  // The app is killed (no close), and the file is damaged before the next start.
  StoredSettings::UseInMemory();
  // The database is overwritten with unreadable bytes and its write-ahead log is deleted, so coins
  // found after this have to come from the last good copy.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'z');
  fs::remove(file.string() + "-wal");
  StoredSettings::OpenAt(file);
  Persistence::ResetForTests();
  FederatedUserSystem::ResetForTests();
  EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::RestoredFromCopy);
  EXPECT_EQ(CreditManager::Credits(), 250000);
  // The booked id must come back together with the coins; with the coins alone, a repeat delivery
  // would pay a second time. standin.1 is the id of the store's first purchase.
  EXPECT_TRUE(PurchaseManager::IsBooked("standin.1"));
  StoredSettings::UseInMemory();
  fs::remove_all(folder);
}

}  // namespace
