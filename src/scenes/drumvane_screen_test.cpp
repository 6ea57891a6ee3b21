/*
 * Plays deals, draws and jams on the built Drumvane screen and checks the reels, the result
 * counters and the win presentation against the hands' own cards and wins. The fixture opens the
 * screen and raises the bets, then each test presses buttons through GameInterface and steps
 * frames until StateManager reaches the state it needs. Bets, dealer, animator and pager are
 * reached through static accessors and outlive a single test body, so the screen is reset on both
 * sides of each test.
 */
#include "scenes/drumvane_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "economy/credit_manager.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/drumvane_hand_interface.h"
#include "poker/games/reels/drumvane_pay_cat_pager.h"
#include "poker/games/reels/drumvane_win_animator.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel.h"
#include "poker/games/reels/spin_reel_card_back.h"
#include "poker/games/reels/spin_reel_multi_segment.h"
#include "poker/round/game_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "scenes/built_screen_test_fixture.h"

namespace {

// The built Drumvane screen at ten lines, 5 a line, three hands.
class DrumvaneScreenTest : public BuiltScreenTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    OpenScreen("Drumvane", 2);
    // Fatal, because Pager() and the tests dereference the animator without a check of their own.
    ASSERT_NE(DrumvaneWinAnimator::Instance(), nullptr);
    // The loops only raise, so a bet already at or above its target is left as it is. The count of
    // 30 in the top award test, ten lines on three hands, rests on these values.
    LineBetManager& bets = *LineBetManager::_instance();
    while (bets.LinesBet() < 10) bets.IncrementLines();
    while (bets.HandsBet() < 3) bets.IncrementHandsBet();
    while (!bets.IsBettingMaxPerLine()) bets.IncrementBetPerLine();
    Run(0.2f);
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
  }
  static DrumvanePayCatPager& Pager() { return *DrumvaneWinAnimator::Pager(); }
  // Index 0 is the main hand, 1 and 2 are the copies. The cast is not checked, so every hand on
  // the screen has to be a SpinHand and i has to lie inside the dealer's list.
  static SpinHand& HandAt(int i) { return *dynamic_cast<SpinHand*>(SpinDealer::_instance()->hands[static_cast<std::size_t>(i)]); }
  // True for a state of type T or one derived from it, and false when no state is active, since
  // the cast of null is null.
  template <typename T>
  static bool In() {
    return dynamic_cast<T*>(StateManager::_instance()->ActiveState()) != nullptr;
  }
  // Checks before it steps, so a state that is already active costs no frame. It gives up after
  // 2000 frames of 0.05 s, 100 s of game time, so a stuck round fails the test instead of hanging
  // it.
  template <typename T>
  static bool RunUntil() {
    for (int frame = 0; frame < 2000; ++frame) {
      if (In<T>()) return true;
      Frame(0.05f);
    }
    return false;
  }
  // The winning lines as the hands themselves report them, the reference that Counted() is
  // compared with.
  static int WinningLines() {
    int lines = 0;
    for (int h = 0; h < 3; ++h) lines += static_cast<int>(HandAt(h).GetWinInfos().size());
    return lines;
  }
  // Adds up the hits on the pager's counters. The results go through a set first, because two
  // paytable items with the same eval would otherwise add their counter twice. A result without a
  // counter adds nothing.
  static int Counted() {
    std::set<EvalType> results;
    for (const auto& item : PaytableController::Active()->paytableItems) results.insert(item.eval);
    int hits = 0;
    for (EvalType eval : results)
      if (const DrumvanePayCatCounter* counter = Pager().CounterFor(eval)) hits += counter->NumHits();
    return hits;
  }
};

