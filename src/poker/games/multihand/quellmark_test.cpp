/*
 * Loads the Quellmark scene and checks, on its live components, what the bonus coin changes: which
 * results count, the shown bet and lit column, the pays, and the marks and clips. Tests choose a
 * schedule with UseSchedule and a bet with Bet, then read the grid, hands, rows or audio. The
 * managers they use are shared singletons, so the built screen is reset both before and after each
 * test. Expected pays are written out as numbers rather than computed from the pay table.
 */
#include <algorithm>
#include <string>
#include <vector>
#include <utility>

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/quellmark_bonus.h"
#include "poker/games/multihand/quellmark_see_pays_table.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/side_cat.h"
#include "poker/round/side_cat_controller.h"
#include "scenes/register_all.h"
#include "shell/dialog_system.h"

namespace {

using namespace Quellmark;

// The three-hand bonus screen as the player gets it.
class QuellmarkTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    // A fixed seed makes whatever the scene draws at random repeat from run to run.
    engine::Random::InitState(11);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load("Quellmark");
    // Gives the loaded scene some frames to start up before its managers are looked up.
    for (int i = 0; i < 10; ++i) Frame();
    bets = dynamic_cast<HandsBetManager*>(BetManager::_instance());
    // A fatal failure in SetUp keeps the test body from running, so Bet never meets a null
    // manager.
    ASSERT_NE(bets, nullptr);
    controller = engine::SceneManager::Instance().ActiveScene().Find("Game")->GetComponent<PaytableController>();
    ASSERT_NE(controller, nullptr);
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  static void Reset() {
    ResetBuiltScreen();
  }
  void UseSchedule(Paytable::FamilyType type, Paytable::Family family) {
    controller->LoadGameType(type);
    controller->LoadPaytable(family);
    // A failure here leaves this helper and fails the test, but the caller carries on with its
    // next statement.
    ASSERT_EQ(PaytableController::Active()->family, family);
  }
  // Writes the bet fields directly, then UpdateBets applies them. Five coins with no bonus coin
  // are not yet the maximum bet; it takes the coin as well, so Bet(5, 0) and Bet(5, 1) are the two
  // sides of the limit the tests compare.
  void Bet(std::int32_t perHand, std::int32_t bonus) {
    bets->HandsBet = 3;
    bets->BetPerHand = perHand;
    bets->BonusBetPerHand = bonus;
    bets->UpdateBets();
  }
  template <typename T>
  static T* FindComponent() {
    // Returns the first match in root order, so of several components of one type a test sees just
    // one.
    for (engine::SceneObject* root : engine::SceneManager::Instance().ActiveScene().GetRootObjects())
      if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
  }

  HandsBetManager* bets = nullptr;
  PaytableController* controller = nullptr;
};

TEST_F(QuellmarkTest, BonusResultsFollowTheActiveSchedule) {
  using E = EvalType;
  struct Case {
    Paytable::FamilyType type;
    Paytable::Family family;
    E eval;
    bool bonus;
  };
  // FourAces and FourKind swap roles between F1SF0 and F2SF1, and FourAces is plain again under
  // F10SF1, so a fixed list that ignored the schedule would fail.
  const Case cases[] = {
      {Paytable::Bonus, Paytable::F1SF0, E::FourAces, true},
      {Paytable::Bonus, Paytable::F1SF0, E::FourKind, false},
      {Paytable::BonusDeluxe, Paytable::F2SF1, E::FourAces, false},
      {Paytable::BonusDeluxe, Paytable::F2SF1, E::FourKind, true},
      {Paytable::DoubleDoubleBonus, Paytable::F4SF2, E::FourAces_234Kicker, true},
      {Paytable::DeucesWild, Paytable::F9SF2, E::FourWilds, true},
      {Paytable::DeucesWildBonus, Paytable::F10SF1, E::FourTwos_AceKicker, true},
      {Paytable::DeucesWildBonus, Paytable::F10SF1, E::FourAces, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Paytable::GetFamilyName(c.family) + " " + EvalTypeName(c.eval));
    UseSchedule(c.type, c.family);
    EXPECT_EQ(QuellmarkBonusManager::IsBonusEvaluation(c.eval), c.bonus);
  }
}

