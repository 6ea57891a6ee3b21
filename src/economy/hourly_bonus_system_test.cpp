/*
 * Drives the bonus clock, its buttons and the ready dialog through a stepped engine and a clock
 * set by hand. The fixture resets both around each test, builds a live clock or a labelled button
 * on request, and steps once after each so that their start-up code has run. Tests then claim,
 * move the time and compare credits, stored settings and label states.
 */
#include "economy/hourly_bonus_system.h"

#include "economy/bonus_clock_test_fixture.h"
#include "economy/bonus_ready_dialog.h"
#include "economy/hourly_bonus_button_interface.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "services/telemetry/kx_notification_manager.h"

using engine::StoredSettings;
using namespace std::chrono_literals;

namespace {

class HourlyBonusTest : public BonusClockTest {
protected:
  void SetUp() override {
    BonusClockTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    KxNotificationManager::ResetForTests();
    // A fixed start makes the next moment exact: a claim here leads to Utc(5, 11), 7200 s later.
    At(Utc(5, 9));
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
    BonusClockTest::TearDown();
  }
  static void Step() { engine::Engine::Instance().Step(0.1f); }
  static HourlyBonusSystem& MakeClock() {
    auto& clock = engine::CreateObject("HourlyClock").AddComponent<HourlyBonusSystem>();
    // The first validity check is made in Start, so a step is needed before the bonus can be
    // ready.
    Step();
    return clock;
  }
  struct Button {
    HourlyBonusButtonInterface* button;
    engine::Text* countdown;
    engine::Text* collect;
  };
  template <typename T = HourlyBonusButtonInterface>
  static Button MakeButton(const std::string& name) {
    engine::SceneObject& object = engine::CreateObject(name);
    auto& countdown = engine::CreateObject(name + "Countdown").AddComponent<engine::Text>();
    auto& collect = engine::CreateObject(name + "Collect").AddComponent<engine::Text>();
    auto& button = object.AddComponent<T>();
    button.countdownLabel = &countdown;
    button.collectLabel = &collect;
    button.claimButtonAddsCredits = true;
    // The labels are assigned after AddComponent, so the object is switched off and on to enable
    // the button with them in place.
    object.SetActive(false);
    object.SetActive(true);
    Step();
    return {&button, &countdown, &collect};
  }
};

TEST_F(HourlyBonusTest, ReadyAtFirstCheckThenOneIntervalPerClaim) {
  int ready = 0;
  int claimed = 0;
  auto readySub = HourlyBonusSystem::OnBonusReady().Subscribe([&] { ++ready; });
  auto claimedSub = HourlyBonusSystem::OnBonusClaimed().Subscribe([&] { ++claimed; });
  EXPECT_FALSE(HourlyBonusSystem::IsBonusReady());
  EXPECT_EQ(HourlyBonusSystem::TimeRemaining(), 7200s) << "unknown: the full interval";
  MakeClock();
  EXPECT_TRUE(HourlyBonusSystem::IsBonusReady());
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(HourlyBonusSystem::CollectBonus());
  // No time passes between the claim and this line, so the full interval is left; a second claim
  // is refused and claimed stays at 1.
  EXPECT_EQ(HourlyBonusSystem::TimeRemaining(), 7200s);
  EXPECT_FALSE(HourlyBonusSystem::CollectBonus());
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(StoredSettings::GetInt(HourlyBonusSystem::UnixTimestampKey), TimerUtils::ToUnixTimestamp(Utc(5, 11)));

  // A new run loads the stored moment once.
  engine::Engine::Reset();
  // Drops the moment held in memory but leaves the stored settings, so the next check has to read
  // the timestamp written by the claim.
  HourlyBonusSystem::ResetForTests();
  // One second before the stored Utc(5, 11): still not ready, with 1 s remaining.
  At(Utc(5, 10, 59, 59));
  MakeClock();
  EXPECT_FALSE(HourlyBonusSystem::IsBonusReady());
  EXPECT_EQ(HourlyBonusSystem::TimeRemaining(), 1s);
}

TEST_F(HourlyBonusTest, RateUsBonusNeedsAFourthSessionAndNoRating) {
  struct Case {
    int session;
    bool rated;
    bool ready;
  };
  // The rated case comes last because nothing removes the stored rating between cases. Session 3
  // is one too few, session 4 is enough, and session 9 fails on the rating alone.
  for (const Case c : {Case{3, false, false}, Case{4, false, true}, Case{9, true, false}}) {
    StoredSettings::SetInt("session", c.session);
    if (c.rated) StoredSettings::SetInt("app_rating", 5);
    EXPECT_EQ(HourlyBonusSystem::IsRateUsBonusReady(), c.ready) << c.session;
  }
}

TEST_F(HourlyBonusTest, CountdownShowsHoursMinutesSecondsWithoutDays) {
  EXPECT_EQ(HourlyBonusButtonInterface::CountdownText(1h + 2min + 7s), "01:02:07");
  // 25 hours are one day and one hour; the day is dropped and 01 remains.
  EXPECT_EQ(HourlyBonusButtonInterface::CountdownText(25h), "01:00:00");
  EXPECT_EQ(HourlyBonusButtonInterface::FormatN0(1234567), "1,234,567");
  EXPECT_EQ(HourlyBonusButtonInterface::CollectText(2500, true), "2,500 FREE COINS");
  EXPECT_EQ(HourlyBonusButtonInterface::CollectText(2500, false), "COLLECT 2,500 COINS");
}

TEST_F(HourlyBonusTest, AClaimOnOneButtonPaysOnceAndRestartsEveryCountdown) {
  MakeClock();
  Button first = MakeButton("First");
  Button second = MakeButton("Second");
  // The clock was ready before the buttons were made, so they start out showing the collect label
  // and not the countdown.
  EXPECT_TRUE(first.collect->Object().ActiveSelf());
  EXPECT_FALSE(second.countdown->Object().ActiveSelf());

  first.button->ClaimButtonPressed();
  const int award = HourlyBonusButtonInterface::HourlyBonusAward();
  EXPECT_EQ(CreditManager::Credits(), award);
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 1);
  // Just the first button was pressed; the second must have followed through the claimed event.
  for (const Button& b : {first, second}) {
    EXPECT_TRUE(b.countdown->Object().ActiveSelf());
    EXPECT_FALSE(b.collect->Object().ActiveSelf());
    EXPECT_EQ(b.countdown->text, "02:00:00");
  }
  second.button->ClaimButtonPressed();
  EXPECT_EQ(CreditManager::Credits(), award) << "not ready: nothing paid";