// Each row of a Drumvane reel turns on its own strip: the deal lands the main hand's middle row
// with rows 0 and 2 covered, and every drawn row lands on its grid card. A bet change covers
// every row again.
TEST_F(DrumvaneScreenTest, EachRowTurnsOnItsOwnStripAndLandsOnItsGridCard) {
  // Only a back that is fully Closed counts as covering its row.
  auto backShown = [](const SpinReel& reel, int row) {
    const SpinReelCardBack* back = reel.CardBacks[static_cast<std::size_t>(row)];
    return back->CurrentState() == SpinReelCardBack::State::Closed;
  };
  for (int h = 0; h < 3; ++h) {
    ASSERT_NE(dynamic_cast<DrumvaneHandInterface*>(HandAt(h).View()), nullptr);
    for (const SpinReel* reel : HandAt(h).View()->Reels) ASSERT_NE(dynamic_cast<const SpinReelMultiSegment*>(reel), nullptr);
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    GameInterface::_instance()->DealPressed();
    Frame(0.016f);
    ASSERT_TRUE(RunUntil<Hold>());
    for (int c = 0; c < 5; ++c) {
      const SpinReel& reel = *HandAt(0).View()->Reels[static_cast<std::size_t>(c)];
      EXPECT_EQ(reel.ShownCard(1), HandAt(0).Cards[static_cast<std::size_t>(c)]);
      EXPECT_TRUE(backShown(reel, 0) && backShown(reel, 2) && !backShown(reel, 1)) << c;
    }
    // The second round alone holds a card, so landing is checked for a held column as well as for
    // drawn ones.
    if (round == 1) HandAt(0).Interface->OnHoldStateChanged(3, true);
    GameInterface::_instance()->DrawPressed();
    ASSERT_TRUE(RunUntil<Idle>());
    for (int h = 0; h < 3; ++h)
      for (int c = 0; c < 5; ++c)
        for (int row = 0; row < 3; ++row) {
          const SpinReel& reel = *HandAt(h).View()->Reels[static_cast<std::size_t>(c)];
          // The grid is indexed by row and then column, while a reel is picked by column and asked
          // for a row.
          EXPECT_EQ(reel.ShownCard(row), HandAt(h).SpinCards()[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)])
              << "hand " << h << " column " << c << " row " << row;
          EXPECT_FALSE(backShown(reel, row));
        }
  }
  LineBetManager::_instance()->IncrementLines();
  for (int h = 0; h < 3; ++h)
    for (const SpinReel* reel : HandAt(h).View()->Reels)
      for (int row = 0; row < 3; ++row) EXPECT_TRUE(backShown(*reel, row)) << "hand " << h;
}

// One counter per result however many lines hit it; with every counter of the pages in use the
// next result opens a new page, which is the one shown.
TEST_F(DrumvaneScreenTest, OneCounterPerResultAndANewPageWhenTheCountersAreFull) {
  DrumvanePayCatPager& pager = Pager();
  for (int i = 0; i < 3; ++i) pager.ShowWin(EvalType::TwoPair);
  ASSERT_NE(pager.CounterFor(EvalType::TwoPair), nullptr);
  EXPECT_EQ(pager.CounterFor(EvalType::TwoPair)->NumHits(), 3);
  // A page holds five counters.
  const EvalType others[] = {EvalType::JacksBetter, EvalType::ThreeKind, EvalType::Straight, EvalType::Flush};
  for (EvalType eval : others) pager.ShowWin(eval);
  EXPECT_EQ(pager.PageCount(), 1u);
  EXPECT_EQ(pager.ShowingPage(), 0);
  // TwoPair and the four others fill the five places, so this sixth result needs a second page.
  // ShowingPage counts from 0, so that page is 1.
  pager.ShowWin(EvalType::FourKind);
  EXPECT_EQ(pager.PageCount(), 2u);
  EXPECT_EQ(pager.ShowingPage(), 1);
  EXPECT_EQ(pager.CounterFor(EvalType::FourKind)->NumHits(), 1);
  // A bet change drops the counters and leaves no page showing, which reads as -1.
  LineBetManager::_instance()->IncrementLines();
  EXPECT_EQ(pager.CounterFor(EvalType::TwoPair), nullptr);
  EXPECT_EQ(pager.ShowingPage(), -1);
}