TEST_F(QuellmarkTest, TheShownBetAndTheLitColumnCountTheBonusCoinOnlyAtTheMaximum) {
  auto* grid = FindComponent<QuellmarkGameSeePaysTable>();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->valueCols.size(), 6u);
  ASSERT_EQ(bets->maximumBonusBetPerHand, 1);
  // Gives one character per column, so comparing the whole string also catches an old column left
  // lit or two lit at once.
  const auto lit = [&] {
    std::string columns;
    for (engine::SceneObject* column : grid->valueCols)
      columns += column->GetComponent<engine::Image>()->color == grid->highlightColor ? "X" : ".";
    return columns;
  };
  struct Case {
    std::int32_t perHand, bonus, shown;
    const char* columns;
  };
  // The last two cases place the same five coins. Only the bonus coin moves the light from the
  // second column to the sixth and the shown bet from 5 to 6.
  for (const Case& c : {Case{1, 0, 1, "X....."}, Case{2, 0, 2, ".X...."}, Case{5, 0, 5, ".X...."},
                        Case{5, 1, 6, ".....X"}}) {
    SCOPED_TRACE(c.perHand);
    Bet(c.perHand, c.bonus);
    // The bet passed in leaves the coin out; the grid adds it itself at the maximum.
    grid->SetBet(bets->GetBetForHand(0));
    EXPECT_EQ(grid->bet, c.shown);
    EXPECT_EQ(lit(), c.columns);
  }
  // The hands' markers count the coin too.
  for (const char* name : {"MainHandBetLabel", "Hand1BetLabel", "Hand2BetLabel"})
    EXPECT_EQ(engine::SceneManager::Instance().ActiveScene().Find(name)->GetComponent<engine::Text>()->text, "6") << name;
  Bet(3, 0);
  EXPECT_EQ(engine::SceneManager::Instance().ActiveScene().Find("Hand1BetLabel")->GetComponent<engine::Text>()->text, "3");
}

TEST_F(QuellmarkTest, TheBonusCoinBuysTheSixthColumnsPayOnEveryBonusResult) {
  using E = EvalType;
  struct Case {
    Paytable::FamilyType type;
    Paytable::Family family;
    E eval;
    int fiveCoins, sixCoins;
  };
  // In each case the sixth coin pays the same as each of the first five: 400 for five is 80 a
  // coin, so six pay 480.
  const Case cases[] = {
      {Paytable::Bonus, Paytable::F1SF0, E::FourAces, 400, 480},
      {Paytable::Bonus, Paytable::F1SF0, E::Four5thruKs, 125, 150},
      {Paytable::DoubleBonus, Paytable::F3SF2, E::Four234s, 400, 480},
      {Paytable::BonusDeluxe, Paytable::F2SF1, E::FourKind, 400, 480},
      {Paytable::DoubleDoubleBonus, Paytable::F4SF1, E::FourAces_234Kicker, 2000, 2400},
      {Paytable::DoubleDoubleBonus, Paytable::F4SF2, E::Four234s_A234Kicker, 800, 960},
      {Paytable::TripleDoubleBonus, Paytable::F7SF1, E::FourAces_234Kicker, 4000, 4800},
      {Paytable::DeucesWild, Paytable::F9SF2, E::FourWilds, 1000, 1200},
      {Paytable::DeucesWildBonus, Paytable::F10SF1, E::FourTwos_AceKicker, 2000, 2400},
  };
  auto* grid = FindComponent<QuellmarkGameSeePaysTable>();
  ASSERT_NE(grid, nullptr);
  // Uses the second hand, so the pays are checked on a hand other than the main one.
  Hands::Hand& hand = *Dealer::_instance()->hands[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(Paytable::GetFamilyName(c.family) + " " + EvalTypeName(c.eval));
    UseSchedule(c.type, c.family);
    // The rows depend on the schedule, so the list and the row's position are found again for each
    // case. The local list also keeps the iterator valid through the bet changes.
    const std::vector<PaytableItem> rows = grid->ShownItems();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const PaytableItem& item) { return item.eval == c.eval; });
    ASSERT_NE(row, rows.end());
    // Looks the text up on each call, so it reads the grid as it stands after the latest bet.
    const auto column = [&](int index) {
      return grid->payTexts[static_cast<std::size_t>(index)][static_cast<std::size_t>(row - rows.begin())]->text;
    };
    for (const bool withCoin : {false, true}) {
      Bet(5, withCoin ? 1 : 0);
      grid->SetBet(bets->GetBetForHand(0));
      // Hands the result straight to the hand, so no cards need dealing. The bet is set first
      // because the win depends on it.
      hand.OnEvaluate(c.eval);
      EXPECT_EQ(hand.Win(), withCoin ? c.sixCoins : c.fiveCoins) << (withCoin ? "six coins" : "five coins");
      // The grid's five- and six-coin columns read the same at either bet.
      EXPECT_EQ(column(4), std::to_string(c.fiveCoins));
      EXPECT_EQ(column(5), std::to_string(c.sixCoins));
    }
  }
  // A plain result pays its five-coin maximum with or without the coin.
  UseSchedule(Paytable::Bonus, Paytable::F1SF0);
  Bet(5, 1);
  hand.OnEvaluate(E::FullHouse);
  // Five coins at 8 each make 40; if the bonus coin counted for a plain result, this would be 48.
  EXPECT_EQ(hand.Win(), 40);
}