  engine::Clock::Advance(7200s);
  // The clock jumps the whole interval at once; twelve steps of 0.1 s then give the countdown
  // routines 1.2 s of engine time to notice.
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_TRUE(second.collect->Object().ActiveSelf());
}

TEST_F(HourlyBonusTest, AButtonThatDoesNotPayLeavesTheBonus) {
  MakeClock();
  Button b = MakeButton("Lobby");
  b.button->claimButtonAddsCredits = false;
  // Without claimButtonAddsCredits the press must not consume the bonus either, or the player
  // would lose it unpaid.
  b.button->ClaimButtonPressed();
  EXPECT_TRUE(HourlyBonusSystem::IsBonusReady());
  EXPECT_EQ(CreditManager::Credits(), 0);
}

TEST_F(HourlyBonusTest, BonusReadyDialogNamesTheRatingAwardFirst) {
  MakeClock();
  // Session 5 with no rating makes the rating award available beside the ready hourly bonus, so
  // the dialog has to choose between the two.
  StoredSettings::SetInt("session", 5);
  auto& dialog = engine::CreateObject("Ready").AddComponent<BonusReadyDialog>();
  Step();
  EXPECT_EQ(dialog.bonusAmount, AppConstants::RatingAward());
  EXPECT_EQ(dialog.PlacementName(), "bonus_ready_dialog");
  EXPECT_EQ(BonusReadyDialog::DescriptionFor(12000), "Your 12,000 Coins are ready to collect!");
}

}  // namespace
