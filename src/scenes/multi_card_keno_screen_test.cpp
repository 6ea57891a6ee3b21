/*
 * Plays keno rounds with four cards on the loaded scene and checks button lighting, row colours,
 * the win cycle, the pay rows and the bets. A fixed seed makes the draw known in advance: the
 * fixture lists the drawn and missed numbers, tests mark cards from those lists, and Play sets the
 * seed again so the real draw matches. Marks go straight to the cards, so the board has to be
 * refreshed through LoadOverview or DisplayMergedBoard before its display is checked. The win
 * cycle is timed in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/image.h"
#include "engine/random.h"
#include "keno/engine/keno_bet_nag.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/multi_card_keno_board_value.h"
#include "keno/games/multi_card_keno_card_display_controller.h"
#include "keno/games/multi_card_keno_game_interface.h"
#include "keno/games/multi_card_keno_paytable_board.h"
#include "scenes/keno_screen.h"
#include "scenes/keno_scene_test_fixture.h"
#include "services/web/federated_user_system.h"

namespace {

// Taken from the row class, so the tests follow a change of palette.
constexpr engine::Color kYellow = MultiCardKenoPaytableOverviewRow::PlayedColor;
constexpr engine::Color kRed = MultiCardKenoPaytableOverviewRow::HighlightColour;
constexpr engine::Color kWhite = MultiCardKenoPaytableOverviewRow::NonPlayedColor;

// The multi-card screen as the app loads it; the next draw is known before it starts, so each
// test marks the numbers it needs to hit or miss.
class MultiCardKenoScreenTest : public KenoSceneTest {
protected:
  static constexpr int kDrawSeed = 11;

  void SetUp() override {
    KenoSceneTest::SetUp();
    LoadScene(scenes::kMultiCardKenoScene);
    game = KenoGame::Instance();
    board = MultiCardKenoCardDisplayController::Instance();
    panel = MultiCardKenoGameInterface::Instance();
    paytable = MultiKenoPaytableBoard::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(paytable, nullptr);
    // Has to come after the scene load, because it fills the draw bag of the loaded game.
    drawn = NextDraw();
    for (int number = 1; number <= KenoGame::kBoardSize; ++number)
      if (std::find(drawn.begin(), drawn.end(), number) == drawn.end()) missed.push_back(number);
  }

  // The 20 numbers the next start draws, with the draw's random source set back to give them.
  std::vector<int> NextDraw() const {
    // Filling the bag uses up random numbers, so Play must set the same seed again to get this
    // draw. Any other use of the random source between seed and draw would shift the result.
    engine::Random::InitState(kDrawSeed);
    game->FillDrawBag();
    return {game->drawBag.begin(), game->drawBag.begin() + KenoGame::NumDrawnNumbers};
  }
  // The marks above were set on the cards, past the board's own refresh.
  void Play() {
    // The button's state is worked out again first, since marks made directly on the cards do not
    // update it.
    panel->SetStartButtonState();
    ASSERT_TRUE(panel->startButton->interactable);
    engine::Random::InitState(kDrawSeed);
    panel->startButton->Click();
    // One step is taken before InPick is tested, because the game may still be in Pick right after
    // the click. The loop then allows up to 3600 steps, or 60 s.
    Step();
    for (int i = 0; i < 3600 && !InPick(); ++i) Step();
  }
  KenoCard& Card(int index) const { return *game->Cards[static_cast<std::size_t>(index)]; }
  static void Mark(KenoCard& card, std::initializer_list<int> numbers) {
    for (int number : numbers) card.GetBoardValue(number)->SetPicked(true, true);
  }
  engine::Color ButtonColor(int card) const {
    return board->boardSelectionBtns[static_cast<std::size_t>(card)]->Object().GetComponent<engine::Image>()->color;
  }
  engine::Color RowColor(int card) const {
    return paytable->overviewRows[static_cast<std::size_t>(card)]->idLabel->color;
  }
  // Card A loses on 1 of 2; card B wins on 4 of 4; C and D have no bet.
  void MarkOneLoserOneWinner() {
    // Card A already has a bet when the scene opens, so B is the one that needs a bet here. The
    // overview is reloaded last to show both bets and marks.
    Card(1).SetBet(1, true);
    Mark(Card(0), {drawn[0], missed[0]});
    Mark(Card(1), {drawn[1], drawn[2], drawn[3], drawn[4]});
    game->LoadOverview(true);
  }

  KenoGame* game = nullptr;
  MultiCardKenoCardDisplayController* board = nullptr;
  MultiCardKenoGameInterface* panel = nullptr;
  MultiKenoPaytableBoard* paytable = nullptr;
  std::vector<int> drawn, missed;
};

TEST_F(MultiCardKenoScreenTest, AfterEachBallOnlyTheButtonsOfTheCardsItHitAreLit) {
  // Read before the draw, while the buttons still have their normal colour.
  const engine::Color lit = ButtonColor(0);
  // Card C has spots but no bet: it is neither marked nor lit by the draw.
  Card(1).SetBet(1, true);
  Mark(Card(0), {drawn[0], drawn[1], missed[0]});
  Mark(Card(1), {drawn[1], drawn[5], missed[1]});
  Mark(Card(2), {drawn[0], drawn[1], drawn[5]});
  game->LoadOverview(true);
  int balls = 0;
  // Ball drawn[0] should light A alone, drawn[1] both A and B, and drawn[5] B alone. Ball drawn[2]
  // is on no card and leaves all four dark. C holds three of the drawn numbers but has no bet, so
  // it must stay dark throughout.
  auto checkBall = KenoDrawController::OnDraw.Subscribe([&](int number) {
    ++balls;
    for (int c = 0; c < 4; ++c) {
      const KenoCard& card = Card(c);
      const bool hit = card.Bet > 0 && card.GetBoardValue(number)->IsPicked;
      EXPECT_EQ(ButtonColor(c) == lit, hit) << "card " << c << ", ball " << number;
    }
  });
  Play();
  // Shows that the handler really ran for the whole draw; without it, a draw with no events would
  // pass.
  EXPECT_EQ(balls, KenoGame::NumDrawnNumbers);
  EXPECT_TRUE(std::none_of(Card(2).Values.begin(), Card(2).Values.end(), [](const auto& v) { return v->IsDrawn; }));
  EXPECT_EQ(Card(2).Hits(), 0);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(ButtonColor(c), lit) << "every button is lit again after the draw";
}

TEST_F(MultiCardKenoScreenTest, StartWaitsForTheMinimumSpotsOnEveryCardWithABet) {
  Card(1).SetBet(1, true);
  // A has enough spots and B has one, so B alone blocks the start. The empty list for D leaves
  // that card without spots.
  Mark(Card(0), {1, 2, 3, 4, 5});
  Mark(Card(1), {9});
  Mark(Card(3), {});
  panel->SetStartButtonState();
  EXPECT_FALSE(panel->startButton->interactable);
  // The second spot on B is enough, so two spots meet the minimum.
  Mark(Card(1), {10});
  panel->SetStartButtonState();
  EXPECT_TRUE(panel->startButton->interactable) << "cards C and D have no bet";
  // With all bets at 0 no card is short of spots, yet the start must still be refused because
  // nothing is staked.
  for (const auto& card : game->Cards) card->SetBet(0, true);
  panel->SetStartButtonState();
  EXPECT_FALSE(panel->startButton->interactable);
}

TEST_F(MultiCardKenoScreenTest, OverviewRowsAreWhiteWithoutABetYellowWithOneAndRedForAWinner) {
  MarkOneLoserOneWinner();
  Play();
  ASSERT_GT(Card(1).Winnings(), 0);
  EXPECT_EQ(Card(0).Winnings(), 0);
  EXPECT_EQ(RowColor(0), kYellow);
  EXPECT_EQ(RowColor(2), kWhite);
  // The winner's row is red on every cycle step that highlights it.
  bool sawRed = false;
  // Two turns to red are at most 54 frames apart, so 60 frames include one wherever in the cycle
  // Play stopped.
  for (int frame = 0; frame < 60; ++frame, Step()) sawRed = sawRed || RowColor(1) == kRed;
  EXPECT_TRUE(sawRed);
  EXPECT_EQ(RowColor(0), kYellow) << "a card that hits without winning keeps its colour by bet";
}

TEST_F(MultiCardKenoScreenTest, AWinnerFlashesFourTimesThenPausesAndRepeats) {
  MarkOneLoserOneWinner();
  Play();
  ASSERT_TRUE(board->CyclingWinnings());
  // The row turns red at 0.3 s of each 0.6 s flash: 4 in 2.4 s, a 0.3 s pause, then again.
  std::vector<int> redAt;
  bool wasRed = RowColor(1) == kRed;
  // One cycle is 4 flashes of 36 frames plus a pause of 18, which makes 162; two cycles give the
  // eight turns to red expected below.
  for (int frame = 1; frame <= 2 * 162; ++frame) {
    Step();
    const bool red = RowColor(1) == kRed;
    // Records the frame where the row turns red, not the frames it stays red, so a flash counts
    // once.
    if (red && !wasRed) redAt.push_back(frame);
    wasRed = red;
  }
  ASSERT_EQ(redAt.size(), 8u);
  // One frame of tolerance allows for rounding when times in seconds are met in whole frames. The
  // grouping also needs Play to stop before the first turn to red of a cycle; otherwise the long
  // gap would fall elsewhere.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(redAt[i] - redAt[i - 1], 36, 1);
  EXPECT_NEAR(redAt[4] - redAt[3], 54, 1) << "0.6 s of the flash and the 0.3 s pause";
  EXPECT_NEAR(redAt[4] - redAt[0], 162, 1);
  // The winner's hit cells swap their number for the badge.
  const auto* cell = dynamic_cast<MultiCardKenoBadgeBoardValue*>(board->boardValues[static_cast<std::size_t>(drawn[1] - 1)]);
  ASSERT_NE(cell, nullptr);
  bool numberShown = false, badgeShown = false;
  // 40 frames are longer than one 36-frame flash, enough to see both halves of the swap.
  for (int frame = 0; frame < 40; ++frame, Step()) {
    numberShown = numberShown || cell->number->Object().ActiveSelf();
    badgeShown = badgeShown || cell->numberCircle->ActiveSelf();
  }
  EXPECT_TRUE(numberShown && badgeShown);
}

TEST_F(MultiCardKenoScreenTest, ABetChangeOrACardButtonStopsTheCycleAndAutoplayStartsNone) {
  MarkOneLoserOneWinner();
  Play();
  ASSERT_TRUE(board->CyclingWinnings());
  KenoBetManager::Instance()->IncreaseAllBets();
  EXPECT_FALSE(board->CyclingWinnings());
  // Two seconds without red are well beyond the longest gap in a running cycle, so a cycle that
  // went on unseen would be caught.
  for (int frame = 0; frame < 120; ++frame, Step()) ASSERT_NE(RowColor(1), kRed) << "frame " << frame;

  board->StartCyclingWinCards();
  EXPECT_FALSE(board->CyclingWinnings()) << "the bet change cleared the win";

  // Raising all bets also took C and D from 0 to 1. They have no spots, so their bets must go back
  // to 0 or the start button would stay disabled.
  Card(2).SetBet(0, false);
  Card(3).SetBet(0, false);
  // The same seed repeats the draw, so B's four marks win again.
  Play();
  ASSERT_TRUE(board->CyclingWinnings());
  board->boardSelectionBtns[0]->onClick.Raise();
  EXPECT_FALSE(board->CyclingWinnings());
  EXPECT_EQ(RowColor(1), kYellow);

  KenoGameInterface::AutoPlayEnabled = true;
  board->StartCyclingWinCards();
  EXPECT_FALSE(board->CyclingWinnings());
}

TEST_F(MultiCardKenoScreenTest, ARoundWithoutAWinStartsNoCycle) {
  // Both spots come from the missed numbers, so the card has no hits at all.
  Mark(Card(0), {missed[0], missed[1]});
  game->LoadOverview(true);
  Play();
  EXPECT_EQ(game->TotalWinnings(), 0);
  EXPECT_FALSE(board->CyclingWinnings());
}

TEST_F(MultiCardKenoScreenTest, ThePayRowFollowsTheShownCardsHitsAndNeverFlashesOnTheOverview) {
  MarkOneLoserOneWinner();
  Play();
  auto litRows = [&] {
    // Collects the hit counts of the rows showing their highlight colour. A row whose highlight
    // equals its default colour is left out, since its colour cannot tell whether it is lit.
    std::vector<int> lit;
    for (const PaytableBoardRow* row : paytable->boardRows)
      if (row->hitLabel->color == row->highlightColor && !(row->highlightColor == row->defaultColor))
        lit.push_back(row->Hit);
    return lit;
  };
  EXPECT_TRUE(litRows().empty()) << "the Rollup on the overview flashes nothing";
  // The last hit event may be any card's: the row follows the card on show.
  paytable->hits = 1;
  // The hit count on the board was just set to 1, which is wrong for B. Lighting row 4 therefore
  // shows that the count is taken from the card being loaded.
  game->LoadCard(1);
  Step();
  EXPECT_EQ(litRows(), std::vector<int>{4});
  game->LoadCard(0);
  Step();
  EXPECT_TRUE(litRows().empty()) << "1 of 2 has no pay row";
}

}  // namespace

namespace {

// One press of the button: the four bets before and after it, with the two flags that decide what
// happens to a card at the maximum of 8.
struct BetPerCardCase {
  const char* name;
  std::array<int, 4> before;
  bool changedThisRound;
  bool resetsAtMax;
  std::array<int, 4> after;
};

// The press of the bet-per-card button, from the bets a Pick state holds.
TEST_F(MultiCardKenoScreenTest, BetPerCardRaisesEveryCardAndWrapsOnlyOnTheRoundsFirstChange) {
  // With {8, 2, 0, 7} on a later change, the cards below 8 go up by one and the 8 stays, giving
  // {8, 3, 1, 8}. With the reset flag that 8 becomes 1 instead. When all are at 8, the round's
  // first change takes them to 1 even without the flag.
  const std::array<BetPerCardCase, 5> cases{{
      {"cards at 0 rise too", {1, 0, 0, 3}, false, false, {2, 1, 1, 4}},
      {"all at the maximum, first change", {8, 8, 8, 8}, false, false, {1, 1, 1, 1}},
      {"all at the maximum, later change", {8, 8, 8, 8}, true, false, {8, 8, 8, 8}},
      {"one at the maximum, later change", {8, 2, 0, 7}, true, false, {8, 3, 1, 8}},
      {"one at the maximum, later change, reset", {8, 2, 0, 7}, true, true, {1, 3, 1, 8}},
  }};
  auto* bets = KenoBetManager::Instance();
  for (const BetPerCardCase& c : cases) {
    // The cases share one screen, and a press leaves HasBetChanged set, so bets and flags are
    // written afresh for each case.
    for (int i = 0; i < 4; ++i) Card(i).SetBet(c.before[static_cast<std::size_t>(i)], false);
    bets->HasBetChanged = c.changedThisRound;
    bets->betOneResetsBetAtMax = c.resetsAtMax;
    bets->IncreaseAllBets();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Card(i).Bet, c.after[static_cast<std::size_t>(i)]) << c.name << ", card " << i;
    EXPECT_TRUE(bets->HasBetChanged) << c.name;
  }
}

}  // namespace

namespace {

TEST_F(MultiCardKenoScreenTest, ACellOnTheOverviewOnlyAsksForACardAndSharedNumbersShowTheSharedLabel) {
  // Board cells are indexed from 0, so index 9 is number 10 and index 10, used below, is number
  // 11.
  auto& cell = *dynamic_cast<MultiCardKenoBadgeBoardValue*>(board->boardValues[9]);
  // No card is selected on the overview, so there is nothing to mark: the press must leave the
  // cell and card A alone and bring up the request to select a card.
  cell.OnButtonPressed();
  EXPECT_FALSE(cell.IsPicked);
  EXPECT_EQ(Card(0).Picked(), 0);
  EXPECT_EQ(panel->betNag->currentNagState, KenoBetNag::NagState::SelectCard);

  Card(1).SetBet(1, true);
  Mark(Card(0), {10, 11});
  Mark(Card(1), {10});
  // Merges the marks of the cards into one board: 10 is on both A and B and gets the shared label,
  // while 11 is on A alone and shows that card's letter.
  board->DisplayMergedBoard();
  EXPECT_EQ(cell.pickBadgeText->text, "*");
  EXPECT_EQ(cell.pickBadgeText->fontSize, MultiCardKenoBadgeBoardValue::AstrixFontSize);
  const auto& alone = *dynamic_cast<MultiCardKenoBadgeBoardValue*>(board->boardValues[10]);
  EXPECT_EQ(alone.pickBadgeText->text, "A");
  EXPECT_EQ(alone.pickBadgeText->fontSize, MultiCardKenoBadgeBoardValue::NormalFontSize);

  // With B on show the cells follow that card alone: 10 changes from the shared label to B, and
  // 11, marked just on A, is no longer picked. Choosing a card also answers the request made
  // above.
  board->OnCardSelected(1);
  EXPECT_EQ(cell.pickBadgeText->text, "B");
  EXPECT_FALSE(alone.IsPicked);
  EXPECT_NE(panel->betNag->currentNagState, KenoBetNag::NagState::SelectCard);
}

}  // namespace
