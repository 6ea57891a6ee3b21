#include "scenes/spin_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "economy/credit_manager.h"
#include "economy/xp_manager.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/poker_evaluator.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/reel_tablet_layout_manager.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel.h"
#include "poker/games/reels/spin_reel_card_back.h"
#include "poker/round/game_interface.h"
#include "poker/round/draw.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "scenes/built_screen_test_fixture.h"

namespace {

// The Spin screen at three hands and ten lines, its deals repeating from run to run.
class SpinScreenTest : public BuiltScreenTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    OpenScreen("Spin", 11);
    ASSERT_NE(SpinDealer::_instance(), nullptr);
    LineBetManager& bets = *LineBetManager::_instance();
    while (bets.LinesBet() < 10) bets.IncrementLines();
    while (bets.HandsBet() < 3) bets.IncrementHandsBet();
    Run(0.2f);
    begun_ = StateManager::stateBegins.Subscribe([this](State* state) { begun_states_.push_back(state); });
  }
  void TearDown() override {
    begun_.Reset();
    PanelTest::TearDown();
    ResetBuiltScreen();
  }

  static SpinDealer& TheDealer() { return *SpinDealer::_instance(); }
  static SpinHand& HandAt(int i) { return *dynamic_cast<SpinHand*>(TheDealer().hands[static_cast<std::size_t>(i)]); }
  static SpinHandInterface& ViewOf(int i) { return *HandAt(i).View(); }
  template <typename T>
  static bool In() {
    return dynamic_cast<T*>(StateManager::_instance()->ActiveState()) != nullptr;
  }
  // Steps 0.05 s frames until the round reaches the state; false after a minute of them.
  template <typename T>
  static bool RunUntil() {
    for (int frame = 0; frame < 1200; ++frame) {
      if (In<T>()) return true;
      Frame(0.05f);
    }
    return In<T>();
  }
  static void Deal() { GameInterface::_instance()->DealPressed(); }
  static void HoldAndDraw(const std::vector<int>& held) {
    for (int p : held) HandAt(0).Interface->OnHoldStateChanged(p, true);
    GameInterface::_instance()->DrawPressed();
  }
  template <typename T>
  int CountBegun() const {
    return static_cast<int>(std::count_if(begun_states_.begin(), begun_states_.end(),
                                          [](State* s) { return dynamic_cast<T*>(s) != nullptr; }));
  }
  static bool BackShown(int hand, int column, int row) {
    const SpinReelCardBack* back = ViewOf(hand).Reels[static_cast<std::size_t>(column)]->CardBacks[static_cast<std::size_t>(row)];
    return back->cardBack && back->cardBack->Enabled();
  }

  std::vector<State*> begun_states_;
  engine::Subscription begun_;
};

// Each hand's pack, its five cards and its grid's outer rows hold the 52 cards once each; every
// reel cell shows the grid's card object, and a held column one object on all three rows.
TEST_F(SpinScreenTest, EveryCellShowsItsGridCardAndNoCardIsEverInTwoPlaces) {
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Deal();
    ASSERT_TRUE(RunUntil<Hold>() || RunUntil<Idle>());
    const bool dealtTopAward = In<Idle>();
    const std::vector<int> held = round % 3 == 0 ? std::vector<int>{} : std::vector<int>{round % 5, (round + 2) % 5};
    if (!dealtTopAward) {
      HoldAndDraw(held);
      ASSERT_TRUE(RunUntil<Idle>());
    }
    for (int h = 0; h < 3; ++h) {
      SpinHand& hand = HandAt(h);
      std::set<const Card*> objects;
      std::set<int> codes;
      auto count = [&](const CardPtr& card) {
        objects.insert(card.get());
        codes.insert(card->Eval);
      };
      for (const CardPtr& card : hand.Pack->Cards()) count(card);
      const SpinGrid& grid = hand.SpinCards();
      for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t c = 0; c < 5; ++c) {
          const CardPtr& cell = grid[row][c];
          ASSERT_NE(cell, nullptr) << "row " << row << " column " << c;
          if (row == 1 || hand.Cards[c]->Held) {
            EXPECT_EQ(cell, hand.Cards[c]) << "the middle row is the hand, a held column one card";
          }
          count(cell);
          EXPECT_EQ(ViewOf(h).Reels[c]->ShownCard(static_cast<int>(row)), cell) << "hand " << h;
          EXPECT_FALSE(BackShown(h, static_cast<int>(c), static_cast<int>(row)));
        }
      EXPECT_EQ(objects.size(), 52u) << "hand " << h;
      EXPECT_EQ(codes.size(), 52u) << "hand " << h;
    }
    // The next round deals from packs that took every card back.
    GameInterface::_instance()->JamPressed();
  }
}

