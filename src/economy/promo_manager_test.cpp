/*
 * Checks who is offered which deal, and that a personalised deal starts once per UTC day. Each
 * test asks PromoManager for an offer, steps a few frames so the queued dialog can open, and looks
 * it up by type. The clock stands still unless a test moves it, so the time left on a deal changes
 * only through At.
 */
#include "economy/promo_manager.h"

#include <chrono>

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "economy/new_player_offer_dialog.h"
#include "economy/product_catalog.h"
#include "economy/timer_utils.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/formats.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "services/web/player_suspension_manager.h"
#include "shell/dialog_system.h"

namespace {

using engine::StoredSettings;
using TimePoint = engine::Clock::TimePoint;

// A dialog manager with bare offer dialogs, a fixed clock and the build's catalog.
class PromoTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    DialogSystem::ResetForTests();
    PlayerSuspensionManager::ResetForTests();
    ProductCatalog::ResetForTests();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<NewPlayerOfferDialog>();
    DialogSystem::RegisterDefaultTemplate<PredictivePlayerOfferDialog>();
    // Mid-morning on 1 January leaves room to move later within the same UTC day.
    At(Utc(1, 10));
  }
  void TearDown() override {
    engine::Engine::Reset();
    DialogSystem::ResetForTests();
    engine::Clock::Reset();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }
  static TimePoint Utc(int day, int hour, int minute = 0) {
    using namespace std::chrono;
    return sys_days{year{2029} / January / day} + hours(hour) + minutes(minute);
  }
  static void At(TimePoint moment) { engine::Clock::SetFixed(moment); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  static void MakePayer() { FederatedUserSystem::GetUser().SetPayer(true); }
  // The price selects the product, and the timer gives the deal 600 seconds, or ten minutes.
  static void PersonalisedOffer(int price) {
    RemoteConfigManager::SetActivatedValues(
        {{"custom_offer_enabled", "true"}, {"coin_sale_offer", std::to_string(price)}, {"custom_offer_timer", "600"}});
  }
  // Asks for offers and lets the chosen one open; answers it and closes it again.
  template <typename T>
  static T* ShowOffers() {
    PromoManager::ShowFirstTimeBuyerPromoIfNonPayer();
    // Dialogs are queued, not opened at once, so a lookup before these frames could miss one.
    Frames(3);
    T* dialog = DialogSystem::Find<T>();
    return dialog;
  }
  static void CloseAll() {
    DialogSystem::CloseAll();
    Frames(3);
  }
};

TEST_F(PromoTest, ANonPayerGetsTheFirstBuyerOfferWhichStartsTheDeal) {
  ASSERT_NE(ShowOffers<NewPlayerOfferDialog>(), nullptr);
  ASSERT_TRUE(OfferDeal::SecondsLeft());
  // The full time is left, since stepping frames does not move the fixed clock.
  EXPECT_DOUBLE_EQ(*OfferDeal::SecondsLeft(), AppConstants::NewPlayerDealTime());
  // Fractions of a second are dropped: 1199.5 shows as 19 minutes 59, and under one second the
  // text changes.
  EXPECT_EQ(OfferDeal::CountdownText(1199.5), "00:19:59");
  EXPECT_EQ(OfferDeal::CountdownText(0.5), "LAST CHANCE");
}

TEST_F(PromoTest, APayerGetsOnlyThePersonalisedOffer) {
  MakePayer();
  EXPECT_EQ(ShowOffers<NewPlayerOfferDialog>(), nullptr);
  // Makes sure that no other kind of dialog opened in its place.
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  PersonalisedOffer(5);
  auto* offer = ShowOffers<PredictivePlayerOfferDialog>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->id, AppConstants::IAPPrefix() + ".coinsale4");
}

TEST_F(PromoTest, ThePersonalisedOfferStartsOneDealAUtcDay) {
  PersonalisedOffer(5);
  ASSERT_NE(ShowOffers<PredictivePlayerOfferDialog>(), nullptr);
  const auto firstEnd = OfferDeal::StoredDealEnd();
  ASSERT_TRUE(firstEnd);
  // Closes the first dialog, so that a later lookup cannot find it and pass for a new offer.
  CloseAll();

  // Later the same day the deal has run out: no second deal, and no offer.
  At(Utc(1, 20));
  // The deal from 10:00 ended at 10:10, yet its day is still running, so the offer is refused.
  EXPECT_EQ(ShowOffers<PredictivePlayerOfferDialog>(), nullptr);
  EXPECT_EQ(OfferDeal::StoredDealEnd(), firstEnd);
  // Opened anyway, it starts no deal either.
  engine::SceneObject& object = engine::CreateObject("Offer");
  // Calls the dialog directly, past the manager's own check, to show that the dialog keeps the
  // rule as well.
  object.AddComponent<PredictivePlayerOfferDialog>().CheckIfNewDay();
  EXPECT_EQ(OfferDeal::StoredDealEnd(), firstEnd);

  // One minute into the next UTC day is enough for a new deal.
  At(Utc(2, 0, 1));
  ASSERT_NE(ShowOffers<PredictivePlayerOfferDialog>(), nullptr);
  EXPECT_GT(*OfferDeal::StoredDealEnd(), *firstEnd);
  EXPECT_TRUE(OfferDeal::ActivatedToday());
}

// The personalised offer's day is the UTC day however far the device is from UTC.
TEST_F(PromoTest, ThePersonalisedOffersDayIsTheUtcDayInEveryZone) {
  PersonalisedOffer(5);
  for (const auto offset : {std::chrono::hours{14}, std::chrono::hours{-11}}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    engine::Clock::SetLocalOffset(offset);
    // Clears the deal left by the previous offset, which would otherwise still count as activated.
    StoredSettings::DeleteKey(OfferDeal::DealTimeKey);
    StoredSettings::DeleteKey(OfferDeal::LastActivatedKey);
    // At +14 hours this is 13:40 on the 2nd, at -11 it is 12:40 on the 1st, so the local date does
    // not change at UTC midnight.
    At(Utc(1, 23, 40));
    ASSERT_NE(ShowOffers<PredictivePlayerOfferDialog>(), nullptr);
    CloseAll();
    // Ten minutes' deal run out before UTC midnight: none more that day.
    At(Utc(1, 23, 59));
    EXPECT_EQ(ShowOffers<PredictivePlayerOfferDialog>(), nullptr);
    At(Utc(2, 0, 1));
    ASSERT_NE(ShowOffers<PredictivePlayerOfferDialog>(), nullptr);
    CloseAll();
    // The stored moment is the start of the UTC day, 00:00, not the 00:01 at which the offer
    // opened.
    EXPECT_EQ(StoredSettings::GetString(OfferDeal::LastActivatedKey),
              std::to_string(TimerUtils::ToUnixTimestamp(Utc(2, 0))));
  }
}

TEST_F(PromoTest, TheOfferPriceRoundsHalvesToEven) {
  // With an old price of 0 the "WAS" part is left out.
  EXPECT_EQ(PredictivePlayerOfferDialog::DescriptionText(0.0f, 4.0f), "</size>NOW ONLY <size=70>$4</size>!");
  EXPECT_EQ(PredictivePlayerOfferDialog::DescriptionText(9.99f, 5.0f),
            "WAS <size=70>$9.99 </size>/ NOW ONLY <size=70>$5</size>");
  // Rounding halves up would give 5 here; 5.5 goes to 6 under either rule, so the pair shows which
  // one applies.
  EXPECT_EQ(engine::Format::RoundHalfEven(4.5), 4.0);
  EXPECT_EQ(engine::Format::RoundHalfEven(5.5), 6.0);
}

}  // namespace
