/*
 * Drives a real board through the game's static events and reads back the row texts, colours and
 * outlines. The fixture builds a game with one card at bet 2 and a board with a small row
 * template, then raises the paytable so the rows exist before a test begins. Tests mark spots or
 * change bet, multiplier or jackpot switch, raise the matching event, and compare the rows with
 * pays computed from the same table. The flash tests depend on simulated time, advanced in steps
 * around the one-second flash rate.
 */
#include "keno/engine/keno_paytable_board.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "economy/progressive_manager.h"
#include "engine/outline.h"
#include "engine/prefab.h"
#include "engine/text.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"
#include "poker/round/app_settings.h"

namespace {

// Replaces the jackpot rule with a switch, so a test needs no progressive game, maximum bet or
// valid pick count. Flipping it changes nothing on screen until an event makes the board refill.
class JackpotBoard : public SingleKenoPaytableBoard {
public:
  bool jackpot = false;

protected:
  bool JackpotApplies(int, bool lastEntry) const override { return jackpot && lastEntry; }
};

class KenoPaytableBoardTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    engine::SceneObject& object = engine::CreateObject("Paytable");
    board = &object.AddComponent<JackpotBoard>();
    board->rowParent = &object.AddChild("Rows");
    board->rowTemplate = std::make_shared<engine::Prefab>("Row", [](engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& row = parent.AddChild("Row");
      auto& component = row.AddComponent<PaytableBoardRow>();
      component.hitLabel = &row.AddChild("Hit").AddComponent<engine::Text>();
      component.winLabel = &row.AddChild("Win").AddComponent<engine::Text>();
      return row;
    });
    board->hitLabel = &object.AddChild("HitLabel").AddComponent<engine::Text>();
    Step();
    game->Cards = game->BuildUnsavedCards(1);
    game->ActiveCardIndex = 0;
    // A bet above 0 is needed, since the board lists nothing at 0. Listed pays are therefore twice
    // the table entries.
    Card().Bet = 2;
    table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00);
    // The template and parent must be set before this event, because BuildRows makes no rows
    // without them.
    KenoGame::OnPaytableLoaded.Raise(table);
  }

  KenoCard& Card() { return *game->Cards[0]; }
  // Only adds marks: after Mark(10), Mark(2) leaves ten spots picked on the card while the event
  // reports 2. The board lists by the reported number.
  void Mark(int spots) {
    for (int n = 1; n <= spots; ++n) Card().GetBoardValue(n)->SetPicked(true, true);
    KenoGame::OnActiveCardPicksChanged.Raise(spots);
  }
  // The hit and win text of every row, in order.
  std::vector<std::pair<std::string, std::string>> Shown() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const PaytableBoardRow* row : board->boardRows) rows.emplace_back(row->hitLabel->text, row->winLabel->text);
    return rows;
  }
  // What the board should list for the spots at that bet and multiplier: paying hits only.
  std::vector<std::pair<std::string, std::string>> Expected(int spots, int bet, int multiplier) const {
    std::vector<std::pair<std::string, std::string>> rows;
    const KenoPaytable::Row& pays = table->GetWinsForPick(spots);
    for (std::size_t i = 0; i < pays.size(); ++i)
      if (pays[i] > 0) rows.emplace_back(std::to_string(i + 1), std::to_string(multiplier * bet * pays[i]));
    // Pads with empty pairs, since rows beyond the paying hits exist but are blank.
    rows.resize(board->boardRows.size());
    return rows;
  }
  // Hands the roll-up state straight to the handler and sets hits directly, so no draw has to be
  // played and no state manager becomes active.
  void Win(int hits) {
    board->hits = hits;
    static State::Rollup rollup;
    board->OnStateBegins(&rollup);
  }
  // Compares Hit alone, which survives ClearText, so ask only for a hit count that is listed at
  // the moment. It throws because a reference cannot stand for a missing row.
  const PaytableBoardRow& RowFor(int hit) const {
    for (const PaytableBoardRow* row : board->boardRows)
      if (row->Hit == hit) return *row;
    throw std::runtime_error("no row");
  }

  KenoGame* game = nullptr;
  JackpotBoard* board = nullptr;
  const KenoPaytable* table = nullptr;
};

TEST_F(KenoPaytableBoardTest, ListsOnlyPayingHitCountsAtTheBetAndMultiplier) {
  ASSERT_EQ(board->boardRows.size(), table->paytable.size());
  for (int spots : {10, 5, 2}) {
    Mark(spots);
    EXPECT_EQ(Shown(), Expected(spots, 2, 1)) << spots << " spots";
  }
  // A multiplier change refills from the game's own pick count, which is still 10 from the first
  // Mark, not the 2 reported last.
  game->SetMultiplier(3);
  EXPECT_EQ(Shown(), Expected(10, 2, 3));
  Card().Bet = 0;
  KenoBetManager::OnBetChanged.Raise();
  EXPECT_EQ(Shown(), decltype(Shown())(board->boardRows.size())) << "no bet, no list";
}

