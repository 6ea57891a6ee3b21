/*
 * Checks the summary rows of the multi-card pay list: what they show after a game, when hits and
 * pays go blank, and that spot changes reach them through events. SetUp builds a small row
 * template, gives the game eight fresh cards and raises the paytable event to create the rows.
 * Play then puts a card through a game without a real draw.
 */
#include "keno/engine/multi_keno_paytable_board.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefab.h"
#include "engine/text.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/engine/multi_keno_game.h"

namespace {

// Eight cards without bets and the all-cards view of the pay list.
class MultiPaytableBoardTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    MakeConfig(KenoPaytable::Key::KenoTable00);
    game = &engine::CreateObject("Game").AddComponent<MultiKenoGame>();
    game->numBoards = 8;
    engine::SceneObject& object = engine::CreateObject("Paytable");
    board = &object.AddComponent<MultiKenoPaytableBoard>();
    board->overviewRowParent = &object.AddChild("OverviewRows");
    board->overviewRowTemplate =
        std::make_shared<engine::Prefab>("CardRow", [](engine::SceneObject& parent) -> engine::SceneObject& {
          // Each instance gets its own five text labels, with the loop binding each one to its
          // field through a pointer to that field.
          engine::SceneObject& row = parent.AddChild("CardRow");
          auto& component = row.AddComponent<KenoPaytableBoardOverviewRow>();
          for (auto [name, label] : {std::pair{"Id", &component.idLabel}, std::pair{"Hits", &component.hitLabel},
                                     std::pair{"Pays", &component.paysLabel}, std::pair{"Bet", &component.betLabel},
                                     std::pair{"Picked", &component.pickedLabel}})
            *label = &row.AddChild(name).AddComponent<engine::Text>();
          return row;
        });
    Step();
    // The cards must be in place before the paytable event, because the board makes no more rows
    // than the game has cards.
    game->Cards = game->BuildUnsavedCards(8);
    KenoGame::OnPaytableLoaded.Raise(KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00));
  }

  KenoCard& Card(int i) const { return *game->Cards[static_cast<std::size_t>(i)]; }
  const KenoPaytableBoardOverviewRow& Row(int i) const { return *board->overviewRows[static_cast<std::size_t>(i)]; }
  // Card i marks 1 to spots; the draw takes 1 to drawn.
  void Play(int card, int bet, int spots, int drawn) const {
    // The bet is set first because the draw below marks only a card with a bet.
    Card(card).SetBet(bet, true);
    for (int n = 1; n <= spots; ++n) Card(card).GetBoardValue(n)->SetPicked(true, true);
    for (int n = 1; n <= drawn; ++n)
      if (Card(card).Bet > 0) Card(card).GetBoardValue(n)->SetDrawn(true);
  }

  MultiKenoGame* game = nullptr;
  MultiKenoPaytableBoard* board = nullptr;
};

TEST_F(MultiPaytableBoardTest, EachCardsRowShowsItsBetSpotsHitsAndPays) {
  ASSERT_EQ(board->overviewRows.size(), 8u);
  EXPECT_EQ(Row(0).idLabel->text, "CARD A");
  EXPECT_EQ(Row(7).idLabel->text, "CARD H");
  // Card 0 marks 1 to 5 and the draw takes 1 to 4, giving 4 hits; card 3 marks 1 and 2 and the
  // draw takes 1 to 20, giving 2.
  Play(0, 2, 5, 4);
  Play(3, 1, 2, 20);
  board->UpdateOverview();
  EXPECT_EQ(Row(0).betLabel->text, "2");
  EXPECT_EQ(Row(0).pickedLabel->text, "5");
  EXPECT_EQ(Row(0).hitLabel->text, "4");
  EXPECT_EQ(Row(0).paysLabel->text, std::to_string(Card(0).Winnings()));
  EXPECT_GT(Card(0).Winnings(), 0);
  EXPECT_EQ(Row(3).hitLabel->text, "2");
  // Card 1 was never played: its bet reads 0, while its hits stay blank instead of showing 0.
  EXPECT_EQ(Row(1).betLabel->text, "0");
  EXPECT_EQ(Row(1).hitLabel->text, "");
}

TEST_F(MultiPaytableBoardTest, ARowWhoseCardLosesItsBetOrItsGameIsClearedBlanksHitsAndPays) {
  Play(0, 2, 5, 4);
  Play(1, 1, 5, 4);
  board->UpdateOverview();
  ASSERT_EQ(Row(0).hitLabel->text, "4");
  // Two ways to blank a row: card 0 loses its bet, while card 1 keeps bet and spots but has its
  // game cleared, so its picked label still reads 5.
  Card(0).SetBet(0, false);
  Card(1).ClearLastGame();
  board->UpdateOverview();
  EXPECT_EQ(Row(0).hitLabel->text, "");
  EXPECT_EQ(Row(0).paysLabel->text, "");
  EXPECT_EQ(Row(1).hitLabel->text, "");
  EXPECT_EQ(Row(1).paysLabel->text, "");
  EXPECT_EQ(Row(1).pickedLabel->text, "5");
}

TEST_F(MultiPaytableBoardTest, AQuickPickOrAnEraseOfTheAllCardsViewShowsTheNewSpots) {
  Card(2).SetBet(1, true);
  // No test line calls UpdateOverview here, so the row can only change through the picks event.
  Card(2).QuickPick(6);
  EXPECT_EQ(Row(2).pickedLabel->text, "6");
  Card(2).ClearPicks();
  // ClearPicks is called on the card directly, without the panel, so the erase event is raised by
  // hand.
  KenoGameInterface::OnErasePressed.Raise();
  EXPECT_EQ(Row(2).pickedLabel->text, "0");
}

}  // namespace
