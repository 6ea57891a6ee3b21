/*
 * Plays the reel game's scripted two-hand tutorial on a fully built Spin screen and checks the
 * holds it accepts, the rows it lays, its award and its telemetry. The fixture loads the screen,
 * activates the tutorial and keeps a pointer to it. Tests then press its buttons and advance
 * frames until the main hand's reels stand still. Progress is held in static members of the
 * tutorial, so it outlives a screen: the fixture resets it around each test, and the second test
 * checks that a reload does so too.
 */
#include "scenes/spin_tutorial_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/credit_manager.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_interface.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/register_all.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "shell/app_constants.h"
#include "tutorials/spin_tutorial.h"

namespace {

// The reel game's tutorial on the built Spin screen, driven through its own buttons' operations
// and the main hand's card input, as a player's taps reach them.
class SpinTutorialSceneTest : public PanelTest {
protected:
  // The order matters: static state is cleared before the load, the builders are registered before
  // a scene is asked for by name, and the tutorial is activated only once the screen has run for
  // half a second. The pointer is read last, after activation has had its own frames.
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    engine::Random::InitState(7);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    CreditManager::SetCoins(1000000);
    engine::SceneManager::Instance().Load("Spin");
    Run(0.5f);
    ASSERT_NE(SpinDealer::_instance(), nullptr);
    GameInterface::_instance()->ActivateTutorial();
    Run(0.1f);
    tutorial = dynamic_cast<SpinTutorial*>(GameInterface::_instance()->tutorial);
    ASSERT_NE(tutorial, nullptr);
  }
  // The base fixture tears down first; the static tutorial state goes afterwards, so the next test
  // starts from index 0.
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  static void Reset() {
    ResetBuiltScreen();
    SpinTutorial::ResetForTests();
  }
  static SpinHand& Main() { return *dynamic_cast<SpinHand*>(SpinDealer::_instance()->hands.front()); }
  // At most 600 frames of 0.05 s, or 30 seconds of game time, so reels that never stop fail a
  // later check instead of hanging the run. The extra frame lets the game react to the stop before
  // a test reads the index.
  static void UntilStopped() {
    for (int frame = 0; frame < 600 && Main().View()->IsSpinning(); ++frame) Frame(0.05f);
    Frame();
  }
  // A toggle: the first tap on a position holds its card and the next one releases it. Positions
  // count from 0 at the left.
  static void Tap(int position) { Main().View()->swipeableCardsArea->NotifyHoldStateChange(position); }
  // Each card is followed by a space, the last one too, so expected strings must end in a space as
  // well.
  static std::string MiddleRow() {
    std::string row;
    for (SpinReel* reel : Main().View()->Reels) row += reel->ShownCard(1)->ToString() + " ";
    return row;
  }
  void DealAndWait() {
    tutorial->DealPressed();
    UntilStopped();
  }

  // An event of that name without the parameter still adds an entry, so the length of the result
  // is the number of such events.
  static std::vector<std::string> Logged(const std::string& name, const std::string& parameter) {
    std::vector<std::string> values;
    for (const auto& event : Analytics()->events)
      if (event.name == name) values.push_back(event.parameters.count(parameter) ? event.parameters.at(parameter) : "");
    return values;
  }

  // Borrowed from the game interface in SetUp and tied to the screen loaded there. After another
  // load, use the static members instead.
  SpinTutorial* tutorial = nullptr;
};

