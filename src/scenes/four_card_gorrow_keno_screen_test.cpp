/*
 * Checks the four-card Gorrow screen by loading its real scene and driving the game, display and
 * pterodactyl controllers found in it. The tests cover where eggs are placed, how egg hits
 * multiply a card's win, the timing and look of a delivery, the clearing of mini-board eggs and
 * the main board's badge. Much of the game state is static, so tests set positions and multipliers
 * directly before they act. Animation is advanced by explicit steps, counted at 60 frames to the
 * second.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/audio_clip.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_states.h"
#include "keno/games/four_card_gorrow_animation_controller.h"
#include "keno/games/four_card_gorrow_audio_manager.h"
#include "keno/games/four_card_gorrow_game.h"
#include "keno/games/four_card_gorrow_keno_card_display_controller.h"
#include "keno/games/four_card_gorrow_keno_paytable_board.h"
#include "keno/games/four_card_gorrow_multiplier_egg.h"
#include "keno/games/gorrow_keno_ball_draw_controller.h"
#include "scenes/gorrow_keno_screen.h"
#include "scenes/keno_scene_test_fixture.h"
#include "services/web/federated_user_system.h"

namespace {

// The four-card Gorrow screen, loaded as the app loads it.
class FourCardGorrowScreenTest : public KenoSceneTest {
protected:
  void SetUp() override {
    // The base fixture has to be ready before a scene can be loaded, and the instances below are
    // looked up after the load because the scene creates them.
    KenoSceneTest::SetUp();
    LoadScene(scenes::kFourCardGorrowScene);
    game = FourCardGorrowGame::Instance();
    display = dynamic_cast<FourCardGorrowKenoCardDisplayController*>(KenoCardDisplayController::Instance());
    pterodactyl = FourCardGorrowAnimationController::Instance();
    // A failed cast or absent instance ends the setup here, so no test body runs with a null
    // pointer.
    ASSERT_NE(game, nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_NE(pterodactyl, nullptr);
  }

  KenoCard& Card(int index) const { return *game->Cards[static_cast<std::size_t>(index)]; }
  // A card with its first four numbers picked and hit: a plain win of that card's table.
  void GiveWin(int index) const {
    // Sets the flags directly instead of drawing numbers, so a win can be staged without touching
    // egg hits or the game's state.
    for (int n = 0; n < 4; ++n) {
      Card(index).Values[static_cast<std::size_t>(n)]->IsPicked = true;
      Card(index).Values[static_cast<std::size_t>(n)]->IsHit = true;
    }
  }
  static bool InRollup() { return dynamic_cast<State::Rollup*>(StateManager::_instance()->ActiveState()) != nullptr; }

  FourCardGorrowGame* game = nullptr;
  FourCardGorrowKenoCardDisplayController* display = nullptr;
  FourCardGorrowAnimationController* pterodactyl = nullptr;
};

TEST_F(FourCardGorrowScreenTest, EggsAvoidEveryCardsPicksWhateverTheMainBoardShows) {
  for (int card = 0; card < 4; ++card) Card(card).QuickPick(10);
  // The overview shows no picks on the main board: the picks are the cards' own.
  display->LoadOverviewState();
  // The picks of all four cards go into one set, because an egg has to avoid every card's picks
  // and not just those of its own board. Numbers picked on several cards merge.
  std::set<int> picked;
  for (int card = 0; card < 4; ++card)
    for (const auto& value : Card(card).Values)
      if (value->IsPicked) picked.insert(value->Number);
  // Positions are random, so a single draw could pass by luck; repeating it makes an overlap very
  // likely to show.
  for (int draw = 0; draw < 500; ++draw) {
    FourCardGorrowGame::SetEggPositionValues();
    for (const auto& board : FourCardGorrowGame::EggPositions) {
      ASSERT_EQ(std::set<int>(board.begin(), board.end()).size(), 4u) << "two eggs on one number of a board";
      // Positions count from 0 and numbers from 1, so position 40 stands for number 41.
      for (int position : board) ASSERT_EQ(picked.count(position + 1), 0u) << "an egg on pick " << position + 1;
    }
  }
}

TEST_F(FourCardGorrowScreenTest, EachBoardCountsItsOwnEggsAndPaysItsOwnCardOneTwoSixTwelve) {
  EXPECT_EQ(FourCardGorrowKenoPaytableBoard::GetMultiplier(0), 1) << "logged, neutral";
  std::vector<int> seen;
  for (int eggs = 1; eggs <= 4; ++eggs) seen.push_back(FourCardGorrowKenoPaytableBoard::GetMultiplier(eggs));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 6, 12}));
  for (int card = 0; card < 4; ++card) GiveWin(card);
  // Taken before any egg is hit, this is the unmultiplied win against which the others are
  // compared. All four cards have the same hits, so one value serves for all.
  const int plain = Card(0).Winnings();
  ASSERT_GT(plain, 0);
  // Board 2 holds eggs on 41 to 44, board 0 one egg on 41; the others none of them.
  FourCardGorrowGame::EggPositions[2] = {40, 41, 42, 43};
  // Positions 70 to 72 are numbers 71 to 73, which this test does not draw, so board 0 stays at
  // one hit.
  FourCardGorrowGame::EggPositions[0] = {40, 70, 71, 72};
  // After 41, 42 and 43, board 2 has three eggs hit and pays 6 times the plain win. Board 0 has
  // one, which still pays 1 time.
  for (int number = 41; number <= 43; ++number) game->OnDraw(number);
  EXPECT_EQ(FourCardGorrowGame::AmountOfEggsHit, (std::vector<int>{1, 0, 3, 0}));
  EXPECT_EQ(Card(2).Winnings(), 6 * plain);
  EXPECT_EQ(Card(0).Winnings(), plain);
  EXPECT_EQ(Card(1).Winnings(), plain);
  // The fourth egg of board 2 lifts it from x6 to x12 without a new winning number, so the change
  // comes from the multiplier alone.
  game->OnDraw(44);
  EXPECT_EQ(Card(2).Winnings(), 12 * plain);
  EXPECT_EQ(FourCardGorrowGame::MultiplierOf(3), 1);
}

TEST_F(FourCardGorrowScreenTest, TheDeliveryDropsTheHighestCardsEggFirstAndCallsBackAfterSixPointOneSeconds) {
  auto* audio = AudioController::Get<FourCardGorrowAudioManager>();
  ASSERT_NE(audio, nullptr);
  // Clips of a known length replace the loaded ones, which lets the test tell by index which one
  // is playing.
  for (int eggs = 1; eggs <= 4; ++eggs) audio->pterodactyls[static_cast<std::size_t>(eggs - 1)] =
      engine::AudioClip::Create("pterodactyl" + std::to_string(eggs), 5.0f);
  GiveWin(1);
  GiveWin(3);
  FourCardGorrowGame::GorrowMultipliers = {1, 2, 1, 2};
  // The value -1 means not called yet and keeps the loop below running; the callback overwrites it
  // with the current frame.
  int calledBackAt = -1;
  int frame = 0;
  // Cards 1 and 3 both win and stand above x1, so two eggs are due and the clip at index 1 is
  // expected.
  pterodactyl->StartPterodactylFlight({1, 2, 1, 2}, [&] { calledBackAt = frame; });
  EXPECT_TRUE(AudioSourcePool::IsPlaying(audio->pterodactyls[1])) << "the clip for two eggs";
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio->pterodactyls[0]));
  std::vector<int> landingOrder;
  // Eight seconds is an upper limit, so a callback that fails to come ends in a failed check and
  // not in an endless loop.
  for (; frame < 8 * 60 && calledBackAt < 0; ++frame) {
    Step();
    // A size larger than the recorded list means an egg has just appeared. It is the last in the
    // list, and its parent tells which row it is meant for.
    if (landingOrder.size() < FourCardGorrowAnimationController::EggsInScene.size())
      landingOrder.push_back(FourCardGorrowAnimationController::EggsInScene.back()->Parent() ==
                                     &pterodactyl->pterodactylEggLandingPositions[3]->Object()
                                 ? 3
                                 : 1);
  }
  EXPECT_EQ(landingOrder, (std::vector<int>{3, 1}));
  // Dividing by 60.0 keeps the fraction. The callback is due around frame 366, with about six
  // frames of leeway either way.
  EXPECT_NEAR(calledBackAt / 60.0, 6.1, 0.1);
  EXPECT_TRUE(FourCardGorrowAnimationController::IsFlightActive()) << "put back at the next draw start";
}

TEST_F(FourCardGorrowScreenTest, AWinnerAtTwelveGetsTheGoldenEggAndNoWinnerGetsNoFlight) {
  bool called = false;
  pterodactyl->StartPterodactylFlight({2, 1, 1, 1}, [&] { called = true; });
  // No step has run yet, so the callback must come from within the call itself; a caller waiting
  // for the flight would otherwise hang.
  EXPECT_TRUE(called) << "a card at x2 without a win: no flight";
  EXPECT_TRUE(FourCardGorrowAnimationController::EggsInScene.empty());
  GiveWin(0);
  FourCardGorrowGame::GorrowMultipliers = {12, 1, 1, 1};
  pterodactyl->StartPterodactylFlight({12, 1, 1, 1}, [] {});
  // Long enough for the egg to have been dropped, so its look can be checked before it opens.
  StepSeconds(1.35);
  ASSERT_EQ(FourCardGorrowAnimationController::EggsInScene.size(), 1u);
  engine::SceneObject& egg = *FourCardGorrowAnimationController::EggsInScene.front();
  EXPECT_EQ(egg.GetComponent<engine::Image>()->sprite, pterodactyl->goldenEggGraphic);
  EXPECT_TRUE(egg.GetComponent<engine::Animator>()->GetBool(FourCardGorrowMultiplierEgg::Golden));
  EXPECT_EQ(egg.GetComponent<FourCardGorrowMultiplierEgg>()->multiplierDisplay->sprite, pterodactyl->multiplierSprites[2]);
  // Landed and hatched: the burst, then the multiplier.
  StepSeconds(1.5);
  EXPECT_TRUE(egg.GetComponent<FourCardGorrowMultiplierEgg>()->multiplierDisplay->Enabled());
}

TEST_F(FourCardGorrowScreenTest, AClearRemovesTheMiniBoardEggsOnceAndEmptiesTheirSlots) {
  FourCardGorrowGame::SetEggPositionValues();
  // Each raise stands for one drawn egg and fills that slot on the boards; slot 3 of board 2 is
  // then checked as a sample.
  for (int egg = 0; egg < 4; ++egg) GorrowKenoBallDrawController::OnDrawEgg.Raise(egg);
  ASSERT_NE(FourCardGorrowKenoCardDisplayController::_eggObjectsInScene[2][3], nullptr);
  // The flag is lowered before each clear so that the call has a game to clear.
  game->LastGameCleared = false;
  game->ClearLastGame();
  for (const auto& board : FourCardGorrowKenoCardDisplayController::_eggObjectsInScene)
    for (const engine::SceneObject* slot : board) EXPECT_EQ(slot, nullptr);
  // A frame passes before the second clear, which then meets empty slots and must not reach for
  // the eggs already removed.
  Step();
  game->LastGameCleared = false;
  game->ClearLastGame();
  Step();
  // A position of -1 marks a slot without an egg, which cannot match a number since positions
  // start at 0.
  EXPECT_EQ(FourCardGorrowGame::EggPositions[0][0], -1);
}

TEST_F(FourCardGorrowScreenTest, AMainBoardCellShowsTheWheelBadgeOnlyInTheSingleCardView) {
  auto& cell = *dynamic_cast<FourCardGorrowKenoBoardBadgeValue*>(display->boardValues[0]);
  // The image is fetched once, but its sprite is read again after each change of view, so both
  // checks see the current badge.
  const engine::Image* badge = cell.pickBadge->GetComponent<engine::Image>();
  display->OnCardSelected(0);
  EXPECT_EQ(badge->sprite, cell.wheelBadge);
  display->LoadDrawState();
  EXPECT_NE(badge->sprite, cell.wheelBadge);
}

}  // namespace
