/*
 * Loads the real single-card screen and drives it with presses, direct draws, raised events and
 * stepped time. The fixture takes the game and the card display from their singletons, and the
 * tests read the eggs from static lists, so static state has to be reset between tests. The cases
 * cover where eggs lie, what hatching pays, how eggs are cleared, the turn of the characters, the
 * timing of the fly-by and the cycle of the panels.
 */
#include "scenes/gorrow_keno_screen.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_paytable_board.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/engine/keno_states.h"
#include "keno/games/gorrow_animation_controller.h"
#include "keno/games/gorrow_bonus_information_display.h"
#include "keno/games/gorrow_keno_card_display_controller.h"
#include "keno/games/gorrow_keno_game.h"
#include "keno/games/gorrow_keno_paytable_board.h"
#include "keno/games/gorrow_keno_pick_board_value.h"
#include "lobby/game_menu.h"
#include "scenes/keno_scene_test_fixture.h"
#include "services/web/federated_user_system.h"

namespace {

// The single-card Gorrow screen, loaded as the app loads it.
class GorrowKenoScreenTest : public KenoSceneTest {
protected:
  void SetUp() override {
    KenoSceneTest::SetUp();
    // Must come before the load: the fly-by cycle is static, and the screen starts it when it
    // opens.
    GorrowAnimationController::ResetForTests();
    LoadScene(scenes::kGorrowKenoScene);
    // The casts give null if the scene has built another title's types, and the assertions below
    // then stop the test early.
    game = dynamic_cast<GorrowKenoGame*>(KenoGame::Instance());
    display = dynamic_cast<GorrowKenoCardDisplayController*>(KenoCardDisplayController::Instance());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(display, nullptr);
  }
  void TearDown() override {
    GameMenu::ResetForTests();
    KenoTest::TearDown();
  }

  // Takes the number as printed on the board, from 1 up, and looks it up one index lower: 21 is at
  // index 20. A 0 would wrap round to a huge index.
  GorrowKenoPickBoardValue& Cell(int number) const {
    return *dynamic_cast<GorrowKenoPickBoardValue*>(display->boardValues[static_cast<std::size_t>(number - 1)]);
  }
  // Goes through the cell's press handler rather than setting IsPicked, so the game's own pick
  // handling runs.
  void Mark(int number) const { Cell(number).OnButtonPressed(); }
  // Gives up after 3600 steps so that a stuck game cannot hang the test. It reports nothing
  // itself, so a caller must check InPick() afterwards.
  static void UntilPick() {
    for (int i = 0; i < 3600 && !InPick(); ++i) Step();
  }
  // Ten spots at bet one, the game started.
  void StartTenSpotGame() {
    KenoBetManager::Instance()->IncreaseBet(1);
    for (int n = 21; n <= 30; ++n) Mark(n);
    KenoGameInterface::Instance()->startButton->Click();
    Step();
  }
  // Finds the layer by the name BuildScenery gives it; the two must stay equal, as a missing
  // object is not caught here.
  static GorrowAnimationController& Scenery() {
    auto* scenery = engine::SceneManager::Instance().FindObject("GorrowScenery")->GetComponent<GorrowAnimationController>();
    return *scenery;
  }