// The draw's win (with the coins of a level the round reaches) is credited in the frame the reels
// start; after it every hand ends the round on its best-paying line, which may lie off the losing
// middle row.
TEST_F(SpinScreenTest, TheDrawIsPaidBeforeAReelTurnsAndEachHandEndsOnItsBestLine) {
  const Paytable& paytable = *PaytableController::Active();
  bool wonOffTheMiddleRow = false;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    Deal();
    ASSERT_TRUE(RunUntil<Hold>() || RunUntil<Idle>());
    if (In<Idle>()) continue;
    const std::int64_t before = CreditManager::Credits();
    const int levelBefore = XPManager::UserLevel();
    HoldAndDraw({});
    Frame(0.016f);
    ASSERT_TRUE(ViewOf(0).IsSpinning());
    const std::int64_t asTheReelsStart = CreditManager::Credits();
    ASSERT_TRUE(RunUntil<Idle>());
    std::int64_t win = 0;
    for (int h = 0; h < 3; ++h) win += HandAt(h).Win();
    const XPLevelData* level = XPManager::GetCurrentLevelData();
    const std::int64_t levelCoins = XPManager::UserLevel() > levelBefore && level ? level->coinPayout : 0;
    EXPECT_EQ(asTheReelsStart, before + win + levelCoins);
    for (int h = 0; h < 3; ++h) {
      const SpinHand& hand = HandAt(h);
      const std::vector<CardPtr> cards = hand.FinalCards();
      ASSERT_EQ(cards.size(), 5u);
      std::vector<int> codes;
      for (const CardPtr& card : cards) codes.push_back(card->Eval);
      if (hand.Win() == 0) {
        EXPECT_EQ(hand.FinalEval(), EvalType::None);
        EXPECT_EQ(cards, hand.Cards);
        continue;
      }
      EXPECT_EQ(hand.FinalEval(), PokerEvaluator::Evaluate(codes, paytable));
      int best = 0;
      for (const PaylineWinInfo& line : hand.GetWinInfos()) best = std::max(best, line.wins);
      EXPECT_EQ(paytable.CalculateWin(hand.FinalEval(), LineBetManager::_instance()->BaseBetPerLine()), best);
      wonOffTheMiddleRow |= hand.GetEval() == EvalType::None;
    }
    GameInterface::_instance()->JamPressed();
  }
  EXPECT_TRUE(wonOffTheMiddleRow) << "no round won off a losing middle row: nothing tested";
}

// A back turns away sideways as its card is held and turns back as the card is released.
TEST_F(SpinScreenTest, ACardBackTurnsAwayAndBackRatherThanVanishing) {
  Deal();
  ASSERT_TRUE(RunUntil<Hold>());
  const engine::RectTransform& rect = engine::UiRect(ViewOf(0).Reels[0]->CardBacks[0]->Object());
  auto width = [&] { return rect.LocalScale().x; };
  ASSERT_TRUE(BackShown(0, 0, 0));
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held);
    HandAt(0).Interface->OnHoldStateChanged(0, held);
    for (int frame = 0; frame < 4; ++frame) Frame(0.016f);
    EXPECT_TRUE(BackShown(0, 0, 0)) << "still turning";
    EXPECT_GT(width(), 0.0f);
    EXPECT_LT(width(), 1.0f);
    Run(0.3f);
    EXPECT_EQ(BackShown(0, 0, 0), !held);
    EXPECT_FLOAT_EQ(width(), 1.0f);
  }
}

TEST_F(SpinScreenTest, TheDealShowsOnlyTheMainHandsMiddleRow) {
  Deal();
  ASSERT_TRUE(RunUntil<Hold>());
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(ViewOf(0).Reels[static_cast<std::size_t>(c)]->ShownCard(1), HandAt(0).Cards[static_cast<std::size_t>(c)]);
    EXPECT_FALSE(BackShown(0, c, 1));
    EXPECT_TRUE(BackShown(0, c, 0));
    EXPECT_TRUE(BackShown(0, c, 2));
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(BackShown(1, c, row)) << "the other hands keep their backs";
  }
}