// The pot text is built from denomination, picks and table with no multiplier, so it must read the
// same at multiplier 3, while plain rows do scale.
TEST_F(KenoPaytableBoardTest, TheJackpotRowKeepsThePotWhateverTheMultiplier) {
  ProgressiveManager::SetActivePot(123456.0);
  board->jackpot = true;
  Mark(8);
  game->SetMultiplier(3);
  // The reference stays good for the whole test: bet, multiplier and pick events rewrite rows, and
  // only a new paytable replaces them.
  const PaytableBoardRow& top = RowFor(8);
  EXPECT_EQ(top.winLabel->text, KenoProgressives::GetSpecificJackpotWinFormattedString(
                                    Game::ClassicKeno, 1, 8, KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00)));
  EXPECT_EQ(top.winLabel->color, PaytableBoardRow::kProgressiveColor);
  EXPECT_NE(RowFor(4).winLabel->text, top.winLabel->text);
  for (const engine::Text* label : {top.hitLabel, top.winLabel}) {
    const engine::Outline* outline = engine::Outline::LiveOn(label->Object());
    ASSERT_NE(outline, nullptr) << "the jackpot row is outlined";
    EXPECT_EQ(outline->effectColor, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(label->Object().GetComponents<engine::Outline>().size(), 1u) << "one outline, however often refilled";
  }
  EXPECT_EQ(engine::Outline::LiveOn(RowFor(4).winLabel->Object()), nullptr);
  board->jackpot = false;
  KenoBetManager::OnBetChanged.Raise();
  // 8 of 8 pays 10000 on this table, so bet 2 at multiplier 3 gives 60000.
  EXPECT_EQ(top.winLabel->text, std::to_string(3 * 2 * table->PayFor(8, 8)));
  EXPECT_EQ(top.winLabel->color, top.defaultColor);
  EXPECT_EQ(engine::Outline::LiveOn(top.winLabel->Object()), nullptr);
  // Off and on again within one frame: the outline being removed is not taken for a live one.
  board->jackpot = true;
  KenoBetManager::OnBetChanged.Raise();
  // No step has run since the outline was removed, so removal and re-adding fall in one frame.
  // Ending that frame takes the old outline away, and the new one must remain.
  Step();
  EXPECT_NE(engine::Outline::LiveOn(top.winLabel->Object()), nullptr);
  EXPECT_NE(engine::Outline::LiveOn(top.hitLabel->Object()), nullptr);
}

// Marks are set without raising a picks change, so the label can only get its 3 from the display
// event.
TEST_F(KenoPaytableBoardTest, ARestoredCardShowsItsSpotsWhenShown) {
  board->pickedLabel = &board->Object().AddChild("PickedLabel").AddComponent<engine::Text>();
  for (int n : {4, 9, 31}) Card().GetBoardValue(n)->SetPicked(true, true);
  KenoGame::OnDisplayCard.Raise(&Card());
  EXPECT_EQ(board->pickedLabel->text, "3");
}

TEST_F(KenoPaytableBoardTest, ThePlayersProgressiveSettingRefillsTheRows) {
  Mark(8);
  board->jackpot = true;
  // The board ignores the event's value and asks JackpotApplies again, which is why the switch is
  // set beforehand.
  AppSettings::OnProgressiveJackpotsChanged.Raise(true);
  EXPECT_EQ(RowFor(8).winLabel->color, PaytableBoardRow::kProgressiveColor);
  board->jackpot = false;
  AppSettings::OnProgressiveJackpotsChanged.Raise(false);
  EXPECT_EQ(RowFor(8).winLabel->text, std::to_string(2 * table->PayFor(8, 8)));
}

TEST_F(KenoPaytableBoardTest, AWinLightsItsRowThroughTheRollupThenFlashesUntilABetChange) {
  Mark(5);
  Win(4);
  const PaytableBoardRow& row = RowFor(4);
  // The row is lit as soon as the routine starts, without a step.
  EXPECT_EQ(row.hitLabel->color, board->labelHighlightColor);
  StepSeconds(1.05);  // no state machine: the roll-up is over, the flash starts
  EXPECT_EQ(row.hitLabel->color, row.defaultColor);
  // At 2.05 seconds in all, the second toggle at 2 seconds has lit the row again.
  StepSeconds(1.0);
  EXPECT_EQ(row.hitLabel->color, board->labelHighlightColor);
  KenoBetManager::OnBetChanged.Raise();
  EXPECT_FALSE(board->IsFlashing());
  EXPECT_EQ(row.hitLabel->color, row.defaultColor);
  EXPECT_EQ(board->hitLabel->text, "");
  // A surviving flash would toggle at 3 and 4 seconds and be lit at 4.05, so the default colour
  // here shows it was stopped.
  StepSeconds(2.0);
  EXPECT_EQ(row.hitLabel->color, row.defaultColor) << "the flash survived the bet change";
}

// One hit on 5 spots pays nothing and has no row, so the search fails and the routine ends at
// once.
TEST_F(KenoPaytableBoardTest, AHitCountThatPaysNothingLightsNoRow) {
  Mark(5);
  Win(1);
  EXPECT_FALSE(board->IsFlashing());
  for (const PaytableBoardRow* row : board->boardRows) EXPECT_EQ(row->hitLabel->color, row->defaultColor);
}

}  // namespace