  GorrowKenoGame* game = nullptr;
  GorrowKenoCardDisplayController* display = nullptr;
};

TEST_F(GorrowKenoScreenTest, EggsLieOnThreeDifferentUnpickedNumbersAndReachBothEnds) {
  // Picks 31 to 40 are positions 30 to 39, which leaves 70 positions for the eggs.
  for (int n = 31; n <= 40; ++n) Mark(n);
  std::set<int> seen;
  // 3000 draws of three eggs land about 129 times on each of the 70 free positions, so a position
  // that is never seen means it cannot be drawn.
  for (int draw = 0; draw < 3000; ++draw) {
    const std::vector<int> eggs = GorrowKenoGame::DrawEggPositions(GorrowKenoGame::AmountOfEggs);
    // A set drops duplicates, so two eggs on one number would leave fewer than three entries.
    ASSERT_EQ(std::set<int>(eggs.begin(), eggs.end()).size(), 3u) << "two eggs on one number";
    for (int position : eggs) {
      ASSERT_FALSE(position >= 30 && position < 40) << "an egg on pick " << position + 1;
      seen.insert(position);
    }
  }
  EXPECT_EQ(seen.size(), 70u);
  // The count of 70 alone would also fit a range shifted by one, such as 1 to 80; this pins both
  // ends, numbers 1 and 80.
  EXPECT_TRUE(seen.count(0) && seen.count(79));
}

TEST_F(GorrowKenoScreenTest, HatchesRaiseTheMultiplierAndThePayRowsOneToOneToFourToEight) {
  EXPECT_EQ(GorrowKenoPaytableBoard::GetMultiplier(0), 1);
  EXPECT_EQ(GorrowKenoPaytableBoard::GetMultiplier(4), 1) << "logged, neutral";
  StartTenSpotGame();
  ASSERT_FALSE(InPick());
  auto& board = *engine::SceneManager::Instance().FindObject("Paytable")->GetComponent<GorrowKenoPaytableBoard>();
  // Copied before any egg is hit, because the hits rewrite this label.
  const std::string plainFourHits = board.boardRows.front()->winLabel->text;
  std::vector<int> multipliers;
  for (int position : GorrowKenoGame::EggPositions) {
    // Egg positions count from 0 and drawn numbers from 1, hence the + 1.
    game->OnDraw(position + 1);
    multipliers.push_back(game->Multiplier());
  }
  // The first hatched egg changes nothing, the second raises the multiplier to 4 and the third to
  // 8.
  EXPECT_EQ(multipliers, (std::vector<int>{1, 4, 8}));
  EXPECT_EQ(GorrowKenoGame::AmountOfEggsHit(), 3);
  // The row shows the multiplied pay: a plain 2 would now read 16.
  EXPECT_EQ(board.boardRows.front()->winLabel->text, std::to_string(8 * std::stoi(plainFourHits)));
  // Four of the ten spots: 8 x bet x pay.
  for (int n = 21; n <= 24; ++n) game->OnDraw(n);
  const int pay = KenoGameConfig::ActivePaytable()->PayFor(10, game->Cards[0]->Hits());
  // The 1 is the bet that StartTenSpotGame has set.
  EXPECT_EQ(game->Cards[0]->Winnings(), 8 * 1 * pay);
}

TEST_F(GorrowKenoScreenTest, TheGamesEggsStayUntilABetChangeRemovesThemOnceAndShowsTheirNumbers) {
  StartTenSpotGame();
  UntilPick();
  ASSERT_TRUE(InPick());
  ASSERT_EQ(GorrowKenoCardDisplayController::EggObjectsInScene.size(), 3u);
  std::vector<int> eggCells;
  for (const engine::SceneObject* egg : GorrowKenoCardDisplayController::EggObjectsInScene) {
    // An egg is a child of its cell, so the parent gives the number it lies on.
    const int number = egg->Parent()->GetComponent<KenoBoardValue>()->Number;
    EXPECT_FALSE(Cell(number).IsPicked) << "an egg on a pick";
    EXPECT_FALSE(Cell(number).numberImage->Object().ActiveSelf()) << "the egg covers the number";
    // Numbers are kept rather than egg pointers, since the bet change below destroys the eggs.
    eggCells.push_back(number);
  }
  KenoBetManager::Instance()->IncreaseBet(1);
  // Checked before the next step: the list must be empty at once, or later code could follow
  // pointers to destroyed eggs.
  EXPECT_TRUE(GorrowKenoCardDisplayController::EggObjectsInScene.empty()) << "destroyed eggs left in the list";
  for (int number : eggCells) EXPECT_TRUE(Cell(number).numberImage->Object().ActiveSelf());
  // -1 stands for no egg, as real positions start at 0.
  EXPECT_EQ(GorrowKenoGame::EggPositions[0], -1);
  Step();
  // A second clear finds no eggs to destroy again.
  KenoBetManager::Instance()->IncreaseBet(1);
  game->ClearLastGame();
  Step();
  // An egg would count as a further child, so 4 would mean that one was left on the cell.
  for (int number : eggCells) EXPECT_EQ(Cell(number).Object().ChildCount(), 3);
}

TEST_F(GorrowKenoScreenTest, OneDrawStartInThreePlaysTheNextCharacterInTurn) {
  GorrowAnimationController& scenery = Scenery();
  const std::vector<engine::Animator*> order{scenery.dinosaur, scenery.gorrowLook, scenery.dinosaurRoar, scenery.gorrow};
  std::vector<engine::Animator*> played;
  int volcanoes = 0;
  constexpr int kStarts = 600;
  for (int start = 0; start < kStarts; ++start) {
    scenery.volcano->SetEnabled(false);
    // Switching all animators off first means that one found enabled after the event was started
    // by this very draw.
    for (engine::Animator* animator : order) animator->SetEnabled(false);
    GorrowKenoGame::OnGameStart.Raise();
    volcanoes += scenery.volcano->Enabled();
    for (engine::Animator* animator : order)
      if (animator->Enabled()) played.push_back(animator);
  }
  EXPECT_EQ(volcanoes, kStarts);
  // A third of 600 starts is 200 plays; the tolerance accepts roughly 170 to 230.
  EXPECT_NEAR(static_cast<double>(played.size()) / kStarts, 1.0 / 3.0, 0.05);
  // The turn moves on only when a character plays, so the fifth play is the dinosaur again however
  // many starts lay between.
  for (std::size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], order[i % 4]) << "start " << i;
}

