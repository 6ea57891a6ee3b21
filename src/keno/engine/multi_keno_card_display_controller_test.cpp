/*
 * Checks the multi-card board against a game of eight cards: the merged board's badges, the steps
 * of the overview button, the lock on a card short of spots, and how far an erase reaches. SetUp
 * wires the whole board by hand and runs one step; the tests then set spots on the cards directly,
 * call the display and read the outcome from cells, buttons and views. A derived fixture overrides
 * AddGame to run the same board with the multi-card game.
 */
#include "keno/engine/multi_keno_card_display_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/engine/multi_keno_game.h"

namespace {

// A multi-card board of eight cards: the big board, a selection button and a style per card,
// two overview pages of four small boards, and the overview button.
class MultiBoardTest : public KenoTest {
protected:
  static constexpr int kCards = 8;

  void SetUp() override {
    KenoTest::SetUp();
    game = &AddGame(engine::CreateObject("Game"));
    // The game builds its cards when it starts, with the board.
    game->numBoards = kCards;
    engine::SceneObject& root = engine::CreateObject("Board");
    // The root stays inactive while cells, styles, buttons and pages are attached, so the display
    // is enabled only once its pointers and lists are complete.
    root.SetActive(false);
    display = &root.AddComponent<MultiKenoCardDisplayController>();
    drawStyle = &root.AddChild("DrawStyle").AddComponent<KenoBoardValueBadgeStyles>();
    drawStyle->pickBadge = engine::Sprite::Named("shared");
    display->drawBoardStyle = drawStyle;
    engine::SceneObject& single = root.AddChild("Single");
    display->singleView = &single;
    // Cells go in by number, so number n sits at index n - 1; BadgeOf and Mark rely on this.
    for (int n = 1; n <= 80; ++n) display->boardValues.push_back(&Cell<KenoBadgeBoardValue>(single, "Cell" + std::to_string(n)));
    for (int c = 0; c < kCards; ++c) {
      auto& style = root.AddChild("Style" + std::to_string(c)).AddComponent<KenoBoardValueBadgeStyles>();
      style.pickBadge = engine::Sprite::Named("badge" + std::to_string(c));
      display->styles.push_back(&style);
      display->boardSelectionBtns.push_back(&root.AddChild("Select" + std::to_string(c)).AddComponent<engine::Button>());
    }
    // Eight cards at four a page give two pages. overviewBoards runs on across the pages, so card
    // 5 has board 5, the second one on page 1.
    for (int p = 0; p < kCards / 4; ++p) {
      engine::SceneObject& page = root.AddChild("Page" + std::to_string(p));
      display->overviews.push_back(&page);
      for (int c = 0; c < 4; ++c) {
        MultiKenoCardDisplayController::OverviewBoard board;
        for (int n = 1; n <= 80; ++n) board.boardValues.push_back(&Cell<OverviewKenoBoardValue>(page, "Mini" + std::to_string(n)));
        display->overviewBoards.push_back(std::move(board));
      }
    }
    display->boardsOverviewBtn = &root.AddChild("Overview").AddComponent<engine::Button>();
    root.SetActive(true);
    Step();
    // The tests index Cards without a bounds check, so a wrong count ends the test here.
    ASSERT_EQ(game->Cards.size(), static_cast<std::size_t>(kCards));
  }

  virtual KenoGame& AddGame(engine::SceneObject& object) { return object.AddComponent<KenoGame>(); }

  template <typename T>
  static T& Cell(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& cell = parent.AddChild(name);
    cell.AddComponent<engine::Image>();
    cell.AddComponent<engine::Button>();
    engine::SceneObject& badge = cell.AddChild("Badge");
    badge.AddComponent<engine::Image>();
    auto& value = cell.AddComponent<T>();
    value.pickBadge = &badge;
    return value;
  }

  // Gives the sprite's name only while the badge object is active and has a sprite, so a hidden
  // badge and a bare one read alike.
  std::string BadgeOf(int number) const {
    auto* cell = dynamic_cast<KenoBadgeBoardValue*>(display->boardValues[static_cast<std::size_t>(number - 1)]);
    const auto* image = cell->pickBadge->GetComponent<engine::Image>();
    return cell->pickBadge->ActiveSelf() && image->sprite ? image->sprite->name : "";
  }
  bool Usable(int card) const { return display->boardSelectionBtns[static_cast<std::size_t>(card)]->interactable; }
  // Changes the card first and then reports the press on the main-board cell, so the display
  // judges the new spot count. The card has to be the one shown, because all cards share the main
  // board's cells.
  void Mark(int card, int number, bool picked = true) {
    game->Cards[static_cast<std::size_t>(card)]->GetBoardValue(number)->SetPicked(picked, false);
    display->OnPickPressed(*display->boardValues[static_cast<std::size_t>(number - 1)]);
  }

