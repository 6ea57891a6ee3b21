/*
 * Tests the extra-ball keno screen by loading its scene and playing on it, instead of putting
 * parts together by hand. The fixture loads the scene and takes the game and the board from it,
 * and stops a test at once if either is null. The first test runs a draw to its end with a fixed
 * random seed, then switches between the cards to see which badges show. The other two call a cell
 * or a row directly, for the season's colour and the golden background.
 */
#include "scenes/ondrith_keno_screen.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "economy/xp_manager.h"
#include "engine/image.h"
#include "engine/random.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_states.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "keno/games/keno_ondrith_card_display_controller.h"
#include "keno/games/keno_ondrith_draw_controller.h"
#include "keno/games/keno_ondrith_game.h"
#include "keno/games/ondrith_card.h"
#include "keno/games/ondrith_keno_badge_board_value.h"
#include "keno/games/ondrith_keno_paytable_board_row.h"
#include "keno/games/ondrith_logo.h"
#include "poker/round/seasonal_test_fixture.h"
#include "poker/round/state_manager.h"
#include "scenes/keno_screen.h"
#include "scenes/keno_scene_test_fixture.h"
#include "services/web/federated_user_system.h"

namespace {

// The extra-ball screen, loaded as the app loads it.
class OndrithKenoScreenTest : public KenoSceneTest {
protected:
  void SetUp() override {
    KenoSceneTest::SetUp();
    LoadScene(scenes::kOndrithKenoScene);
    game = KenoOndrithGame::Instance();
    board = KenoOndrithCardDisplayController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(board, nullptr);
  }
  // Numbers count from 1 and boardValues from 0, so number 7 is entry 6. The reference cast throws
  // if the cell is of another type.
  OndrithKenoBadgeBoardValue& Cell(int number) const {
    return dynamic_cast<OndrithKenoBadgeBoardValue&>(*board->boardValues[static_cast<std::size_t>(number - 1)]);
  }
  bool BadgeShown(int number) const { return Cell(number).ondrithBadge->ActiveSelf(); }
  // The numbers 1 to 80 outside this game's draw.
  std::vector<int> Missed() const {
    // The result is in rising order: with 1, 2 and 4 drawn, it starts with 3 and 5.
    std::vector<int> missed;
    for (int n = 1; n <= KenoGame::kBoardSize; ++n)
      if (std::find(game->CurrentDrawBag.begin(), game->CurrentDrawBag.end(), n) == game->CurrentDrawBag.end())
        missed.push_back(n);
    return missed;
  }