// A dealt royal flush: no hold, no draw and no count-up; every hand shows the dealt cards on all
// rows, and stays so once its stopped reels would have landed; all ten lines pay the top award.
TEST_F(SpinScreenTest, ADealtTopAwardHoldsEveryColumnOnEveryHandAndPaysEveryLineAtOnce) {
  const std::int64_t coins = CreditManager::Credits();
  Deal();
  Frame(0.016f);
  // The deal waits a tenth of a second before its first card: the main hand's pack now starts
  // with the royal flush of spades.
  SpinHand& main = HandAt(0);
  std::vector<CardPtr> cards;
  while (!main.Pack->Cards().empty()) cards.push_back(main.Pack->Deal());
  const std::vector<int> royal{8, 9, 10, 11, 12};
  std::stable_partition(cards.begin(), cards.end(), [&](const CardPtr& card) {
    return std::find(royal.begin(), royal.end(), card->Eval) != royal.end();
  });
  main.Pack = std::make_unique<Pack>(cards);
  ASSERT_TRUE(RunUntil<Idle>());
  Run(3.0f, 0.05f);

  EXPECT_EQ(CountBegun<Hold>(), 0);
  EXPECT_EQ(CountBegun<States::Draw>(), 0);
  const int royalPay = PaytableController::Active()->CalculateWin(EvalType::RoyalFlush, 1);
  for (int h = 0; h < 3; ++h) {
    SCOPED_TRACE(h);
    const SpinHand& hand = HandAt(h);
    EXPECT_EQ(hand.Win(), 10 * royalPay);
    EXPECT_EQ(hand.GetWinInfos().size(), 10u);
    for (std::size_t c = 0; c < 5; ++c)
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(hand.SpinCards()[static_cast<std::size_t>(row)][c], hand.Cards[c]);
        EXPECT_EQ(ViewOf(h).Reels[c]->ShownCard(row)->Eval, hand.Cards[c]->Eval) << "no filler on row " << row;
        EXPECT_FALSE(BackShown(h, static_cast<int>(c), row));
      }
    EXPECT_FALSE(ViewOf(h).IsSpinning());
  }
  EXPECT_EQ(TheDealer().TotalWin(), 30 * royalPay);
  // Paid without a count-up; the first level's reward may come on top.
  EXPECT_GE(CreditManager::Credits(), coins - 30 + 30 * royalPay);
}

// The lines played bound the evaluation; a line's multiplier counts only at the maximum bet per
// line, though its record keeps it below.
TEST_F(SpinScreenTest, OnlyTheLinesPlayedPayAndMultipliersCountAtTheMaximumBetPerLine) {
  LineBetManager& bets = *LineBetManager::_instance();
  while (bets.LinesBet() != 2) bets.IncrementLines();
  // Every row two pair: every line pays it.
  SpinGrid grid{};
  const std::vector<int> codes{0, 13, 1, 14, 30};
  for (auto& row : grid)
    for (std::size_t c = 0; c < 5; ++c) row[c] = std::make_shared<Card>(codes[c]);
  PaylineEvaluator& evaluator = *HandAt(0).Evaluator();
  const Paytable& paytable = *PaytableController::Active();

  evaluator.EvaluatePaylines(grid, {3, 3, 3});
  ASSERT_EQ(evaluator.WinInfos().size(), 2u);
  EXPECT_EQ(evaluator.paylineWinnings.size(), 10u);
  EXPECT_EQ(evaluator.WinInfos()[1].paylineIndex, 1);
  EXPECT_EQ(evaluator.WinInfos()[0].Multiplier, 3);
  EXPECT_EQ(evaluator.WinInfos()[0].wins, paytable.CalculateWin(EvalType::TwoPair, bets.BaseBetPerLine()));
  EXPECT_EQ(evaluator.WinInfos()[0].relevantSymbolsForWin, (std::array<bool, 5>{true, true, true, true, false}));

  while (!bets.IsBettingMaxPerLine()) bets.IncrementBetPerLine();
  while (bets.LinesBet() != 2) bets.IncrementLines();
  evaluator.EvaluatePaylines(grid, {3});
  ASSERT_EQ(evaluator.WinInfos().size(), 2u);
  EXPECT_EQ(evaluator.WinInfos()[0].wins, 3 * paytable.CalculateWin(EvalType::TwoPair, true));
  EXPECT_EQ(evaluator.WinInfos()[1].wins, paytable.CalculateWin(EvalType::TwoPair, true)) << "no multiplier given";
  EXPECT_EQ(evaluator.TotalWinnings(), 4 * paytable.CalculateWin(EvalType::TwoPair, true));
}

TEST_F(SpinScreenTest, AnIdleCycleOnNoWinsEndsWithoutShowingALine) {
  PaylineRenderer& renderer = *ViewOf(0).Renderer();
  renderer.CycleWinningPaylines({});
  Frame();
  EXPECT_FALSE(renderer.IsCycling());
  for (const PaylineConfig& line : renderer.paylines) EXPECT_FALSE(line.paylineParent->Object().ActiveSelf());
}

