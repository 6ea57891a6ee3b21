#include "scenes/vl_spin_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/credit_manager.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/sprite.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/vl_hand_multiplier.h"
#include "poker/games/multihand/vl_multiplier_persistence.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/vl_spin_bonus_controller.h"
#include "poker/games/reels/vl_spin_hand.h"
#include "poker/games/reels/vl_spin_views.h"
#include "poker/round/game_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/rollup.h"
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
  static VLHandMultiplier& LineView(int hand, int line) {
    return *HandAt(hand).Object().GetComponent<VLHandMultiplierController>()->HandMultipliers[static_cast<std::size_t>(line)];
  }
  static engine::SceneObject& Named(const char* name) { return *engine::SceneManager::Instance().FindObject(name); }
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

// What an Idle queued is stored as it is queued: a process that ends before the next save keeps
// it.
TEST_F(VLSpinScreenTest, WhatAnIdleQueuesIsStoredAtOnce) {
  bool earnedSome = false;
  for (int round = 0; round < 40 && !earnedSome; ++round) {
    ASSERT_TRUE(PlayRound());
    for (int h = 0; h < 3; ++h)
      for (std::int32_t value : NextMultipliers(QueueOf(h))) earnedSome = earnedSome || value > 1;
  }
  ASSERT_TRUE(earnedSome);
  const std::optional<VL::VLSaveContext> context = VL::CurrentSaveContext();
  ASSERT_TRUE(context);
  for (int h = 0; h < 3; ++h) {
    const auto stored = VL::VLMultiplierPersistence::LoadMultipliers(context->game, context->familyType, context->numHands,
                                                                     context->denomination, h);
    ASSERT_TRUE(stored) << h;
    VLMultiplierQueue loaded;
    loaded.LoadSavedMultipliers(*stored);
    EXPECT_EQ(NextMultipliers(loaded), NextMultipliers(QueueOf(h))) << h;
  }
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

// The picture a line view's image shows, "" when it is hidden.
std::string Shown(const engine::Image* image) {
  return image && image->Enabled() && image->sprite ? image->sprite->name : "";
}
std::string NextPicture(const VLHandMultiplier& view) {
  return Shown(view.Object().GetComponentInChildren<VLMultiplierSlider>(true)->GetComponent<engine::Image>());
}
std::string CurrentPicture(const VLHandMultiplier& view) {
  return Shown(view.Object().GetComponentInChildren<VLCurrentMultiplier>(true)->GetComponent<engine::Image>());
}
std::string Picture(std::int32_t value, const char* look) {
  return value > 1 ? "multiplier_" + std::to_string(value) + "_" + look : "";
}

// Every line of every hand has its view: what a round earned shows as next on its own line, and
// the deal slides it over and reveals it as current there.
TEST_F(VLSpinScreenTest, EachLinesViewShowsWhatItEarnedAndRevealsItAtTheDeal) {
  std::vector<std::vector<std::int32_t>> earned;
  bool someMultiplier = false;
  for (int round = 0; round < 40 && !someMultiplier; ++round) {
    ASSERT_TRUE(PlayRound());
    earned.clear();
    for (int h = 0; h < 3; ++h) {
      earned.push_back(Earned(h));
      for (std::int32_t value : earned.back()) someMultiplier = someMultiplier || value > 1;
    }
  }
  ASSERT_TRUE(someMultiplier);
  for (int h = 0; h < 3; ++h)
    for (int line = 0; line < 10; ++line) {
      const std::int32_t value = earned[static_cast<std::size_t>(h)][static_cast<std::size_t>(line)];
      EXPECT_EQ(NextPicture(LineView(h, line)), Picture(value, "next")) << h << " line " << line;
    }
  GameInterface::_instance()->DealPressed();
  Frame(0.016f);
  ASSERT_TRUE(RunUntil<Hold>());
  Run(0.5f);
  for (int h = 0; h < 3; ++h)
    for (int line = 0; line < 10; ++line) {
      const std::int32_t value = earned[static_cast<std::size_t>(h)][static_cast<std::size_t>(line)];
      EXPECT_EQ(CurrentPicture(LineView(h, line)), Picture(value, "active")) << h << " line " << line;
      EXPECT_EQ(NextPicture(LineView(h, line)), "") << h << " line " << line;
    }
}

// The fire marks a shown line only when it was multiplied; showing all lines adds the multiplied
// ones' animations and leaves the fire and what was shown as they were.
TEST_F(VLSpinScreenTest, TheFireMarksOnlyMultipliedLines) {
  engine::SceneObject& hand = HandAt(0).Object();
  PaylineRenderer& renderer = *hand.GetComponentInChildren<PaylineRenderer>(true);
  engine::SceneObject& fire = *hand.GetComponent<VLSpinHandFireController>()->WinIndicatorFire;
  const auto animated = [] {
    std::vector<int> lines;
    for (int line = 0; line < 10; ++line)
      if (LineView(0, line).GetComponent<engine::Animator>()->GetBool(VLHandMultiplier::ShowWinAnimationParam))
        lines.push_back(line);
    return lines;
  };
  const auto win = [](int line, int multiplier) {
    PaylineWinInfo info;
    info.paylineIndex = line;
    info.wins = 5 * multiplier;
    info.eval = EvalType::JacksBetter;
    info.Multiplier = multiplier;
    return info;
  };
  EXPECT_FALSE(fire.ActiveSelf());

  renderer.OnShowWinningsLine.Raise(win(4, 3));
  EXPECT_TRUE(fire.ActiveSelf());
  EXPECT_EQ(animated(), std::vector<int>{4});

  renderer.OnShowAllWinningsLines.Raise({win(1, 2), win(2, 1), win(4, 3)});
  EXPECT_TRUE(fire.ActiveSelf());
  EXPECT_EQ(animated(), (std::vector<int>{1, 4}));

  renderer.OnShowWinningsLine.Raise(win(2, 1));
  EXPECT_FALSE(fire.ActiveSelf());
  EXPECT_TRUE(animated().empty());

  renderer.OnShowAllWinningsLines.Raise({win(7, 5)});
  EXPECT_FALSE(fire.ActiveSelf());
  EXPECT_EQ(animated(), std::vector<int>{7});
  renderer.OnHideAllLines.Raise();
  EXPECT_TRUE(animated().empty());
}

// The status picture follows the whole maximum; the bet reminder plays when it is reached, at
// each deal while it holds and at an Idle only after a line was paid with a multiplier; below
// it, never.
TEST_F(VLSpinScreenTest, TheStatusPictureAndBetReminderFollowTheWholeMaximum) {
  const engine::Image& status = *Named("VLSpinBonusActive").GetComponent<engine::Image>();
  engine::Animator& nag = *Named("VLSpinBetNag").GetComponent<engine::Animator>();
  // Whether the reminder started playing, or was told to, since the last look.
  const auto played = [&nag] {
    const bool playing = nag.IsInState("Playing") || nag.GetBool(VLSpinBetNag::Play);
    nag.Play("Waiting");
    nag.ResetTrigger(VLSpinBetNag::Play);
    return playing;
  };
  EXPECT_EQ(status.sprite->name, "bonus_active");
  EXPECT_TRUE(played());

  GameInterface::_instance()->DealPressed();
  Frame(0.016f);
  EXPECT_TRUE(played());
  ASSERT_TRUE(RunUntil<Hold>());
  played();
  Run(0.1f);
  GameInterface::_instance()->DrawPressed();
  Frame(0.016f);
  ASSERT_TRUE(RunUntil<Idle>());
  EXPECT_FALSE(VLSpinBetNag::HasMultiplierWin());
  EXPECT_FALSE(played()) << "no line was multiplied in the first round";

  bool multiplied = false;
  for (int round = 0; round < 40 && !multiplied; ++round) {
    GameInterface::_instance()->DealPressed();
    Frame(0.016f);
    ASSERT_TRUE(RunUntil<Hold>());
    // Every line pays three times this round.
    for (int h = 0; h < 3; ++h) QueueOf(h).SetMultipliers(std::vector<std::int32_t>(10, 3));
    Run(0.1f);
    GameInterface::_instance()->DrawPressed();
    Frame(0.016f);
    played();
    ASSERT_TRUE(RunUntil<Idle>());
    for (int h = 0; h < 3; ++h) multiplied = multiplied || !HandAt(h).GetWinInfos().empty();
    EXPECT_EQ(played(), multiplied) << round;
  }
  ASSERT_TRUE(multiplied);

  LineBetManager& bets = *LineBetManager::_instance();
  while (bets.LinesBet() != 3) bets.IncrementLines();
  Frame(0.016f);
  EXPECT_EQ(status.sprite->name, "bonus_inactive");
  played();
  GameInterface::_instance()->DealPressed();
  Frame(0.016f);
  EXPECT_FALSE(played());
}

// The big-win banner switches on at a roll-up from a total win of its limit, and its animation
// switches it off again at its end.
TEST_F(VLSpinScreenTest, TheBigWinSwitchesOnAtARollupFromItsLimit) {
  engine::SceneObject& banner = Named("VLSpinBigWin");
  VLSpinBigWin& bigWin = *banner.GetComponent<VLSpinBigWin>();
  const engine::Animator& animator = *banner.GetComponent<engine::Animator>();
  State* rollup = StateManager::_instance()->FindState<States::Rollup>();
  State* idle = StateManager::_instance()->FindState<Idle>();
  ASSERT_EQ(bigWin.Limit, 250);
  ASSERT_FALSE(animator.Enabled());

  HandAt(0).SetWin(bigWin.Limit - 1);
  bigWin.OnStateBegins(rollup);
  EXPECT_FALSE(animator.Enabled());
  HandAt(1).SetWin(1);
  bigWin.OnStateBegins(idle);
  EXPECT_FALSE(animator.Enabled());
  bigWin.OnStateBegins(rollup);
  EXPECT_TRUE(animator.Enabled());
  Run(0.1f);
  EXPECT_EQ(Shown(banner.GetComponent<engine::Image>()), "big_win");
  Run(3.0f);
  EXPECT_FALSE(animator.Enabled());
  EXPECT_EQ(Shown(banner.GetComponent<engine::Image>()), "");
}

}  // namespace