  KenoOndrithGame* game = nullptr;
  KenoOndrithCardDisplayController* board = nullptr;
};

TEST_F(OndrithKenoScreenTest, TwoCardsOnOneNumberShowTheSharedBadgeAndAThirdCardShownAloneHidesIt) {
  // A forced extra ball; A and B have one missed pick, the same number, C another, D none. The
  // picks come from a first draw; the draw start that chooses the balls draws the same again.
  engine::Random::InitState(7);
  game->StartDraw();
  const std::vector<int> missed = Missed();
  const int shared = missed[0];
  const int own = missed[1];
  for (const auto& card : game->Cards) {
    // Each card starts empty, so the picks set below are the only ones that can be missed.
    card->ClearPicks();
    card->SetBet(1, false);
  }
  game->Cards[0]->Values[static_cast<std::size_t>(shared - 1)]->SetPicked(true, true);
  game->Cards[1]->Values[static_cast<std::size_t>(shared - 1)]->SetPicked(true, true);
  game->Cards[2]->Values[static_cast<std::size_t>(own - 1)]->SetPicked(true, true);
  engine::Random::InitState(7);
  game->forceOndrith = true;
  game->StartDraw();
  // Shows that the reseeded draw left the same lowest number out. Had it been drawn this time,
  // cards A and B would have no missed pick there.
  ASSERT_EQ(Missed()[0], shared);
  KenoDrawController::Instance()->BeginDraw();
  // The checks below read the finished game, so this time has to outlast the whole draw.
  StepSeconds(16.0);

  EXPECT_EQ(Cell(shared).ondrithCard, OndrithKenoBadgeBoardValue::kSeveralCards);
  // Cards count from 0, so 2 is card C. A cell that belongs to one card holds that card's index,
  // not the several-cards value.
  EXPECT_EQ(Cell(own).ondrithCard, 2);
  EXPECT_EQ(game->ActiveCardIndex, -1);
  EXPECT_TRUE(BadgeShown(shared)) << "the merged board";
  EXPECT_EQ(Cell(shared).ondrithBadge->GetComponent<OndrithLogo>()->letter, OndrithKenoBadgeBoardValue::kSeveralCards);
  EXPECT_EQ(Cell(own).ondrithBadge->GetComponent<OndrithLogo>()->letter, 2);
  game->LoadCard(0);
  EXPECT_TRUE(BadgeShown(shared));
  game->LoadCard(1);
  EXPECT_TRUE(BadgeShown(shared));
  game->LoadCard(2);
  EXPECT_FALSE(BadgeShown(shared)) << "card C had no extra ball there";
  EXPECT_TRUE(BadgeShown(own));

  // A pick change takes the last game's marks off the board.
  for (int i = 0; i < 3600 && !InPick(); ++i) Step();
  // The loop gives up after 3600 steps, so a game that never gets back to picking fails here and
  // not in a later check.
  ASSERT_TRUE(InPick());
  game->LoadCard(0);
  // The sixth missed number is neither the shared one nor card C's, so the press adds a pick to
  // card A and does not remove one.
  Cell(missed[5]).OnButtonPressed();
  Step();
  EXPECT_TRUE(game->Cards[0]->Values[static_cast<std::size_t>(missed[5] - 1)]->IsPicked);
  EXPECT_FALSE(game->AnyCardHasOndrith());
  EXPECT_FALSE(Cell(shared).isOndrith);
  EXPECT_EQ(Cell(shared).ondrithCard, OndrithKenoBadgeBoardValue::kNoCard);
  game->LoadCard(-1);
  EXPECT_FALSE(BadgeShown(shared));
}

TEST_F(OndrithKenoScreenTest, AnExtraBallCellTakesTheSeasonsColourOnlyWhileTheGamesTakeTheSeason) {
  const engine::Color halloweenGreen{0.14f, 1, 0, 1};
  for (const bool inGameSeasonals : {true, false}) {
    SeasonalController& seasons = seasonal_test::StartSeason("Halloween", {"CardBack"}, inGameSeasonals);
    game->LoadCard(-1);
    OndrithKenoBadgeBoardValue& cell = Cell(7);
    cell.TagLanding(0);
    cell.SetDrawn(true);
    const KenoBoardValueBadgeStyles* style = cell.Style();
    ASSERT_NE(style, nullptr);
    // The same cell is checked in both passes: green while the games take the season, the style's
    // own drawn colour otherwise.
    EXPECT_EQ(cell.buttonImage->color, inGameSeasonals ? halloweenGreen : style->drawnColor) << inGameSeasonals;
    // Each pass clears its season away, so that the second does not start with the first one's
    // controller.
    seasons.Object().Destroy();
    seasonal_test::Reset();
    Step();
  }
}

TEST_F(OndrithKenoScreenTest, ACardRowTurnsGoldenAboveFiftyTimesItsBetAndBackAtTheNextClear) {
  auto* row = dynamic_cast<OndrithKenoPaytableBoardRow*>(EightCardKenoPaytableBoard::Instance()->RowFor(1));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->background, nullptr);
  game->Cards[1]->SetBet(3, false);
  // With a bet of 3 the limit is 50 x 3 = 150. Exactly 150 keeps the normal background, and 151 is
  // the first pay that turns it golden.
  row->UpdatePays(150);
  EXPECT_EQ(row->background->sprite, row->normalBackground) << "50 times the bet";
  row->UpdatePays(151);
  EXPECT_EQ(row->background->sprite, row->goldenBackground);
  game->LastGameCleared = false;
  game->ClearLastGame();
  EXPECT_EQ(row->background->sprite, row->normalBackground);
}

}  // namespace
