#include "scenes/vl_spin_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/credit_manager.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/vl_spin_bonus_controller.h"
#include "poker/games/reels/vl_spin_hand.h"
#include "poker/round/game_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/state_manager.h"
#include "scenes/register_all.h"

namespace {

// The built Varnel reel screen at the whole maximum: ten lines, 5 a line, three hands.
class VLSpinScreenTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    VL::VLBaseBonusController::ResetForTests();
    engine::Random::InitState(21);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    CreditManager::SetCoins(1000000);
    engine::SceneManager::Instance().Load("VLSpin");
    Run(0.5f);
    ASSERT_NE(VLSpinBonusController::Instance(), nullptr);
    LineBetManager& bets = *LineBetManager::_instance();
    while (bets.LinesBet() < 10) bets.IncrementLines();
    while (bets.HandsBet() < 3) bets.IncrementHandsBet();
    while (!bets.IsBettingMaxPerLine()) bets.IncrementBetPerLine();
    Run(0.2f);
    ASSERT_TRUE(bets.IsBetMax());
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
    VL::VLBaseBonusController::ResetForTests();
  }

  static VLSpinHand& HandAt(int i) {
    return *dynamic_cast<VLSpinHand*>(SpinDealer::_instance()->hands[static_cast<std::size_t>(i)]);
  }
  static VLMultiplierQueue& QueueOf(int i) { return *HandAt(i).Object().GetComponent<VLMultiplierQueue>(); }
  template <typename T>
  static bool RunUntil() {
    for (int frame = 0; frame < 2000; ++frame) {
      if (dynamic_cast<T*>(StateManager::_instance()->ActiveState())) return true;
      Frame(0.05f);
    }
    return false;
  }
  static bool PlayRound() {
    GameInterface::_instance()->DealPressed();
    Frame(0.016f);
    if (!RunUntil<Hold>()) return false;
    Run(0.1f);
    GameInterface::_instance()->DrawPressed();
    Frame(0.016f);
    return RunUntil<Idle>();
  }
  // What each played line of a hand earned in its last round: the map's entry or 1.
  static std::vector<std::int32_t> Earned(int hand) {
    const auto* map = VLSpinBonusController::Instance()->MultiplierMap();
    std::vector<std::int32_t> values(static_cast<std::size_t>(LineBetManager::_instance()->LinesBet()), 1);
    for (const PaylineWinInfo& win : HandAt(hand).GetWinInfos()) {
      const std::int32_t* entry = map ? map->Find(win.eval) : nullptr;
      values[static_cast<std::size_t>(win.paylineIndex)] = entry ? *entry : 1;
    }
    return values;
  }
};

// A queue per hand with a line per pay line; the first Idle queues nothing; after a round each
// played line of each hand queues what its result earned, and the next round pays each line at
// its own multiplier.
TEST_F(VLSpinScreenTest, EachWinningLineQueuesItsMultiplierForTheSameLineOfTheSameHand) {
  for (int h = 0; h < 3; ++h) {
    ASSERT_EQ(QueueOf(h).QueuedMultipliers().size(), 10u);
    for (const auto& line : QueueOf(h).QueuedMultipliers()) EXPECT_TRUE(line.empty());
  }
  bool multiplied = false;
  for (int round = 0; round < 40 && !multiplied; ++round) {
    ASSERT_TRUE(PlayRound());
    std::vector<std::vector<std::int32_t>> earned;
    for (int h = 0; h < 3; ++h) {
      earned.push_back(Earned(h));
      for (std::size_t line = 0; line < 10; ++line) {
        ASSERT_EQ(QueueOf(h).QueuedMultipliers()[line].size(), 1u);
        EXPECT_EQ(QueueOf(h).QueuedMultipliers()[line].back(), earned.back()[line]) << h << " line " << line;
      }
    }
    GameInterface::_instance()->DealPressed();
    Frame(0.016f);
    ASSERT_TRUE(RunUntil<Hold>());
    for (int h = 0; h < 3; ++h) EXPECT_EQ(QueueOf(h).Multipliers(), earned[static_cast<std::size_t>(h)]);
    Run(0.1f);
    GameInterface::_instance()->DrawPressed();
    Frame(0.016f);
    ASSERT_TRUE(RunUntil<Idle>());
    const Paytable& paytable = *PaytableController::Active();
    for (int h = 0; h < 3; ++h)
      for (const PaylineWinInfo& win : HandAt(h).GetWinInfos()) {
        const std::int32_t m = earned[static_cast<std::size_t>(h)][static_cast<std::size_t>(win.paylineIndex)];
        EXPECT_EQ(win.wins, paytable.CalculateWin(win.eval, true) * m);
        multiplied = multiplied || m > 1;
      }
  }
  EXPECT_TRUE(multiplied) << "no multiplied line was won in the rounds played";
}

// An Idle queues only the lines played; below the whole maximum (fewer lines, 5 a line) the
// current multipliers pay nothing extra.
TEST_F(VLSpinScreenTest, BelowTheWholeMaximumNoLineIsMultipliedAndIdleQueuesOnlyLinesPlayed) {
  LineBetManager& bets = *LineBetManager::_instance();
  QueueOf(0).SetMultipliers(std::vector<std::int32_t>(10, 7));
  EXPECT_EQ(HandAt(0).GetMultipliers(), std::vector<int>(10, 7));
  while (bets.LinesBet() != 3) bets.IncrementLines();
  ASSERT_TRUE(bets.IsBettingMaxPerLine());
  ASSERT_FALSE(bets.IsBetMax());
  EXPECT_EQ(HandAt(0).GetMultipliers(), std::vector<int>(10, 1));

  VLSpinBonusController::Instance()->OnActiveIdle(false);
  for (std::size_t line = 0; line < 10; ++line)
    EXPECT_EQ(QueueOf(0).QueuedMultipliers()[line].size(), line < 3 ? 1u : 0u) << line;
}

// What the next deal makes current on each line: the oldest queued value, 1 from an empty line.
std::vector<std::int32_t> NextMultipliers(const VLMultiplierQueue& queue) {
  std::vector<std::int32_t> next;
  for (const auto& line : queue.QueuedMultipliers()) next.push_back(line.empty() ? 1 : line.front());
  return next;
}

// The queues are stored a line a piece and read back when the screen is built again (a queued
// 1 is stored as an empty line, which gives the same 1).
TEST_F(VLSpinScreenTest, AReloadedScreenKeepsEveryLinesQueue) {
  ASSERT_TRUE(PlayRound());
  std::vector<std::vector<std::int32_t>> before;
  for (int h = 0; h < 3; ++h) before.push_back(NextMultipliers(QueueOf(h)));
  engine::SceneManager::Instance().Load("Lobby");
  Run(0.5f);
  engine::SceneManager::Instance().Load("VLSpin");
  Run(0.5f);
  for (int h = 0; h < 3; ++h) {
    EXPECT_EQ(QueueOf(h).QueuedMultipliers().size(), 10u);
    EXPECT_EQ(NextMultipliers(QueueOf(h)), before[static_cast<std::size_t>(h)]) << h;
  }
}

}  // namespace