// The main hand's renderer names the paying line it shows in the win row's hint slot, in the line's
// colour.
TEST_F(SpinScreenTest, AWinningCycleNamesTheLineItShowsOnTheWinRow) {
  LineBetManager& bets = *LineBetManager::_instance();
  while (bets.LinesBet() != 2) bets.IncrementLines();
  SpinGrid grid{};
  const std::vector<int> codes{0, 13, 1, 14, 30};
  for (auto& row : grid)
    for (std::size_t c = 0; c < 5; ++c) row[c] = std::make_shared<Card>(codes[c]);
  PaylineEvaluator& evaluator = *HandAt(0).Evaluator();
  evaluator.EvaluatePaylines(grid, {});
  ASSERT_FALSE(evaluator.WinInfos().empty());
  const PaylineWinInfo first = evaluator.WinInfos().front();

  PaylineRenderer& renderer = *ViewOf(0).Renderer();
  ASSERT_NE(renderer.spinUIEvalText, nullptr);
  renderer.CycleWinningPaylines(evaluator.WinInfos());
  Frame();
  const engine::Text& line = *renderer.spinUIEvalText;
  EXPECT_TRUE(line.Object().ActiveInHierarchy());
  EXPECT_EQ(line.text, "2 Pair PAYS " + std::to_string(first.wins));
  EXPECT_EQ(line.color, renderer.paylines[static_cast<std::size_t>(first.paylineIndex)].lineColor);
  ASSERT_NE(line.Object().Parent(), nullptr);
  EXPECT_EQ(line.Object().Parent()->Name(), "DrawHintSlot");
}

// The contrast of two colours, from 1 (alike) to 21 (black on white), by their relative luminance.
float Contrast(const engine::Color& a, const engine::Color& b) {
  const auto luminance = [](const engine::Color& c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a);
  const float lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool Overlap(const engine::Rectangle& a, const engine::Rectangle& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// Whichever line wins, its evaluation box covers none of the line's five cards, and its texts
// read on the line's colour.
TEST_F(SpinScreenTest, TheEvaluationBoxLeavesEveryCardOfItsLineInSightAndReadsOnItsColour) {
  PaylineRenderer& renderer = *ViewOf(0).Renderer();
  ASSERT_NE(renderer.evalObj, nullptr);
  for (int index = 0; index < static_cast<int>(renderer.paylines.size()); ++index) {
    PaylineWinInfo win;
    win.paylineIndex = index;
    win.wins = 40;
    win.eval = EvalType::FourKind;
    win.relevantSymbolsForWin = {true, true, true, true, true};
    renderer.CycleWinningPaylines({win});
    Frame();
    ASSERT_TRUE(renderer.evalObj->ActiveInHierarchy()) << "line " << index;
    const engine::Rectangle box = renderer.evalObj->Rect()->WorldRect();
    const PaylineConfig& line = renderer.paylines[static_cast<std::size_t>(index)];
    for (int column = 0; column < 5; ++column) {
      const engine::RectTransform* card = ViewOf(0).GetCardTransform(line.evalIndices[static_cast<std::size_t>(column)], column);
      ASSERT_NE(card, nullptr);
      EXPECT_FALSE(Overlap(box, card->WorldRect())) << "line " << index << " column " << column;
    }
    for (const engine::Text* text : {renderer.evalText, renderer.winningsText})
      EXPECT_GE(Contrast(text->color, renderer.evalBox->color), 4.5f) << "line " << index << ": " << text->text;
    renderer.ForceStopCyclePaylines();
  }
}

// The dealt hand is priced as the middle line: at the maximum bet per line its label shows the
// maximum-bet pay, a bonus bet on top priced nowhere.
TEST_F(SpinScreenTest, TheDealtLabelPricesTheMiddleRowAsALineWithoutTheBonusBet) {
  LineBetManager& bets = *LineBetManager::_instance();
  bets.maximumBonusBetPerHand = 5;
  bets.IncrementBonusBet(0, 1);
  ASSERT_TRUE(bets.IsBettingMaxPerLine());
  ASSERT_GT(bets.BetPerLine(), bets.BaseBetPerLine());
  const Paytable& paytable = *PaytableController::Active();
  for (int round = 0; round < 60; ++round) {
    Deal();
    ASSERT_TRUE(RunUntil<Hold>() || RunUntil<Idle>());
    if (In<Hold>() && HandAt(0).Eval != EvalType::None) {
      EXPECT_EQ(HandAt(0).Win(), paytable.CalculateWin(HandAt(0).Eval, true));
      return;
    }
    if (In<Hold>()) HoldAndDraw({});
    ASSERT_TRUE(RunUntil<Idle>());
    GameInterface::_instance()->JamPressed();
  }
  FAIL() << "no dealt win in 60 rounds";
}

// The reels start together: every reel of the main hand in the deal's first card frame, and on
// the draw every reel that is not held, on every hand, in the draw's first frame.
TEST_F(SpinScreenTest, EveryReelOfARoundStartsInTheSameFrame) {
  Deal();
  bool started = false;
  for (int frame = 0; frame < 40 && !started; ++frame) {
    Frame(0.016f);
    started = ViewOf(0).IsSpinning();
  }
  ASSERT_TRUE(started);
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(ViewOf(0).IsReelSpinning(c)) << c;
  ASSERT_TRUE(RunUntil<Hold>());
  HoldAndDraw({1});
  for (int frame = 0; frame < 40 && !ViewOf(0).IsSpinning(); ++frame) Frame(0.016f);
  for (int h = 0; h < 3; ++h)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(ViewOf(h).IsReelSpinning(c), c != 1) << "hand " << h << " reel " << c;
}

// Each reel screen on a tablet's 1536 x 2048, after its one-time re-layout.
class ReelTabletTest : public BuiltScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    engine::Random::InitState(5);
    RegisterScreens();
    engine::Screen::SetSize(1536, 2048);
    CreditManager::SetCoins(1000000);
    engine::SceneManager::Instance().Load(GetParam());
    Run(1.0f);
    auto* layout = Object("PokerCanvas").GetComponent<ReelTabletLayoutManager>();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->adjustmentComplete);
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
  }
  static engine::SceneObject& Object(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::SceneObject* root = engine::SceneManager::Instance().ActiveScene().Find(path.substr(0, slash));
    EXPECT_NE(root, nullptr) << path;
    engine::SceneObject* found = slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  static engine::Rectangle Place(const std::string& path) { return Object(path).Rect()->WorldRect(); }
  static float Share(const std::string& path) { return Place(path).width / Place("PokerCanvas").width; }
};

