/*
 * Tests the completed-four rule on the real Lumbreck100 scene at the maximum bet. The first test
 * calls the evaluator with its own small schedules, the second follows one evaluated hand through
 * its events, payment, card marks and win column, and the third plays a full draw and measures the
 * pauses. The fixture loads the scene anew for each test and clears the static state that the
 * screen leaves behind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/time.h"
#include "economy/credit_manager.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/games/multihand/lumbreck_evaluator.h"
#include "poker/games/multihand/lumbreck_round.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/game_audio.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hold.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "shell/dialog_system.h"

namespace {

using R = Card::Ranks;
using S = Card::Suits;

// Each suit takes a block of 13 consecutive codes, with the rank as the place inside the block.
int Code(R rank, S suit) { return rank + 13 * suit; }

// The completed-four screen as the player gets it: every hand at the maximum bet.
class LumbreckTest : public PanelTest {
protected:
  // The order matters: stale state is cleared before anything is built, the scenes are registered
  // before one is loaded by name, and the frames let the screen start before its dealer and hands
  // are fetched. The last assertion guards the precondition of all the tests, since the rule
  // applies only at the maximum bet.
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    engine::Random::InitState(7);
    engine::Screen::SetSize(720, 1280);
    GiveCoins(100000);
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load("Lumbreck100");
    for (int i = 0; i < 10; ++i) Frame();
    dealer = dynamic_cast<LB100Dealer*>(Dealer::_instance());
    ASSERT_NE(dealer, nullptr);
    main = dynamic_cast<LBHand*>(dealer->hands.front());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(BetManager::_instance()->IsBetMax());
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  // Called before and after each test, because the win display and the evaluation colours are
  // static and outlive the scene.
  static void Reset() {
    ResetBuiltScreen();
    CorlithWinDisplay::ResetForTests();
    EvaluationColours::ResetForTests();
  }
  // Puts five given cards at positions 0 to 4; codes must hold at least five entries.
  void Deal(Hands::Hand& hand, const std::vector<int>& codes) {
    for (int p = 0; p < 5; ++p) hand.DealSpecificCard(p, Card(codes[static_cast<std::size_t>(p)]), false);
  }
  // A schedule of its own, rows in pay order.
  Paytable& Schedule(const std::vector<EvalType>& rows) {
    Paytable& paytable = engine::CreateObject("Schedule").AddComponent<Paytable>();
    for (EvalType eval : rows) paytable.paytableItems.push_back({eval, 1, 5});
    return paytable;
  }

  LB100Dealer* dealer = nullptr;
  LBHand* main = nullptr;
};

TEST_F(LumbreckTest, AtTheMaximumThreeOfAKindWhoseOthersAddUpCompletesItsFour) {
  // The two schedules differ only in the Four234s row. Since rows are tried in order, that row
  // decides whether three threes complete FourKind_234LB or the general form.
  const Paytable& bonus = Schedule({EvalType::RoyalFlush, EvalType::Four234s, EvalType::FourKind, EvalType::ThreeKind});
  const Paytable& plain = Schedule({EvalType::RoyalFlush, EvalType::FourKind, EvalType::ThreeKind});
  struct Case {
    std::vector<int> cards;
    const Paytable* paytable;
    EvalType result;
  };
  // The sums behind the cases: 2 + 3 = 5, an Ace as 1 with 1 + 2 = 3, and 4 + 5 = 9. For the Jacks
  // 5 + 6 = 11, yet the hand stays three of a kind.
  const Case cases[] = {
      {{Code(R::Five, S::Spades), Code(R::Five, S::Hearts), Code(R::Five, S::Clubs), Code(R::Two, S::Hearts),
        Code(R::Three, S::Diamonds)},
       &plain, EvalType::FourKind_LB},
      // The row of the fours of twos to fours comes first, so its completed form wins.
      {{Code(R::Three, S::Spades), Code(R::Three, S::Hearts), Code(R::Three, S::Clubs), Code(R::Ace, S::Hearts),
        Code(R::Two, S::Diamonds)},
       &bonus, EvalType::FourKind_234LB},
      {{Code(R::Nine, S::Spades), Code(R::Nine, S::Hearts), Code(R::Nine, S::Clubs), Code(R::Four, S::Hearts),
        Code(R::Five, S::Diamonds)},
       &plain, EvalType::FourKind_LB},
      // A Jack is above Ten: no completed four.
      {{Code(R::Jack, S::Spades), Code(R::Jack, S::Hearts), Code(R::Jack, S::Clubs), Code(R::Five, S::Hearts),
        Code(R::Six, S::Diamonds)},
       &plain, EvalType::ThreeKind},
      // A real four keeps its own result.
      {{Code(R::Five, S::Spades), Code(R::Five, S::Hearts), Code(R::Five, S::Clubs), Code(R::Five, S::Diamonds),
        Code(R::Three, S::Diamonds)},
       &plain, EvalType::FourKind},
  };
  for (const Case& c : cases) EXPECT_EQ(LBEvaluator::Evaluate(c.cards, *c.paytable), c.result) << c.cards[0];
  // Below the maximum the rule does not exist.
  auto& bets = *HandsBetManager::_instance();
  // UpdateBets has to follow the new BetPerHand, so that IsBetMax no longer holds when the
  // evaluator asks.
  bets.BetPerHand = 4;
  bets.UpdateBets();
  // The same cards as in the first case, so the bet alone makes the difference.
  EXPECT_EQ(LBEvaluator::Evaluate(cases[0].cards, plain), EvalType::ThreeKind);
  EXPECT_EQ(LBEvaluator::GetNonLBEvalForLB(EvalType::FourKind_5ThruKLB), EvalType::Four5thruKs);
  EXPECT_EQ(LBEvaluator::GetNonLBEvalForLB(EvalType::Flush), EvalType::Flush);
}

TEST_F(LumbreckTest, ACompletedFourMarksItsTwoCardsPaysAsItsFourAndRaisesTheEvaluationEvents) {
  int started = 0;
  EvalType announced = EvalType::None;
  auto start = main->OnHandEvalStart.Subscribe([&started] { ++started; });
  auto complete = main->OnHandEvalComplete.Subscribe([&announced](Hands::Hand*, EvalType eval) { announced = eval; });
  // The 2 and the 3 lie at positions 1 and 4, away from each other, so the marks prove that
  // positions are reported and not just the last two cards.
  Deal(*main, {Code(R::Five, S::Spades), Code(R::Two, S::Hearts), Code(R::Five, S::Hearts), Code(R::Five, S::Clubs),
               Code(R::Three, S::Diamonds)});
  main->Evaluate();
  EXPECT_EQ(main->Eval, EvalType::FourKind_LB);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(announced, EvalType::FourKind_LB);
  // The expected pay is worked out for FourKind, not for the completed form that Eval holds.
  EXPECT_EQ(main->Win(), PaytableController::Active()->CalculateWin(EvalType::FourKind, true));
  EXPECT_GT(main->Win(), 0);
  auto* view = dynamic_cast<LB100HandInterface*>(main->Interface);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->lbCardIcons.size(), 5u);
  std::string marked;
  // Draws the five markers as text, so a failure shows at once which positions are lit; the
  // expected string has marks at 1 and 4.
  for (const engine::SceneObject* icon : view->lbCardIcons) marked += icon->ActiveSelf() ? "x" : ".";
  EXPECT_EQ(marked, ".x..x");
  // The win columns read the completed four, priced as its four.
  const auto& indicators = CorlithWinDisplay::WinIndicators();
  ASSERT_EQ(indicators.size(), 1u);
  EXPECT_EQ(indicators[0].Eval(), EvalType::FourKind_LB);
  EXPECT_EQ(indicators[0].ObjectInScene()->Child(1).GetComponent<engine::Text>()->text, "Lumbreck");
  EXPECT_EQ(indicators[0].ObjectInScene()->Child(2).GetComponent<engine::Text>()->text, std::to_string(main->Win()));
  view->HideEvaluation();
  for (const engine::SceneObject* icon : view->lbCardIcons) EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(LumbreckTest, InTurboEveryNewCompletedFourStillPausesTheDrawForItsClip) {
  // The speed is stored before the round begins, so the deal and the draw both run in turbo.
  engine::StoredSettings::SetInt(GameInterface::SpeedKey, 3);
  StateManager::_instance()->BeginNextState();
  while (!dynamic_cast<Hold*>(StateManager::_instance()->ActiveState())) Frame();
  // A main hand dealt as a completed four would switch all the pauses off and make the timing
  // below meaningless. The fixed seed keeps the deal the same.
  ASSERT_FALSE(dealer->isDealHandLB);
  // Hold nothing; every other hand is dealt a completed four's three and a deck whose top cards
  // complete it.
  const std::vector<int> completing = {Code(R::Two, S::Spades), Code(R::Three, S::Spades), Code(R::Five, S::Spades),
                                       Code(R::Five, S::Hearts), Code(R::Five, S::Clubs)};
  for (int i : {10, 20}) {
    Hands::Hand& hand = *dealer->hands[static_cast<std::size_t>(i)];
    // All cards go back first, so that each of the five wanted ones can be found in this hand's
    // own pack.
    hand.ReturnAllCardsToPack();
    std::vector<CardPtr> top;
    // The found cards are held apart while the remainder is dealt out of the pack. The empty pack
    // is then filled with the five first and the remainder after, which puts the five on top.
    for (int code : completing) top.push_back(hand.Pack->FindMatchingCard(Card(code)));
    std::vector<CardPtr> rest;
    while (!hand.Pack->Cards().empty()) rest.push_back(hand.Pack->Deal());
    for (CardPtr& card : top) hand.Pack->Add(std::move(card));
    for (CardPtr& card : rest) hand.Pack->Add(std::move(card));
  }
  // -1 stands for a hand not drawn yet; the loop below waits for the last hand's time or gives up
  // at 120 seconds.
  std::vector<double> drawnAt(100, -1);
  auto drawn = CorlithDealer::OnDrawnHand.Subscribe(
      [&drawnAt](int index) { drawnAt[static_cast<std::size_t>(index)] = engine::Time::Now(); });
  StateManager::_instance()->BeginNextState();
  while (drawnAt[99] < 0 && engine::Time::Now() < 120.0) Frame();
  ASSERT_EQ(dealer->hands[10]->Eval, EvalType::FourKind_LB);
  const float clip = AudioController::Get<GameAudio>()->lumbreck->length;
  // Without a completed four the mini hands follow each other in the same frame.
  EXPECT_DOUBLE_EQ(drawnAt[11], drawnAt[12]);
  // The dealer announces a drawn hand before it waits for the clip, so the pause after hand 10
  // shows up as a late hand 11. The 0.05 seconds allow for the frame steps.
  EXPECT_GE(drawnAt[11] - drawnAt[10], clip - 0.05);
  EXPECT_GE(drawnAt[21] - drawnAt[20], clip - 0.05);
}

}  // namespace
