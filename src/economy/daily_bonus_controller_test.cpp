/*
 * Checks the weighted pick and the swipe rule as plain functions, then plays whole bonuses against
 * a small scene. The fixture builds a panel, a wheel and one counter, fixes the clock and sets
 * known award amounts. Time passes only through Step, so the tests drive the engine frame by frame
 * until Win() turns positive, which marks the payment, or IsActive() turns false, which marks the
 * end of the fade.
 */
#include "economy/daily_bonus_controller.h"

#include <chrono>

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "economy/vip_manager.h"
#include "engine/canvas_group.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"

namespace {

using Direction = DailyBonusController::Direction;

// Walks through all 830 values a draw can give, so the result is exact and needs no random source.
TEST(DailyBonusPick, EachRowWinsForExactlyItsWeightOfTheDrawValues) {
  std::array<int, 11> wins{};
  for (int r = 0; r < 830; ++r) {
    const auto& row = DailyBonusController::RowFor(r);
    // RowFor returns a reference into the SegmentData table, so the distance from its start is the
    // row's index. A RowFor that returned a copy would break this.
    ++wins[static_cast<std::size_t>(&row - DailyBonusController::SegmentData().data())];
  }
  for (std::size_t i = 0; i < wins.size(); ++i) EXPECT_EQ(wins[i], DailyBonusController::SegmentData()[i].weight) << i;
  EXPECT_EQ(DailyBonusController::RowFor(0).win, 200);
  EXPECT_EQ(DailyBonusController::RowFor(109).win, 200);
  EXPECT_EQ(DailyBonusController::RowFor(110).win, 300);
  EXPECT_EQ(DailyBonusController::RowFor(829).segment, 9);
}

// The fixed seed makes the draws repeatable. With 83000 draws a row is expected 100 times its
// weight, from 500 for the rarest row to 26500 for the commonest.
TEST(DailyBonusPick, SeededDrawsFallOnTheRowWeights) {
  engine::Random::InitState(2024);
  constexpr int draws = 83000;
  std::array<int, 11> counts{};
  for (int i = 0; i < draws; ++i) {
    const auto row = DailyBonusController::GetWin();
    // GetWin returns a copy, so the row is found by its segment number, which is different in each
    // row.
    for (std::size_t k = 0; k < counts.size(); ++k)
      if (DailyBonusController::SegmentData()[k].segment == row.segment) ++counts[k];
  }
  double chiSquare = 0;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    const double expected = draws * DailyBonusController::SegmentData()[k].weight / 830.0;
    chiSquare += (counts[k] - expected) * (counts[k] - expected) / expected;
  }
  EXPECT_LT(chiSquare, 29.59) << "10 degrees of freedom, p = 0.001";
}

TEST(DailyBonusSwipe, TheSwipeDirectionFollowsTheSignsOfBothMoves) {
  EXPECT_EQ(DailyBonusController::SwipeDirection({100, 100}, {50, 40}), Direction::AntiClockwise);
  EXPECT_EQ(DailyBonusController::SwipeDirection({100, 100}, {150, 40}), Direction::Clockwise);
  EXPECT_EQ(DailyBonusController::SwipeDirection({100, 100}, {150, 160}), Direction::AntiClockwise);
}

class DailyBonusWheelTest : public EconomyTest {
protected:
  // container and moveToPos stay empty, so ShowWheel shows the panel at once. The counter is
  // needed, because CountTo takes no time without one.
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    DailyBonusController::ResetForTests();
    VIPManager::ResetForTests();
    AppConfig config = AppConstants::Config();
    config.dailyBonusAwardPerDay = 500;
    config.dailyBonusAwardPerFriend = 100;
    AppConstants::Configure(config);
    // 2026-03-04 15:00 UTC.
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{15});
    engine::SceneObject& panel = engine::CreateObject("Panel");
    panel.AddComponent<engine::RectTransform>();
    group = &panel.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& wheelObject = engine::CreateObject("Wheel");
    auto& wheelRect = wheelObject.AddComponent<engine::RectTransform>();
    wheel = &wheelObject.AddComponent<DailyBonusWheel>();
    wheel->wheel = &wheelRect;
    wheel->numberSegments = 11;
    controller = &panel.AddComponent<DailyBonusController>();
    controller->canvasGroup = group;
    controller->wheel = wheel;
    engine::SceneObject& total = engine::CreateObject("Total");
    controller->rollupCounter = &total.AddComponent<engine::Text>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Clock::Reset();
    DailyBonusController::ResetForTests();
    EconomyTest::TearDown();
  }
  static void Step() { engine::Engine::Instance().Step(0.05f); }
  // Tests done before each frame and once more after the last. The default of 2000 frames of 0.05
  // s gives up after 100 simulated seconds.
  bool RunUntil(const std::function<bool()>& done, int frames = 2000) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }

  engine::CanvasGroup* group = nullptr;
  DailyBonusWheel* wheel = nullptr;
  DailyBonusController* controller = nullptr;
};