// The phone's layout only centred would leave the reels 0.39 of the width and the pay grid 0.71;
// nothing may leave the screen's sides for it.
TEST_P(ReelTabletTest, TheReelsAndPayGridTakeTheTabletsWidthAndStayOnScreen) {
  EXPECT_GT(Share("PokerCanvas/Content/HandArea/ReelHand/ReelsBg"), 0.47f);
  EXPECT_GT(Share("PokerCanvas/Content/PayGridArea"), 0.9f);
  EXPECT_GT(Share("PokerCanvas/Content/Meters"), 0.8f);
  const engine::Rectangle screen = Place("PokerCanvas");
  for (const char* row : {"PokerCanvas/Content/HandArea", "PokerCanvas/Content/Meters", "PokerCanvas/Content/Buttons"}) {
    const engine::Rectangle place = Place(row);
    EXPECT_GE(place.x, screen.x - 0.5f) << row;
    EXPECT_LE(place.x + place.width, screen.x + screen.width + 0.5f) << row;
  }
}

// With small hands, the win row's parts stand between them, level with them, and the row is
// gone; the one-hand screen keeps its win row.
TEST_P(ReelTabletTest, TheWinMeterStandsBetweenTheSmallHandsWhereThereAreAny) {
  engine::SceneObject& content = Object("PokerCanvas/Content");
  if (!content.FindChild("OtherHands")) {
    EXPECT_TRUE(Object("PokerCanvas/Content/WinRow").ActiveInHierarchy());
    return;
  }
  EXPECT_FALSE(Object("PokerCanvas/Content/WinRow").ActiveSelf());
  const engine::Rectangle win = Place("PokerCanvas/Content/OtherHands/TabletWinColumn/Win");
  const engine::Rectangle left = Place("PokerCanvas/Content/OtherHands/Hand1");
  const engine::Rectangle right = Place("PokerCanvas/Content/OtherHands/Hand2");
  EXPECT_GT(win.x, left.x + left.width);
  EXPECT_LT(win.x + win.width, right.x);
  EXPECT_GE(win.y, left.y);
  EXPECT_LE(win.YMax(), left.YMax());
}

INSTANTIATE_TEST_SUITE_P(Screens, ReelTabletTest,
                         ::testing::Values("Spin", "GLMSpin", "VLSpin", "Drumvane", "SpinMirevale"));

}  // namespace
