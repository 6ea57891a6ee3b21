/*
 * Drives the forced-draw panel against a real game and checks what reaches the draw. The fixture
 * builds one game, one panel with 80 cells and one pick button, then steps the engine so that they
 * start. Tests press cells or open the panel, which changes the queue and the marks, and then draw
 * or raise state events to see the queue used up or emptied.
 */
#include "keno/engine/keno_pick.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"
#include "poker/round/pick_button.h"

namespace {

class KenoPickTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    // A fixed seed keeps the bag's draws the same on each run, so the comparison with 1 to 20 does
    // not depend on chance.
    engine::Random::InitState(5);
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    engine::SceneObject& object = engine::CreateObject("KenoPick");
    panel = &object.AddComponent<KenoPick>();
    panel->containerGrp = &object.AddComponent<engine::CanvasGroup>();
    // Cells are added in number order before the first Step, because the panel's Start numbers
    // them: index 0 becomes 1 and index 79 becomes 80.
    for (int i = 0; i < KenoGame::kBoardSize; ++i) {
      engine::SceneObject& cell = engine::CreateObject("PickCell" + std::to_string(i));
      cell.AddComponent<engine::Button>();
      panel->boardValues.push_back(&cell.AddComponent<KenoPickBoardValue>());
    }
    engine::SceneObject& open = engine::CreateObject("PickButton");
    open.AddComponent<engine::Button>();
    open.AddComponent<PickButton>();
    Step();
  }

  std::vector<int> Draw() {
    game->StartDraw();
    return {game->CurrentDrawBag.begin(), game->CurrentDrawBag.end()};
  }
  // Cells are stored from index 0, so number 50 presses boardValues[49]. A second press of the
  // same number unmarks it.
  void Press(int number) { panel->boardValues[static_cast<std::size_t>(number - 1)]->OnButtonPressed(); }

  KenoGame* game = nullptr;
  KenoPick* panel = nullptr;
};

TEST_F(KenoPickTest, StartsClosedAndEmptySoDrawsComeFromTheBag) {
  EXPECT_EQ(panel->containerGrp->alpha, 0.0f);
  EXPECT_FALSE(panel->containerGrp->blocksRaycasts);
  EXPECT_FALSE(KenoPick::HasPicks());
  EXPECT_EQ(panel->boardValues[79]->Number, 80);
  std::vector<int> drawn = Draw();
  std::vector<int> ordered(KenoGame::NumDrawnNumbers);
  std::iota(ordered.begin(), ordered.end(), 1);
  EXPECT_NE(drawn, ordered);
}

TEST_F(KenoPickTest, OnlyADevelopmentBuildKeepsThePickButtonWhichOpensThePanel) {
  Step();
  engine::SceneObject* open = engine::Engine::Instance().Scenes().ActiveScene().Find("PickButton");
  if constexpr (PickButton::KeptOnScreen) {
    ASSERT_NE(open, nullptr);
    open->GetComponent<engine::Button>()->onClick.Raise();
    EXPECT_EQ(panel->Picked.size(), 20u);
  } else {
    EXPECT_EQ(open, nullptr);
  }
}

TEST_F(KenoPickTest, OpeningQueuesOneToTwentyAndTheDrawTakesThemInOrder) {
  panel->Open();
  EXPECT_EQ(panel->containerGrp->alpha, 1.0f);
  EXPECT_TRUE(panel->containerGrp->interactable);
  std::vector<int> ordered(KenoGame::NumDrawnNumbers);
  std::iota(ordered.begin(), ordered.end(), 1);
  EXPECT_EQ(panel->GetAllPicks(), ordered);
  EXPECT_EQ(Draw(), ordered);
  // The draw has taken all 20 numbers off the queue, so nothing is left to force the next one.
  EXPECT_FALSE(KenoPick::HasPicks());
}

TEST_F(KenoPickTest, OpenFillsTheQueueWhateverItHeld) {
  // 50 lies outside the defaults, so if Open did not clear first, the queue would start with 50
  // and its cell would stay marked.
  Press(50);
  panel->Open();
  EXPECT_EQ(panel->Picked.size(), 20u);
  EXPECT_EQ(panel->Picked.front(), 1);
  EXPECT_FALSE(panel->boardValues[49]->IsPicked);
}

TEST_F(KenoPickTest, QueuedNumbersComeFirstAndTheBagNeverRepeatsThem) {
  for (int number : {7, 3, 50}) Press(number);
  const std::vector<int> drawn = Draw();
  EXPECT_EQ((std::vector<int>{drawn[0], drawn[1], drawn[2]}), (std::vector<int>{7, 3, 50}));
  std::vector<int> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  // Sorting puts equal numbers side by side, so a single equal pair shows that the bag returned 7,
  // 3 or 50 again, or repeated another number.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a number came twice";
  for (int number : drawn) {
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 80);
  }
}

TEST_F(KenoPickTest, DrawAllBagGivesTheWholeQueueAndTakesItsNumbersOutOfTheBag) {
  game->FillDrawBag();
  EXPECT_EQ(game->DrawAllBag(), std::vector<int>{});
  EXPECT_EQ(game->drawBag.size(), 80u);

  for (int number : {7, 3, 50}) Press(number);
  EXPECT_EQ(game->DrawAllBag(), (std::vector<int>{7, 3, 50}));
  EXPECT_EQ(game->drawBag.size(), 77u);
  for (int number : {7, 3, 50}) EXPECT_EQ(std::count(game->drawBag.begin(), game->drawBag.end(), number), 0) << number;
  // Unlike a draw through StartDraw, DrawAllBag leaves the queue as it was.
  EXPECT_EQ(panel->GetAllPicks(), (std::vector<int>{7, 3, 50}));
}

TEST_F(KenoPickTest, ATwentyFirstMarkIsRefusedAndUnmarkingDequeues) {
  panel->SetDefaultPicks();
  Press(21);
  EXPECT_FALSE(panel->boardValues[20]->IsPicked);
  EXPECT_EQ(panel->Picked.size(), 20u);
  // Pressing a marked cell dequeues it, which leaves 19 numbers and room for 21 at the back.
  Press(5);
  EXPECT_EQ(std::count(panel->Picked.begin(), panel->Picked.end(), 5), 0);
  Press(21);
  EXPECT_EQ(panel->Picked.back(), 21);
}

TEST_F(KenoPickTest, EveryPickBeginEmptiesTheQueueAndUnmarksTheCells) {
  State::Pick pick;
  State::Draw draw;
  // The second round shows that the panel still answers a Pick state after it has emptied itself
  // once.
  for (int round = 0; round < 2; ++round) {
    for (int number : {9, 10}) Press(number);
    StateManager::stateBegins.Raise(&draw);
    EXPECT_EQ(panel->Picked.size(), 2u);
    StateManager::stateBegins.Raise(&pick);
    EXPECT_TRUE(panel->Picked.empty());
    EXPECT_FALSE(panel->boardValues[8]->IsPicked);
  }
}

}  // namespace