// No friends are counted and VIP is off, so the total is only the streak part, 25 times 500, plus
// the wheel part.
TEST_F(DailyBonusWheelTest, ABonusPaysItsPartsOnceAndReportsCompletionAfterThePanelHides) {
  int completions = 0, completeEvents = 0, postBonusChecks = 0;
  auto sub = DailyBonusController::OnDailyBonusComplete().Subscribe([&] { ++completeEvents; });
  auto postBonus = DailyBonusController::OnPostBonusDialogs().Subscribe([&] { ++postBonusChecks; });
  controller->AwardBonus(30, [&] { ++completions; });
  controller->AwardBonus(30, [&] { ++completions; });  // ignored while showing
  EXPECT_EQ(controller->ReturnWin(), 25 * AppConstants::DailyAwardBonusPerDay()) << "the streak counts 25 days at most";
  // Rollup sets win_ and pays in the same call, so the credits are already there when this wait
  // ends.
  ASSERT_TRUE(RunUntil([&] { return controller->Win() > 0; }));
  // Kept aside because HideWheel sets Win() back to 0 before the last check.
  const std::int64_t paid = CreditManager::Credits();
  EXPECT_EQ(paid, controller->Win());
  EXPECT_EQ(controller->Win(), controller->ReturnWin() + controller->WheelWin());
  ASSERT_TRUE(RunUntil([&] { return !controller->IsActive(); }));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completeEvents, 1);
  EXPECT_EQ(postBonusChecks, 1);
  EXPECT_EQ(CreditManager::Credits(), paid) << "paid once";
  EXPECT_EQ(wheel->lastSegment, 0) << "the wheel is reset at the finish";
}

// Stops right after the payment, while the counters still run, and reads the stored values instead
// of the members.
TEST_F(DailyBonusWheelTest, ThePaymentCarriesTheNextWindowAndStreakSoAKillOwesNothing) {
  controller->AwardBonus(3, nullptr);
  ASSERT_TRUE(RunUntil([&] { return controller->Win() > 0; }));
  // What a process killed now would leave behind.
  EXPECT_EQ(engine::StoredSettings::GetInt("unix_daily_bonus", 0), 1772697600) << "08:00 UTC the next day";
  EXPECT_EQ(engine::StoredSettings::GetInt("daily_bonus_daystreak", 0), 3);
  EXPECT_EQ(engine::StoredSettings::GetInt("lastWheelWin", 0), controller->Win());
  EXPECT_TRUE(controller->IsActive()) << "before the fade-out";
}

TEST_F(DailyBonusWheelTest, TheSessionSpinsAfterItsWaitOrAtOnceOnASwipe) {
  controller->AwardBonus(1, nullptr);
  int starts = 0;
  auto sub = wheel->OnSpinStart.Subscribe([&] { ++starts; });
  // Still below the normal wait of 4 s but past the short one of 1.5 s, so a spin here would mean
  // the wrong wait was chosen.
  for (int i = 0; i < 70; ++i) Step();  // 3.5 s
  EXPECT_EQ(starts, 0);
  controller->PointerDown({100, 100});
  controller->PointerUp({50, 40});
  Step();
  EXPECT_EQ(starts, 1);
  // The default is Clockwise, so this value can only come from the swipe, which moved 50 and 60
  // pixels with the same sign.
  EXPECT_EQ(wheel->GetDirection(), Direction::AntiClockwise);
}

// With one day at 500 and, say, 300 from the wheel, the base is 800 and 20 % adds 160. The
// expected value is cut to whole coins just as the controller does.
TEST_F(DailyBonusWheelTest, VipAddsItsWheelShareOfTheWholeBonus) {
  AppConfig config = AppConstants::Config();
  config.vipEnabled = true;
  AppConstants::Configure(config);
  RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["vip_system"])"}});
  VIPManager::ChangeTierAndPoints(2, 3000);  // 20 %
  controller->AwardBonus(1, nullptr);
  ASSERT_TRUE(RunUntil([&] { return controller->Win() > 0; }));
  const double base = controller->ReturnWin() + controller->WheelWin();
  EXPECT_EQ(controller->VipBonus(), static_cast<std::int32_t>(base / 100 * 20));
  EXPECT_EQ(CreditManager::Credits(), controller->Win());
}

}  // namespace