// After the draw the lines are shown ShowTime apart, each counted once; a jam shows and counts
// every line left at once and the round goes on.
TEST_F(DrumvaneScreenTest, TheDrawsLinesAreCountedOneAtATimeAndAJamCountsTheRest) {
  // The cards are random, so rounds are played until a draw gives at least three winning lines.
  // The loop then breaks off in the middle of the presentation; a poorer round is run to Idle so
  // that the next deal can start.
  for (int round = 0; round < 20; ++round) {
    GameInterface::_instance()->DealPressed();
    Frame(0.016f);
    ASSERT_TRUE(RunUntil<Hold>());
    Run(0.1f);
    GameInterface::_instance()->DrawPressed();
    Frame(0.016f);
    // Steps of 0.01 s stop right at the start of the presentation, while just the first line is
    // counted.
    for (int frame = 0; frame < 400 && !DrumvaneWinAnimator::Instance()->IsAnimating(); ++frame) Frame(0.01f);
    if (WinningLines() >= 3) break;
    ASSERT_TRUE(RunUntil<Idle>());
  }
  // Three is the least that works: one line counted at once, one after the wait and one left for
  // the jam.
  ASSERT_GE(WinningLines(), 3);
  EXPECT_EQ(Counted(), 1);
  Run(1.0f, 0.05f);
  EXPECT_EQ(Counted(), 2);
  GameInterface::_instance()->JamPressed();
  EXPECT_EQ(Counted(), WinningLines());
  EXPECT_FALSE(DrumvaneWinAnimator::Instance()->IsAnimating());
  EXPECT_TRUE(RunUntil<Idle>());
  // Finishing the round must not count the jammed lines a second time.
  EXPECT_EQ(Counted(), WinningLines());
}

// A dealt top award: the copies take the cards without spinning, every line of every bet hand
// is presented, then the round is paid without a count-up.
TEST_F(DrumvaneScreenTest, ADealtTopAwardPresentsEveryLineWithoutSpinningTheCopies) {
  GameInterface::_instance()->DealPressed();
  Frame(0.016f);
  SpinHand& main = HandAt(0);
  std::vector<CardPtr> cards;
  while (!main.Pack->Cards().empty()) cards.push_back(main.Pack->Deal());
  // The five royal ranks on the scale of Eval.
  const std::vector<int> royal{8, 9, 10, 11, 12};
  // Brings the royal ranks to the front. The stable form keeps the pack's order inside both
  // groups, which matters because a royal flush needs one suit as well as these ranks.
  std::stable_partition(cards.begin(), cards.end(), [&](const CardPtr& card) {
    return std::find(royal.begin(), royal.end(), card->Eval) != royal.end();
  });
  // The pack is swapped one frame after the press, before the main hand has taken its cards from
  // it.
  main.Pack = std::make_unique<Pack>(cards);
  for (int frame = 0; frame < 400 && !DrumvaneWinAnimator::Instance()->IsAnimating(); ++frame) Frame(0.016f);
  ASSERT_TRUE(DrumvaneWinAnimator::Instance()->IsAnimating());
  for (int h = 1; h < 3; ++h) EXPECT_FALSE(HandAt(h).View()->IsSpinning()) << h;
  EXPECT_FALSE(In<States::Rollup>());
  // Read before the jam, so that the payment can be measured as a difference.
  const std::int64_t coins = CreditManager::Credits();
  GameInterface::_instance()->JamPressed();
  // Ten lines on each of three hands make 30 hits, and the next check finds all of them on the one
  // royal flush counter.
  EXPECT_EQ(Counted(), 30);
  EXPECT_EQ(Pager().CounterFor(EvalType::RoyalFlush)->NumHits(), 30);
  Frame(0.016f);
  EXPECT_TRUE(In<States::Rollup>());
  Run(0.5f);
  EXPECT_GE(CreditManager::Credits(), coins + 30 * PaytableController::Active()->CalculateWin(EvalType::RoyalFlush, true));
}

}  // namespace