TEST_F(SpinTutorialSceneTest, TheDrawWaitsForExactlyTheAskedHoldsAndLaysTheDemonstrationRows) {
  DealAndWait();
  EXPECT_EQ(SpinTutorial::TutorialIndex(), 2);
  EXPECT_EQ(MiddleRow(), Card(Card::Seven, Card::Hearts).ToString() + " " + Card(Card::Ace, Card::Clubs).ToString() +
                             " " + Card(Card::Eight, Card::Spades).ToString() + " " +
                             Card(Card::Ace, Card::Hearts).ToString() + " " + Card(Card::Ace, Card::Diamonds).ToString() + " ");
  // Positions 1, 3 and 4 are the aces the script asks for; position 0 is the seven. Holding more
  // than the asked cards is refused just like holding fewer, and the refused draw leaves the index
  // at 2.
  for (int position : {0, 1, 3, 4}) Tap(position);
  EXPECT_FALSE(tutorial->ValidHolds()) << "the seven held too";
  tutorial->DrawPressed();
  EXPECT_EQ(SpinTutorial::TutorialIndex(), 2);
  Frame();
  Tap(0);
  EXPECT_TRUE(tutorial->ValidHolds());
  Frame();
  Tap(3);
  EXPECT_FALSE(tutorial->ValidHolds()) << "an ace released";
  tutorial->DrawPressed();
  EXPECT_EQ(SpinTutorial::TutorialIndex(), 2);
  Frame();
  Tap(3);
  ASSERT_TRUE(tutorial->ValidHolds());
  EXPECT_TRUE(SpinTutorial::TutorialDealStateActive);
  tutorial->DrawPressed();
  EXPECT_FALSE(SpinTutorial::TutorialDealStateActive);
  tutorial->JamPressed();
  EXPECT_FALSE(Main().View()->IsSpinning()) << "the stop button stops every reel";
  UntilStopped();
  EXPECT_EQ(SpinTutorial::TutorialIndex(), 4);
  std::string aces;
  for (const auto& [rank, suit] : std::vector<std::pair<Card::Ranks, Card::Suits>>{
           {Card::Six, Card::Spades}, {Card::Ace, Card::Clubs}, {Card::Ace, Card::Spades},
           {Card::Ace, Card::Hearts}, {Card::Ace, Card::Diamonds}})
    aces += Card(rank, suit).ToString() + " ";
  EXPECT_EQ(MiddleRow(), aces);

  // The second hand goes through the same steps, now with the jacks at positions 1 and 2 held. The
  // draw adds a third at position 3, which makes the promised three of a kind.
  Run(6.0f);
  DealAndWait();
  EXPECT_EQ(SpinTutorial::TutorialIndex(), 5);
  Tap(1);
  Frame();
  Tap(2);
  ASSERT_TRUE(tutorial->ValidHolds());
  tutorial->DrawPressed();
  UntilStopped();
  std::string jacks;
  for (const auto& [rank, suit] : std::vector<std::pair<Card::Ranks, Card::Suits>>{
           {Card::Ace, Card::Clubs}, {Card::Jack, Card::Clubs}, {Card::Jack, Card::Spades},
           {Card::Jack, Card::Hearts}, {Card::Four, Card::Spades}})
    jacks += Card(rank, suit).ToString() + " ";
  EXPECT_EQ(MiddleRow(), jacks);
  EXPECT_TRUE(tutorial->Complete());
  // The script has seven texts, indexes 0 to 6, so 7 is one past the last.
  EXPECT_EQ(SpinTutorial::TutorialIndex(), 7);

  Run(6.0f);
  const std::int64_t coins = CreditManager::Credits();
  // Ending twice must pay the award once. The single offer step checked below covers the same
  // repeat.
  tutorial->EndTutorial();
  tutorial->EndTutorial();
  Run(0.2f);
  EXPECT_EQ(CreditManager::Credits(), coins + AppConstants::TutorialAward());
  EXPECT_TRUE(Tutorial::TutorialCompleted());
  // DrawPressed ran three times in the first hand, but the two refused presses left no step here.
  EXPECT_EQ(Logged("LogTutorialStep", "stepName"),
            (std::vector<std::string>{"First Hand Deal Pressed", "First Hand Draw Pressed", "Second Hand Deal Pressed",
                                      "Second Hand Draw Pressed"}));
  EXPECT_EQ(Logged("LogTutorialStep", "tutorialName"), std::vector<std::string>(4, "Spin"));
  EXPECT_EQ(Logged("LogTutorialComplete", "tutorialName"), std::vector<std::string>{AppConstants::AppName()});
  EXPECT_EQ(Logged("LogUserOnBoardingStep", "stepName"), std::vector<std::string>{"new_player_offer_dialog"});
}

// Left before the first draw, the tutorial must not leave every later screen's bet buttons dead,
// nor a second run starting past its last state.
TEST_F(SpinTutorialSceneTest, LeavingTheScreenMidTutorialFreesTheBetButtonsAndRestartsTheScript) {
  // Stops between deal and draw, the state in which the static flag is still set, as the two
  // ASSERTs confirm before the reload.
  DealAndWait();
  ASSERT_TRUE(SpinTutorial::TutorialDealStateActive);
  ASSERT_EQ(SpinTutorial::TutorialIndex(), 2);
  engine::SceneManager::Instance().Load("Spin");
  Run(0.5f);
  EXPECT_FALSE(SpinTutorial::TutorialDealStateActive);
  EXPECT_EQ(SpinTutorial::TutorialIndex(), 0);
  const BetManager& bets = *BetManager::_instance();
  const int before = bets.GetTotalBet();
  engine::SceneObject* betMax = engine::SceneManager::Instance().ActiveScene().Find("BetMaxButton");
  ASSERT_NE(betMax, nullptr);
  // The press goes through the bet button itself, since a flag left set would block it there; a
  // higher total bet shows that it got through.
  betMax->GetComponent<BetButton>()->Pressed();
  EXPECT_GT(bets.GetTotalBet(), before);
}

}  // namespace
