/*
 * Tests two things that happen around an extra ball: how the paytable rows mark it, and how
 * objects shake. The row tests build a small scene of two cards, then drive the rows through the
 * draw event, direct hits, pays and clears. The shake tests run the routine on a host component
 * and compare positions with those taken beforehand.
 */
#include "keno/games/ondrith_keno_paytable_board_row.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/outline.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/games/keno_ondrith_draw_controller.h"
#include "keno/games/keno_ondrith_game.h"
#include "keno/games/ondrith_card.h"
#include "keno/games/ondrith_keno_cards_controller.h"
#include "keno/games/shake_objects.h"

namespace {

// Two cards and their rows, each row with a mark per spot.
class OndrithRowsTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    MakeConfig(KenoPaytable::Key::KenoTable00).game = Game::Ondrith;
    engine::SceneObject& object = engine::CreateObject("Game");
    // In place before the game is created, so that its cards can be built as OndrithCards.
    object.AddComponent<OndrithKenoCardsController>().game = Game::Ondrith;
    board = &engine::CreateObject("Paytable").AddComponent<EightCardKenoPaytableBoard>();
    golden = std::make_shared<engine::Sprite>();
    for (int card = 0; card < 2; ++card) board->cards.push_back(&MakeRow(card));
    game = &engine::CreateObject("KenoGame").AddComponent<KenoOndrithGame>();
    game->numBoards = 2;
    // Lets the rows start: Start reads the index, marks and image that MakeRow has set by now, and
    // the tests need the background it finds.
    Step();
    KenoGame::OnDisplayOverview.Raise();
  }
  OndrithKenoPaytableBoardRow& MakeRow(int card) {
    engine::SceneObject& object = engine::AddUiChild(engine::CreateObject("Canvas"), "Row" + std::to_string(card));
    // A sprite of the row's own, so that normal and golden compare as different pictures.
    object.AddComponent<engine::Image>().sprite = std::make_shared<engine::Sprite>();
    auto& row = object.AddComponent<OndrithKenoPaytableBoardRow>();
    row.index = card;
    // One golden sprite is shared by both rows, so a test can compare against a single pointer.
    row.goldenBackground = golden;
    row.ondrithAnimator = &engine::AddUiChild(object, "OndrithAnimation");
    row.ondrithAnimator->SetActive(false);
    for (int i = 0; i < 10; ++i) {
      engine::SceneObject& markObject = engine::AddUiChild(object, "Ball" + std::to_string(i));
      auto& mark = markObject.AddComponent<OndrithPaytableBoardRowDrawBall>();
      mark.ballImg = &markObject.AddComponent<engine::Image>();
      mark.numberLabel = &engine::AddUiChild(markObject, "Number").AddComponent<engine::Text>();
      row.drawBalls.push_back(&mark);
    }
    return row;
  }
  OndrithKenoPaytableBoardRow& Row(int card) const {
    return static_cast<OndrithKenoPaytableBoardRow&>(*board->cards[card]);
  }
  OndrithPaytableBoardRowDrawBall& Mark(int card, int i) const {
    return static_cast<OndrithPaytableBoardRowDrawBall&>(*Row(card).drawBalls[static_cast<std::size_t>(i)]);
  }
  // Both cards pick 5 and 6 and bet 1; 6 was drawn, 5 was not.
  void PickFiveAndSixOnBoth() const {
    for (int card = 0; card < 2; ++card) {
      game->Cards[card]->SetBet(1, false);
      // Values count from 0, so indices 4 and 5 are the numbers 5 and 6.
      for (int i : {4, 5}) game->Cards[card]->Values[i]->SetPicked(true, true);
      game->Cards[card]->Values[5]->SetDrawn(true);
      // The same two numbers stand at the same places in both rows, so a number alone cannot tell
      // whose extra ball it is.
      Mark(card, 0).Draw(5);
      Mark(card, 1).Draw(6);
    }
  }
  bool ShowsOndrith(int card, int i) const {
    // Colour alone is not enough: the mark must hold its outline, and the object must have a live
    // one.
    return Mark(card, i).ballImg->color == OndrithPaytableBoardRowDrawBall::kOndrithBallColor &&
           Mark(card, i).ondrithOutline && engine::Outline::LiveOn(Mark(card, i).Object());
  }

  EightCardKenoPaytableBoard* board = nullptr;
  KenoOndrithGame* game = nullptr;
  std::shared_ptr<engine::Sprite> golden;
};

TEST_F(OndrithRowsTest, ARowTurnsGoldenAboveFiftyTimesTheBetAndBackAtTheClear) {
  // A bet of 2 puts the limit at 100: 100 < 100 fails and 100 < 102 holds. The same row then goes
  // through the clear, which shows that golden does not stick.
  game->Cards[0]->SetBet(2, false);
  Row(0).UpdatePays(100);
  EXPECT_NE(Row(0).background->sprite, golden) << "50 times the bet";
  Row(0).UpdatePays(102);
  EXPECT_EQ(Row(0).background->sprite, golden) << "51 times the bet";
  Row(0).ClearLastGame();
  EXPECT_EQ(Row(0).background->sprite, Row(0).normalBackground);
}