  KenoGame* game = nullptr;
  MultiKenoCardDisplayController* display = nullptr;
  KenoBoardValueBadgeStyles* drawStyle = nullptr;
};

TEST_F(MultiBoardTest, TheMergedBoardShowsASharedSpotInTheDrawStyleAndAnOwnSpotInItsCardsBadge) {
  // Number 5 is on cards 0 and 2 and so takes the shared style, 9 is on card 2 alone and takes
  // badge2, and 10 is on no card.
  game->Cards[0]->GetBoardValue(5)->SetPicked(true, true);
  game->Cards[2]->GetBoardValue(5)->SetPicked(true, true);
  game->Cards[2]->GetBoardValue(9)->SetPicked(true, true);
  display->LoadDrawState();
  EXPECT_EQ(display->CurrentDisplayState, KenoCardDisplayController::DisplayState::Draw);
  EXPECT_EQ(BadgeOf(5), "shared");
  EXPECT_EQ(BadgeOf(9), "badge2");
  EXPECT_EQ(BadgeOf(10), "");
  EXPECT_FALSE(display->IsPickingEnabled);
}

TEST_F(MultiBoardTest, TheOverviewButtonStepsThroughThePagesThenTheMergedBoard) {
  game->LoadCard(0);
  ASSERT_EQ(display->CurrentDisplayState, KenoCardDisplayController::DisplayState::Single);
  std::vector<std::string> seen;
  auto look = [&] {
    if (display->CurrentDisplayState == KenoCardDisplayController::DisplayState::Draw) return std::string("merged");
    return "page" + std::to_string(display->CurrentOverviewIndex);
  };
  // Starting from a single card, four presses cover both pages, the merged board and the return to
  // page 0.
  for (int press = 0; press < 4; ++press) {
    display->OnOverviewSelected();
    seen.push_back(look());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"page0", "page1", "merged", "page0"}));
  EXPECT_TRUE(display->overviews[0]->ActiveSelf());
  EXPECT_FALSE(display->overviews[1]->ActiveSelf());
  EXPECT_FALSE(display->singleView->ActiveSelf());
  EXPECT_EQ(game->ActiveCard(), nullptr);
}

TEST_F(MultiBoardTest, ACardWithABetKeepsThePlayerUntilItHasTheMinimumSpots) {
  game->Cards[1]->SetBet(2, false);
  game->LoadCard(1);
  // One spot (10) is below the minimum and locks the player in, the second (11) frees the other
  // cards and the overview button, and unmarking 11 locks them again.
  Mark(1, 10);
  EXPECT_TRUE(display->SelectionLocked);
  EXPECT_TRUE(Usable(1));
  EXPECT_FALSE(Usable(0));
  EXPECT_FALSE(display->boardsOverviewBtn->interactable);
  Mark(1, 11);
  EXPECT_FALSE(display->SelectionLocked);
  EXPECT_TRUE(Usable(0));
  EXPECT_TRUE(display->boardsOverviewBtn->interactable);
  Mark(1, 11, false);
  EXPECT_TRUE(display->SelectionLocked);
  EXPECT_FALSE(Usable(0));
}

TEST_F(MultiBoardTest, EraseClearsTheShownCardOnlyInTheSingleView) {
  for (int c = 0; c < kCards; ++c) game->Cards[static_cast<std::size_t>(c)]->GetBoardValue(3)->SetPicked(true, true);
  game->LoadCard(4);
  // Card 4 is the one shown, so card 5 keeps its spot. The second erase, made from the overview,
  // must reach all eight cards and not just the four on one page.
  display->EraseAllPicks(false);
  EXPECT_EQ(game->Cards[4]->Picked(), 0);
  EXPECT_EQ(game->Cards[5]->Picked(), 1);
  display->LoadOverviewState();
  display->EraseAllPicks(false);
  for (int c = 0; c < kCards; ++c) EXPECT_EQ(game->Cards[static_cast<std::size_t>(c)]->Picked(), 0) << c;
}

// The multi-card game: it opens on the merged board with no card shown.
class MultiGameBoardTest : public MultiBoardTest {
protected:
  KenoGame& AddGame(engine::SceneObject& object) override { return object.AddComponent<MultiKenoGame>(); }
};

TEST_F(MultiGameBoardTest, EraseOnTheMergedBoardBeforeAnyCardWasOpenedClearsEveryCard) {
  ASSERT_EQ(display->CurrentDisplayState, KenoCardDisplayController::DisplayState::Draw);
  // The null ActiveCard is the point of this test: the erase has to reach the game's cards without
  // one being shown.
  ASSERT_EQ(display->ActiveCard, nullptr);
  for (int c = 0; c < kCards; ++c) game->Cards[static_cast<std::size_t>(c)]->GetBoardValue(3)->SetPicked(true, true);
  display->EraseAllPicks(false);
  for (int c = 0; c < kCards; ++c) EXPECT_EQ(game->Cards[static_cast<std::size_t>(c)]->Picked(), 0) << c;
}

}  // namespace
