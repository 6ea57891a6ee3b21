/*
 * Tests the wheel game's round on its built scenes, in both layouts. Each test opens a scene by
 * name, then calls the bonus directly or runs frames until the round reaches a state. The managers
 * and settings are static and outlive a scene, so the fixture resets them before it opens one and
 * again after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "poker/core/card.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/games/multihand/corlith_panel.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/games/multihand/hundred_wheel_bonus_controller.h"
#include "poker/games/multihand/hundred_wheel_config.h"
#include "poker/games/multihand/hundred_wheel_multipliers.h"
#include "poker/games/multihand/hundred_wheel_round.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_interface.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "shell/dialog_system.h"
#include "tutorials/corlith_tutorial.h"

namespace {

CardPtr MakeCard(Card::Ranks rank, Card::Suits suit) { return std::make_shared<Card>(rank, suit); }

// The wheel game's screen as the player gets it, in either layout.
class HundredWheelScreenTest : public PanelTest {
protected:
  void Open(const std::string& scene) {
    Reset();
    // A fixed seed makes the cards the same on every run.
    engine::Random::InitState(71);
    engine::Screen::SetSize(720, 1280);
    GiveCoins(100000);
    // Scenes are loaded by name, so they have to be registered first.
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load(scene);
    // These frames let the scene's objects set themselves up before the managers are looked up.
    for (int i = 0; i < 10; ++i) Frame();
    // Instance casts the live dealer, so a scene with another kind of dealer gives null and fails
    // the check below.
    dealer = HundredWheelDealer::Instance();
    bets = dynamic_cast<HandsBetManager*>(BetManager::_instance());
    bonus = HundredWheelBonusController::Instance();
    ASSERT_NE(dealer, nullptr);
    ASSERT_NE(bets, nullptr);
    ASSERT_NE(bonus, nullptr);
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  static void Reset() {
    ResetBuiltScreen();
    CorlithWinDisplay::ResetForTests();
    EvaluationColours::ResetForTests();
    CorlithTutorial::ResetForTests();
    HundredWheelConfig::ResetForTests();
    HundredWheelBonusController::ResetForTests();
  }
  static State* Active() { return StateManager::_instance()->ActiveState(); }
  template <typename S>
  static void FramesUntil(int limit = 60 * 600) {
    // Gives up quietly after 36000 frames, so that a stuck round can't hang the run. A caller has
    // to check for itself which state was reached.
    for (int frames = 0; !dynamic_cast<S*>(Active()) && frames < limit; ++frames) Frame();
  }
  // Writes the cards straight into the hand. No draw happens, so the test must report the hand
  // through OnHandDrawn.
  void GiveFourSevens(int index) {
    dealer->hands[static_cast<std::size_t>(index)]->Cards = {
        MakeCard(Card::Seven, Card::Spades), MakeCard(Card::Seven, Card::Clubs), MakeCard(Card::Seven, Card::Hearts),
        MakeCard(Card::Seven, Card::Diamonds), MakeCard(Card::Two, Card::Spades)};
  }
  // A winning hand with three sevens, close to the fours but not allowed to mark the bonus.
  void GiveFullHouse(int index) {
    dealer->hands[static_cast<std::size_t>(index)]->Cards = {
        MakeCard(Card::Seven, Card::Spades), MakeCard(Card::Seven, Card::Clubs), MakeCard(Card::Seven, Card::Hearts),
        MakeCard(Card::Two, Card::Diamonds), MakeCard(Card::Two, Card::Spades)};
  }

  HundredWheelDealer* dealer = nullptr;
  HandsBetManager* bets = nullptr;
  HundredWheelBonusController* bonus = nullptr;
};

TEST_F(HundredWheelScreenTest, OnlyFoursAreMarkedWhileTheBonusIsBetAndRowsCountTheirOwn) {
  Open("CorlithWheel");
  ASSERT_EQ(dealer->hands.size(), 100u);
  EXPECT_EQ(bonus->activatingHands.size(), 100u);
  ASSERT_TRUE(bonus->IsEnabled) << "the screen opens with the bonus bet placed";
  // Fills rows 0 and 1 with full houses, then puts fours in hand 3 (row 3 / 10 = 0) and hand 12
  // (row 1). Each of the two badges must count 1 and the total must be 2.
  for (int i = 0; i < 20; ++i) GiveFullHouse(i);
  GiveFourSevens(3);
  GiveFourSevens(12);
  for (int i = 0; i < 20; ++i) bonus->OnHandDrawn(i);
  EXPECT_TRUE(PellmireBonusManager::HandActivatesBonus(*dealer->hands[3]));
  EXPECT_FALSE(PellmireBonusManager::HandActivatesBonus(*dealer->hands[4]));
  EXPECT_EQ(bonus->NumActiveHands, 2);
  EXPECT_TRUE(bonus->HandHasActivatedBonus(12));
  EXPECT_FALSE(bonus->HandHasActivatedBonus(4));
  // Just outside 0 to 99 on either side: the answer must be false.
  EXPECT_FALSE(bonus->HandHasActivatedBonus(-1));
  EXPECT_FALSE(bonus->HandHasActivatedBonus(100));
  ASSERT_NE(bonus->handMultipliers, nullptr);
  EXPECT_EQ(bonus->handMultipliers->ShowingMultipliers[0], 1);
  EXPECT_EQ(bonus->handMultipliers->ShowingMultipliers[1], 1);
  // Hands 20 to 29 were never reported, so their badge stays at 0 and hidden.
  EXPECT_EQ(bonus->handMultipliers->ShowingMultipliers[2], 0);
  EXPECT_TRUE(bonus->handMultipliers->multipliers[0]->Object().ActiveSelf());
  EXPECT_FALSE(bonus->handMultipliers->multipliers[2]->Object().ActiveSelf());

  // Without the bonus bet nothing is marked, and the change clears what was.
  bets->BonusBetPerHand = 0;
  // Writing the field tells nobody; the event makes the controller look at the bet again.
  BetManager::onBetChanged.Raise();
  EXPECT_FALSE(bonus->IsEnabled);
  EXPECT_EQ(bonus->NumActiveHands, 0);
  EXPECT_FALSE(bonus->handMultipliers->multipliers[0]->Object().ActiveSelf());
  // Hand 3 still holds four sevens, so only the missing bet can keep it unmarked.
  bonus->OnHandDrawn(3);
  EXPECT_EQ(bonus->NumActiveHands, 0);
}

TEST_F(HundredWheelScreenTest, TheWheelWinJoinsTheRoundOnceAndANewRoundStartsWithoutIt) {
  Open("CorlithWheel");
  std::int32_t hands = 0;
  // Sums the hands before the wheel win is set, to give a figure that doesn't depend on TotalWin.
  // Empty slots count as 0.
  for (const Hands::Hand* hand : dealer->hands) hands += hand ? hand->Win() : 0;
  // Sets the win directly, without a spin.
  bonus->SetWheelWin(700);
  EXPECT_EQ(dealer->TotalWin(), hands + 700);
  StateManager::_instance()->BeginNextState();
  FramesUntil<Hold>();
  ASSERT_NE(dynamic_cast<Hold*>(Active()), nullptr);
  EXPECT_EQ(bonus->WheelWin(), 0);
  // The deal has changed the cards, so the earlier sum no longer holds and the hands are added up
  // again.
  std::int32_t dealt = 0;
  for (const Hands::Hand* hand : dealer->hands) dealt += hand ? hand->Win() : 0;
  EXPECT_EQ(dealer->TotalWin(), dealt);
}

TEST_F(HundredWheelScreenTest, ThePortraitDrawAnnouncesEachGroupOfTenBeforeItIsDrawn) {
  Open("CorlithWheel_Portrait");
  ASSERT_NE(dynamic_cast<HundredWheelDealer_Portrait*>(dealer), nullptr);
  std::vector<int> groups;
  // Subscribed before the draw, so that no group is missed. Declared after groups, it is destroyed
  // first, and the callback can't reach a dead vector.
  const engine::Subscription subscription =
      CorlithGameInterface_Portrait::onHandGroupChanged.Subscribe([&groups](int g) { groups.push_back(g); });
  StateManager::_instance()->BeginNextState();
  FramesUntil<Hold>();
  // The first step deals up to the hold, and this one starts the draw that raises the groups.
  StateManager::_instance()->BeginNextState();
  FramesUntil<Idle>();
  ASSERT_NE(dynamic_cast<Idle*>(Active()), nullptr);
  // Group 0 comes at hand 1 and groups 1 to 9 at hands 10 to 90, so ten entries in this order also
  // show that none was raised twice.
  EXPECT_EQ(groups, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