TEST_F(OndrithRowsTest, AnExtraBallMarksOnlyItsOwnCardsRowBallUntilTheClear) {
  PickFiveAndSixOnBoth();
  // The test never hits card 0's mark itself, so the colours checked below must come from the
  // handling of this event.
  KenoOndrithDrawController::OnOndrithDraw.Raise(5, 0);
  // Hit after the event, when row 1 already holds (5, 0). The mark looks for (5, 1), finds nothing
  // and stays ordinary.
  Mark(1, 0).OnHit();  // card B's 5 hit by the draw itself
  EXPECT_TRUE(ShowsOndrith(0, 0));
  EXPECT_EQ(Mark(0, 0).numberLabel->color, OndrithPaytableBoardRowDrawBall::kOndrithNumberColor);
  EXPECT_FALSE(ShowsOndrith(1, 0)) << "card B's row shows the same number without the extra ball";
  EXPECT_TRUE(Row(0).ondrithAnimator->ActiveSelf()) << "card A won with its extra hit";
  // Row 1 received the event too, but its own card has won nothing.
  EXPECT_FALSE(Row(1).ondrithAnimator->ActiveSelf());
  EXPECT_EQ(Row(1).OndrithLocations.size(), 1u) << "every row records every ball";

  for (int card = 0; card < 2; ++card) Row(card).ClearLastGame();
  // Gives the destroyed outline a frame to go before LiveOn looks for it.
  Step();
  EXPECT_EQ(Mark(0, 0).ballImg->color, engine::Color::White());
  EXPECT_EQ(Mark(0, 0).numberLabel->color, OndrithPaytableBoardRowDrawBall::kNumberColor);
  EXPECT_EQ(engine::Outline::LiveOn(Mark(0, 0).Object()), nullptr);
  EXPECT_FALSE(Row(0).ondrithAnimator->ActiveSelf());
  EXPECT_TRUE(Row(0).OndrithLocations.empty());
}

// An empty component, needed because a routine is started on a component.
class Host : public engine::Component {};

// Objects off their parents' origins, shaken as the extra ball lands.
class ShakeTest : public KenoTest {
protected:
  std::vector<engine::RectTransform*> Objects() {
    std::vector<engine::RectTransform*> objects;
    for (int i = 0; i < 3; ++i) {
      engine::RectTransform* rect =
          engine::AddUiChild(engine::CreateObject("Canvas"), "Shaken" + std::to_string(i)).Rect();
      // Places differ per object: (100, 0), (200, -40), (300, -80). An object put back at the
      // origin or at another's place would fail the comparison.
      rect->SetLocalPosition({100.0f * (i + 1), -40.0f * i, 0.0f});
      objects.push_back(rect);
    }
    return objects;
  }
  static std::vector<engine::Vector3> Positions(const std::vector<engine::RectTransform*>& objects) {
    std::vector<engine::Vector3> positions;
    for (const auto* object : objects) positions.push_back(object->LocalPosition());
    return positions;
  }
};

TEST_F(ShakeTest, AShakeMovesObjectsAroundTheirOwnPlacesAndLeavesThemWhereTheyWere) {
  const auto objects = Objects();
  const auto before = Positions(objects);
  // A fixed seed gives the same shake on each run.
  engine::Random::InitState(3);
  auto& host = engine::CreateObject("Host").AddComponent<Host>();
  host.StartRoutine(ShakeObjects::Shake(objects, 4.0f, 0.25f, {-1, 1}, {-1, 1}));
  bool moved = false;
  Step();
  for (int frame = 0; frame < 14; ++frame) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      // Measured from the starting place, not from the last frame, so offsets that added up, such
      // as -8 after two moves, would fail. The allowed values are the strength 4 times 0 or -1;
      // the upper end of the range, 1, is not expected.
      const engine::Vector3 offset = objects[i]->LocalPosition() - before[i];
      EXPECT_TRUE(offset.x == 0.0f || offset.x == -4.0f) << offset.x;
      EXPECT_TRUE(offset.y == 0.0f || offset.y == -4.0f) << offset.y;
      // An offset of 0 passes both checks above, so this flag is what catches a shake that never
      // moves anything.
      moved = moved || offset.x != 0.0f || offset.y != 0.0f;
    }
    Step();
  }
  // More frames let the routine finish, as the places are compared for exact equality.
  Step(2);
  EXPECT_TRUE(moved);
  EXPECT_EQ(Positions(objects), before);
}

TEST_F(ShakeTest, AShakeOfNoTimeChangesNothing) {
  const auto objects = Objects();
  const auto before = Positions(objects);
  auto& host = engine::CreateObject("Host").AddComponent<Host>();
  host.StartRoutine(ShakeObjects::Shake(objects, 4.0f, 0.0f, {-1, 1}, {-1, 1}));
  // Checked at once and again after three frames, so neither the start of the routine nor a later
  // step may move anything.
  EXPECT_EQ(Positions(objects), before);
  Step(3);
  EXPECT_EQ(Positions(objects), before);
}

}  // namespace