// Opened with no game menu over it, as a stored default game or a direct load opens it.
TEST_F(GorrowKenoScreenTest, AScreenOpenedWithoutAMenuFliesItsPterodactylAfterAMinute) {
  GorrowAnimationController& scenery = Scenery();
  auto& flyBy = dynamic_cast<GorrowNewAnimationController&>(scenery);
  const float start = flyBy.pterodactylStartPoint->Position().x;
  EXPECT_TRUE(GorrowAnimationController::IsPterodactylCycleRunning());
  // Looks just before and just after the 60 second mark, with some slack for frame steps.
  StepSeconds(59);
  EXPECT_FALSE(scenery.pterodactyl->Enabled());
  StepSeconds(3);
  EXPECT_TRUE(scenery.pterodactyl->Enabled()) << "shown at 60 s";
  EXPECT_GT(flyBy.pterodactylTransform->Position().x, start + 100.0f) << "and on its way across";
}

TEST_F(GorrowKenoScreenTest, AMenuCloseStartsOneFlyByThatAMenuOpeningStops) {
  GorrowAnimationController& scenery = Scenery();
  auto& flyBy = dynamic_cast<GorrowNewAnimationController&>(scenery);
  engine::SceneObject& menuObject = engine::CreateObject("GameMenu");
  GameMenu& menu = menuObject.AddComponent<GameMenu>();
  Step();
  ASSERT_TRUE(menu.IsOpen());
  const engine::Vector3 start = flyBy.pterodactylStartPoint->Position();
  menu.Close();
  StepSeconds(30);
  // A second visit: the first cycle is replaced, not joined by another.
  menu.Open();
  StepSeconds(5);
  EXPECT_FALSE(GorrowAnimationController::IsPterodactylCycleRunning()) << "the cycle runs under an open menu";
  menu.Close();
  // Time counts anew from this second close: nothing flies at 59 s, and the flier is out at 61 s.
  StepSeconds(59);
  EXPECT_FALSE(scenery.pterodactyl->Enabled()) << "a second loop from the first close";
  StepSeconds(2);
  EXPECT_TRUE(scenery.pterodactyl->Enabled()) << "shown at 60 s";
  // Now 65.5 s after the close, just past the end of the five second flight.
  StepSeconds(4.5);
  EXPECT_FALSE(scenery.pterodactyl->Enabled()) << "back at 65 s";
  EXPECT_NEAR(flyBy.pterodactylTransform->Position().x, start.x, 0.5f);
  // A flight under way when the menu opens lands without starting a cycle.
  StepSeconds(60.5);
  // 126 s after the close: the flier came back at 65 s, waited another 60 and has been flying for
  // one second.
  ASSERT_TRUE(scenery.pterodactyl->Enabled());
  menu.Open();
  StepSeconds(10);
  EXPECT_FALSE(GorrowAnimationController::IsPterodactylCycleRunning());
  // A cycle wrongly started by the landing at 130 s would fly again at 190 s and 255 s. This check
  // falls at 256 s, in the middle of that second flight.
  StepSeconds(120);
  EXPECT_FALSE(scenery.pterodactyl->Enabled());
}

TEST_F(GorrowKenoScreenTest, PanelsShowInTurnWhilePickingAndHideForTheDraw) {
  auto& panels = *engine::SceneManager::Instance().FindObject("GorrowInformation")->GetComponent<GorrowBonusInformationDisplay>();
  // Re-entering Pick starts the cycle's clock.
  StateManager::stateBegins.Raise(nullptr);
  // The null state before it takes the display out of Pick, so this counts as a fresh entry and
  // the times below start at zero.
  StateManager::stateBegins.Raise(StateManager::_instance()->ActiveState());
  // Gives the index of the active panel, or -1 when none is shown.
  auto shown = [&] {
    int index = -1;
    for (std::size_t i = 0; i < panels.informationDisplays.size(); ++i)
      if (panels.informationDisplays[i]->ActiveSelf()) index = static_cast<int>(i);
    return index;
  };
  double elapsed = 0.0;
  // Panel 0 shows from 3 s to 5 s, then comes a two second gap before the next, so turns start at
  // 3, 7, 11 and 15 s and the fourth is panel 0 again.
  for (const auto& [at, panel] : {std::pair{2.9, -1}, std::pair{3.2, 0}, std::pair{4.9, 0}, std::pair{5.2, -1},
                                 std::pair{7.2, 1}, std::pair{11.2, 2}, std::pair{15.2, 0}}) {
    // The listed times count from the start of the cycle, so only the difference is stepped: from
    // 2.9 to 3.2 is 0.3 s.
    StepSeconds(at - elapsed);
    elapsed = at;
    EXPECT_EQ(shown(), panel) << at << " s";
  }
  // At 15.2 s panel 0 is on screen, so the start really has something to hide.
  StartTenSpotGame();
  EXPECT_EQ(shown(), -1);
  EXPECT_FALSE(panels.IsDisplaying());
}

}  // namespace