TEST_F(QuellmarkTest, ABonusFourAtTheMaximumMarksTheHandAndItsRowAndPlaysTheHandsBonusClip) {
  UseSchedule(Paytable::Bonus, Paytable::F1SF0);
  auto* indicator = FindComponent<QuellmarkHandIndicator>();
  auto* audio = FindComponent<QuellmarkHandEvalAudio>();
  ASSERT_NE(indicator, nullptr);
  ASSERT_NE(audio, nullptr);
  // One clip more than the three hands, so the last clip and the clip at the last hand's index
  // differ.
  audio->handEvalutationBonusAudioClips = {Clip("first"), Clip("second"), Clip("third"), Clip("fourth")};
  const auto clip = [&](int index, EvalType eval) {
    const AudioClipRef chosen = audio->GetClip(index, eval);
    return chosen ? chosen->name : std::string();
  };

  // Five coins without the bonus coin: the same result must stay unmarked and use the plain clip.
  Bet(5, 0);
  indicator->Show("4 Aces", 400, EvalType::FourAces, 1);
  EXPECT_FALSE(indicator->bonusOverlay->ActiveSelf());
  EXPECT_EQ(indicator->winLabel->color, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(clip(1, EvalType::FourAces), "win");

  Bet(5, 1);
  // Shown again because the indicator reads the bet only while Show runs.
  indicator->Show("4 Aces", 400, EvalType::FourAces, 1);
  EXPECT_TRUE(indicator->bonusOverlay->ActiveSelf());
  EXPECT_EQ(indicator->winLabel->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(clip(0, EvalType::FourAces), "first");
  // The last hand takes the last clip, even from a longer list; a plain result the plain clip.
  EXPECT_EQ(clip(2, EvalType::FourAces), "fourth");
  // An index that is neither the last hand nor inside the list falls back to the plain clip.
  EXPECT_EQ(clip(7, EvalType::FourAces), "win");
  EXPECT_EQ(clip(0, EvalType::FullHouse), "win");
  // The overlay is still on from the four aces, so this checks that a plain result switches it
  // off.
  indicator->Show("Full House", 40, EvalType::FullHouse, 1);
  EXPECT_FALSE(indicator->bonusOverlay->ActiveSelf());

  // The rows: marked at the maximum, plain below it.
  auto* rows = FindComponent<SideCatController>();
  ASSERT_NE(rows, nullptr);
  int marked = 0;
  for (SideCat* row : rows->sideCats) {
    // Casting to a reference throws on a row of another type, which fails the test instead of
    // skipping the row.
    auto& bonusRow = dynamic_cast<QuellmarkSideCat&>(*row);
    ASSERT_NE(bonusRow.BonusOverlay(), nullptr);
    EXPECT_NE(bonusRow.BonusOverlay(), rows->singleSideCat->FindInSubtree("SideCatBonus")) << "a copy marks itself";
    bonusRow.SetMaxBet();
    marked += bonusRow.BonusOverlay()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(bonusRow.BonusOverlay()->ActiveSelf(), QuellmarkBonusManager::IsBonusEvaluation(row->Eval()));
    bonusRow.SetBet(3);
    EXPECT_FALSE(bonusRow.BonusOverlay()->ActiveSelf());
  }
  // F1SF0 has three bonus results, each with one row. The count also keeps the loop from passing
  // with no rows at all.
  EXPECT_EQ(marked, 3);
}

}  // namespace
