/*
 * Tests the multiplier games on two levels. Small scenes built by hand hold a bet manager, a
 * multiplier manager and named faces, so draws, roll-up times, labels and bet steps can be checked
 * exactly by running frames. The screen fixtures load whole registered scenes and check which
 * parts they carry and how these react. Managers are reached through static instances, so the
 * fixtures reset them before and after a test, and they seed the random generator so that draws
 * repeat.
 */
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/multihand/dglm_bonus.h"
#include "poker/games/multihand/dglm_displays.h"
#include "poker/games/multihand/dglm_round.h"
#include "poker/round/pick.h"
#include "poker/games/multihand/glm_colours.h"
#include "poker/games/multihand/glm_manager.h"
#include "poker/games/multihand/glm_multiplier_weights.h"
#include "poker/games/multihand/glm_pick.h"
#include "poker/games/multihand/glm_round.h"
#include "poker/round/bet_manager.h"
#include "poker/round/card_input_area.h"
#include "poker/round/hand_interface.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hold.h"
#include "poker/round/swipeable_cards.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/round/dealer.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hand.h"
#include "poker/round/rollup.h"
#include "poker/round/side_cat.h"
#include "poker/round/state_manager.h"
#include "poker/round/win_amount_helper.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/poker_screen.h"
#include "scenes/register_all.h"
#include "shell/dialog_system.h"

namespace {

// Both ends of each range are rolled, so a boundary moved by one fails here. 1500 and -1 lie just
// outside the table and give the fallback of 1.
TEST(GLMMultiplierWeightsTest, RollsMapToTheirRowsAtEveryBoundary) {
  const std::pair<int, int> cases[] = {{0, 1},    {1399, 1}, {1400, 2}, {1416, 2}, {1417, 3}, {1449, 3},
                                       {1450, 4}, {1465, 4}, {1466, 5}, {1489, 5}, {1490, 8}, {1495, 8},
                                       {1496, 10}, {1499, 10}, {1500, 1}, {-1, 1}};
  for (const auto& [roll, value] : cases) EXPECT_EQ(GLMMultiplierWeights::MultiplierForRoll(roll), value) << roll;
}

// A scene with a bet manager, a dealer with one plain hand and the multiplier manager.
class GLMTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    // The manager is a static instance, so anything an earlier test left has to go before this
    // scene adds its own.
    GLMManager::ResetForTests();
    engine::Random::InitState(3);
    engine::SceneObject& root = engine::CreateObject("Screen");
    bets = &root.AddComponent<BetManager>();
    bets->Bets = {5};
    bets->BonusBets = {5};
    audio = &root.AddChild("Audio").AddComponent<GLMAudio>();
    audio->bonusMultiplierRollup = Clip("rollup", 2.0f);
    engine::SceneObject& managerObject = root.AddChild("GLMManager");
    manager = &managerObject.AddComponent<GLMManager>();
    // Pushed in the order of kFaceValues because the manager finds a face by index: 10 converts to
    // index 5, so its sprite must be the sixth.
    for (int value : GLMManager::kFaceValues)
      manager->multiplierSprites.push_back(Face("multiplier_" + std::to_string(value)));
    manager->multiplicationSymbol = Face("symbol");
    multiplier = &root.AddChild("Multiplier");
    manager->multiplierObject = multiplier;
    manager->multiplierImageInHand = &multiplier->AddChild("InHand").AddComponent<engine::Image>();
    placeHolder = &root.AddChild("PlaceHolder");
    placeHolder->AddComponent<engine::Image>();
    manager->multiplierPlaceHolder = placeHolder;
    // Hidden from the start, so a test that finds it active knows that creating a multiplier
    // switched it on.
    multiplier->SetActive(false);
    Frame();
  }
  void TearDown() override {
    GLMManager::ResetForTests();
    PanelTest::TearDown();
  }
  static SpritePtr Face(const std::string& name) { return std::make_shared<engine::Sprite>(engine::Sprite{name, {}, {}}); }
  // The name of the face on the rolling multiplier, or an empty string while it has none. It tells
  // tests which face is up without comparing sprite pointers.
  std::string InHand() const {
    const auto& sprite = manager->multiplierImageInHand->sprite;
    return sprite ? sprite->name : "";
  }

  BetManager* bets = nullptr;
  GLMAudio* audio = nullptr;
  GLMManager* manager = nullptr;
  engine::SceneObject* multiplier = nullptr;
  engine::SceneObject* placeHolder = nullptr;
};

TEST_F(GLMTest, WithoutTheFirstHandsBonusBetNoMultiplierIsDrawn) {
  bets->BonusBets = {0};
  // A copy of the generator's state. Comparing it afterwards shows whether a number was drawn,
  // which the result can't tell, since a roll from 0 to 1399 gives 1 as well.
  const engine::MersenneTwister64 before = engine::Random::Generator();
  EXPECT_EQ(GLMMultiplierWeights::ReturnMultiplier(), 1);
  EXPECT_TRUE(engine::Random::Generator() == before) << "no number may be drawn without the bonus bet";
  // Only the first hand's bonus bet counts.
  bets->Bets = {5, 5};
  bets->BonusBets = {0, 5};
  EXPECT_EQ(GLMMultiplierWeights::ReturnMultiplier(), 1);
  EXPECT_TRUE(engine::Random::Generator() == before);
  bets->BonusBets = {5, 5};
  // The result is ignored because the roll may well give 1; only the generator's changed state
  // matters.
  GLMMultiplierWeights::ReturnMultiplier();
  EXPECT_FALSE(engine::Random::Generator() == before);
}

TEST_F(GLMTest, FacesAndFramesWrapOverTheSixFaces) {
  EXPECT_EQ(manager->ConvertMultiplierToIndex(2), 0);
  EXPECT_EQ(manager->ConvertMultiplierToIndex(8), 4);
  EXPECT_EQ(manager->ConvertMultiplierToIndex(10), 5);
  // 6 is not one of the faces, so it falls back to index 0, the face of 2.
  EXPECT_EQ(manager->ConvertMultiplierToIndex(6), 0);
  // Frame numbers repeat every six faces: 7 is one full turn plus 1, and 10 is one full turn plus
  // 4.
  EXPECT_EQ(manager->GetFrameIndexFromTarget(7), 1);
  EXPECT_EQ(manager->GetFrameIndexFromTarget(10), 4);
}

TEST_F(GLMTest, NoMultiplierShowsNothing) {
  // A value of 1 must not start the animation, or the deal would wait on IsAnimating with nothing
  // to see.
  manager->CreateMultiplier(1, 2);
  EXPECT_EQ(manager->Multiplier, 1);
  EXPECT_FALSE(manager->IsAnimating);
  EXPECT_FALSE(multiplier->ActiveSelf());
}

TEST_F(GLMTest, AMultiplierRollsForAllButTheClipsLastSecondThenLandsOnThePlaceHolder) {
  // The value is set at once and only the picture lags behind, so Multiplier can be read before
  // the landing while IsAnimating still holds the deal.
  manager->CreateMultiplier(10, 1);
  EXPECT_EQ(manager->Multiplier, 10);
  EXPECT_TRUE(manager->IsAnimating);
  EXPECT_TRUE(multiplier->ActiveSelf());
  // A 2 s clip: one second of rolling, a second on the last face, then the landing.
  Run(0.9f, 0.05f);
  EXPECT_TRUE(manager->IsAnimating);
  // 0.9 + 0.3 = 1.2 s is past the roll but short of the landing, so the final face shows while
  // IsAnimating is still set. Another second makes 2.2 s, past the end of the 2 s clip.
  Run(0.3f, 0.05f);
  EXPECT_EQ(InHand(), "multiplier_10");
  EXPECT_TRUE(manager->IsAnimating);
  Run(1.0f, 0.05f);
  EXPECT_FALSE(manager->IsAnimating);
  // After the landing the place-holder carries the face, and the moving object is switched off so
  // that the face isn't shown twice.
  EXPECT_EQ(placeHolder->GetComponent<engine::Image>()->sprite->name, "multiplier_10");
  EXPECT_FALSE(multiplier->ActiveSelf());
}

TEST_F(GLMTest, ARollUpClipUnderASecondRollsForNoTimeRatherThanBackwards) {
  EXPECT_FLOAT_EQ(GLMManager::RollDuration(2.5f), 1.5f);
  // Taking the last second off 0.4 s would leave -0.6 s, so the duration stops at 0.
  EXPECT_FLOAT_EQ(GLMManager::RollDuration(0.4f), 0.0f);
  EXPECT_FLOAT_EQ(GLMManager::RollDuration(0.0f), 0.0f);
  audio->bonusMultiplierRollup = Clip("short", 0.4f);
  manager->CreateMultiplier(3, 0);
  // With no rolling time only the second on the last face remains, so 1.3 s are enough for the
  // landing.
  Run(1.3f, 0.05f);
  EXPECT_FALSE(manager->IsAnimating);
  EXPECT_EQ(placeHolder->GetComponent<engine::Image>()->sprite->name, "multiplier_3");
}

TEST_F(GLMTest, TheResetPutsTheSymbolBackAndTheHandWinsTheMultiplierOnlyAtTheMaximum) {
  GLMHand& hand = engine::CreateObject("Hand").AddComponent<GLMHand>();
  manager->CreateMultiplier(8, 0);
  EXPECT_EQ(hand.GetMultiplier(true), 8);
  // The multiplier is still 8 here; the flag alone brings the hand back to 1.
  EXPECT_EQ(hand.GetMultiplier(false), 1);
  // No frame has run since the multiplier was created, so this reset comes in the middle of the
  // roll-up and must put the symbol back without waiting for a landing.
  manager->ResetMultiplier();
  EXPECT_EQ(manager->Multiplier, 1);
  EXPECT_EQ(hand.GetMultiplier(true), 1);
  EXPECT_EQ(placeHolder->GetComponent<engine::Image>()->sprite->name, "symbol");
}

TEST_F(GLMTest, TheFlashTakesTheGreenAndPinkFacesInPlaceOfThePlaceHolder) {
  engine::SceneObject& flash = engine::CreateObject("Flash");
  flash.AddComponent<engine::Image>();
  GLMMultiplierFlash& script = flash.AddComponent<GLMMultiplierFlash>();
  // Both lists follow the order of kFaceValues, so one index gives the same value in green and in
  // pink.
  for (int value : GLMManager::kFaceValues) {
    manager->multiplierSpritesWithXGreen.push_back(Face("green_" + std::to_string(value)));
    manager->multiplierSpritesWithXPink.push_back(Face("pink_" + std::to_string(value)));
  }
  manager->multiplierFlash = &flash;
  // The 3 is an index and not a multiplier: the faces run 2, 3, 4, 5, 8, 10, so index 3 is the
  // face of 5.
  manager->EnableFlash(3, true);
  EXPECT_FALSE(placeHolder->ActiveSelf());
  EXPECT_EQ(script.mainSprite->name, "green_5");
  EXPECT_EQ(script._alternativeSprite->name, "pink_5");
  EXPECT_FLOAT_EQ(GLMMultiplierFlash::_flashTimeOne, 0.5f);
  // The reset has to undo both halves of the swap: the flash goes off and the place-holder comes
  // back.
  manager->ResetMultiplier();
  EXPECT_FALSE(flash.ActiveSelf());
  EXPECT_TRUE(placeHolder->ActiveSelf());
}

TEST_F(GLMTest, TheDrawLabelAddsABlankTheMultiplierAndX) {
  engine::SceneObject& object = engine::CreateObject("Dealer");
  GLMDealer& dealer = object.AddComponent<GLMDealer>();
  GLMHand& hand = object.AddChild("Hand").AddComponent<GLMHand>();
  engine::Text& label = object.AddChild("Label").AddComponent<engine::Text>();
  dealer.hands = {&hand};
  dealer.drawHandLabel = &label;
  hand.Eval = EvalType::FullHouse;
  dealer.DisplayDrawHandEval();
  EXPECT_EQ(label.text, "Full House");
  // Set directly, with no animation, because the label reads only the manager's value. At 1
  // nothing is added; from 2 on the suffix appears.
  manager->Multiplier = 8;
  dealer.DisplayDrawHandEval();
  EXPECT_EQ(label.text, "Full House 8X");
  // The multiplier is still 8, so the empty label shows that the evaluation is checked before any
  // suffix is added.
  hand.Eval = EvalType::None;
  dealer.DisplayDrawHandEval();
  EXPECT_EQ(label.text, "");
}

TEST_F(GLMTest, ThePickButtonWalksItsEntriesAndForcesTheDealMultiplier) {
  engine::SceneObject& object = engine::CreateObject("Pick");
  GLMPick& pick = object.AddComponent<GLMPick>();
  GLMPickMultiplier& choice = object.AddChild("Choice").AddComponent<GLMPickMultiplier>();
  // The entries start with 1, the one that forces nothing, so the button rests on it after a
  // reset.
  for (int value : {1, 2, 3, 4, 5, 8, 10}) choice.multipliers.push_back({value, Face(std::to_string(value))});
  pick.dealMultiplier = &choice;
  ASSERT_EQ(GLMPick::_instance(), &pick);
  // Seven presses over seven entries go once round, back to index 0 and its value of 1.
  for (int press = 0; press < 7; ++press) choice.SelectNext();
  EXPECT_EQ(pick.PickedMultiplier(), 1);
  // Without a bonus bet the weighted draw can only give 1, so the 3 seen further down must come
  // from the button.
  bets->BonusBets = {0};
  manager->OnChosenCardDealt(0);
  EXPECT_EQ(manager->Multiplier, 1);
  // Two presses lead from index 0 to index 2, whose value is 3.
  choice.SelectNext();
  choice.SelectNext();
  manager->OnChosenCardDealt(0);
  EXPECT_EQ(manager->Multiplier, 3) << "the chosen value replaces the weighted draw";
}

TEST_F(GLMTest, ColoursComeFromTheFirstPairListingTheCategoryAndAreOpaque) {
  using GLMWheel::GLMColours;
  const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  // The colour table is reached statically, so one left by another test would spoil the check for
  // white without a table.
  GLMColours::ResetForTests();
  EXPECT_EQ(GLMColours::GetColour(EvalType::Flush), white) << "no table: white";
  auto& colours = engine::CreateObject("Colours").AddComponent<GLMColours>();
  // TwoPair stands in both pairs so that the order decides: red from the first must win over blue.
  // Red's alpha of 0.5 must come back as 1.
  colours.colourPairs = {{{EvalType::Flush, EvalType::TwoPair}, {1.0f, 0.0f, 0.0f, 0.5f}},
                         {{EvalType::TwoPair}, {0.0f, 0.0f, 1.0f, 1.0f}}};
  EXPECT_EQ(GLMColours::GetColour(EvalType::TwoPair), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(GLMColours::GetColour(EvalType::Straight), white);

  engine::SceneObject& strip = engine::CreateObject("Strip");
  auto& indicator = strip.AddComponent<GLMHandIndicator>();
  indicator.background = &strip.AddComponent<engine::Image>();
  indicator.Show("Flush", 30, EvalType::Flush, 1);
  EXPECT_EQ(indicator.background->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  // Taken away again so that later tests start without a colour table.
  GLMColours::ResetForTests();
}

// The double game's manager on a several-hand screen with its bet manager.
class DGLMTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    GLMManager::ResetForTests();
    engine::Random::InitState(3);
    engine::SceneObject& root = engine::CreateObject("Screen");
    bets = &root.AddComponent<DGLMHandsBetManager>();
    bets->maximumBonusBetPerHand = 2;
    bets->Bets = {5, 5, 5};
    bets->BonusBets = {2, 2, 2};
    root.AddChild("Audio").AddComponent<GLMAudio>().bonusMultiplierRollup = Clip("rollup", 1.5f);
    manager = &root.AddChild("Manager").AddComponent<DGLMBonusManager>();
    // Seven faces here, with 20 as the last one at index 6.
    for (int value : {2, 3, 4, 5, 8, 10, 20}) manager->multiplierSprites.push_back(Face("face_" + std::to_string(value)));
    // The index is the value less one, so static_20 sits at index 19.
    for (int value = 1; value <= 20; ++value) manager->staticSprites.push_back(Face("static_" + std::to_string(value)));
    // A total of two multipliers can be any number and not just a face value, so these run through
    // every total from 2 to 20; paid_8 sits at index 6.
    for (int total = 2; total <= 20; ++total)
      manager->multiplierSpritesWithXGreen.push_back(Face("paid_" + std::to_string(total)));
    placeHolder = &root.AddChild("PlaceHolder");
    placeHolder->AddComponent<engine::Image>();
    manager->multiplierPlaceHolder = placeHolder;
    Frame();
    // Subscribed after the first frame, so totals holds only what a test itself sets off.
    changed = DGLMBonusManager::onMultiplierChanged.Subscribe([this](int total) { totals += std::to_string(total) + " "; });
  }
  void TearDown() override {
    // The callback writes to totals through this, and totals is destroyed before changed because
    // it is declared later. Dropping the subscription here keeps a late event from reaching a dead
    // string.
    changed.Reset();
    GLMManager::ResetForTests();
    PanelTest::TearDown();
  }
  static SpritePtr Face(const std::string& name) {
    return std::make_shared<engine::Sprite>(engine::Sprite{name, {}, {}});
  }
  std::string PlaceHolderFace() const {
    const auto& sprite = placeHolder->GetComponent<engine::Image>()->sprite;
    return sprite ? sprite->name : "";
  }

  DGLMHandsBetManager* bets = nullptr;
  DGLMBonusManager* manager = nullptr;
  engine::SceneObject* placeHolder = nullptr;
  engine::Subscription changed;
  std::string totals;
};

TEST_F(DGLMTest, ADealAndADrawMultiplierAddUpAndEachLandingAnnouncesTheTotal) {
  DGLMHand& hand = engine::CreateObject("Hand").AddComponent<DGLMHand>();
  // The reset announces its total too, which is the leading 1 in the expected "1 3 8 ".
  manager->ResetMultiplier();
  manager->CreateMultiplier(3, 0);
  // The 1.5 s clip means half a second of rolling and one second on the last face, so 2 s take in
  // the landing and its announcement.
  Run(2.0f, 0.05f);
  manager->CreateDrawMultiplier(5, 2);
  Run(2.0f, 0.05f);
  EXPECT_EQ(totals, "1 3 8 ");
  EXPECT_EQ(manager->TotalMultiplierSum(), 8);
  EXPECT_EQ(manager->GetLastGamePaidSprite()->name, "paid_8");
  // Bonus bet 2 wins the sum, 1 the deal multiplier alone, 0 nothing.
  EXPECT_EQ(hand.GetMultiplier(false), 8);
  bets->BonusBets = {1, 1, 1};
  // The flag is true here and in the last case and false for the full sum, so the results show
  // that this hand goes by the bonus bet and not by isBetMax.
  EXPECT_EQ(hand.GetMultiplier(true), 3);
  bets->BonusBets = {0, 0, 0};
  EXPECT_EQ(hand.GetMultiplier(true), 1);
  manager->ResetMultiplier();
  EXPECT_EQ(manager->TotalMultiplierSum(), 1);
  EXPECT_EQ(PlaceHolderFace(), "");
}

TEST_F(DGLMTest, ADrawMultiplierAloneIsTheTotalAndNeitherGivesOne) {
  // No deal multiplier was created, so the total must be 4 and not 1 + 4.
  manager->CreateDrawMultiplier(4, 1);
  EXPECT_EQ(manager->TotalMultiplierSum(), 4);
  // The new value replaces the 4, and with neither multiplier won the total is 1, not 0 or 2.
  manager->CreateDrawMultiplier(1, 1);
  EXPECT_EQ(manager->TotalMultiplierSum(), 1);
}

TEST_F(DGLMTest, ADealtTopAwardTurnsAWonDealMultiplierIntoTwenty) {
  // Seed the draw to a roll that wins; the face of 20 is the seventh.
  int seed = 0;
  // The table gives 100 of its 1500 rolls a multiplier, so a winning seed turns up soon. The loop
  // relies on the bonus bet from SetUp: without one the draw would give 1 for every seed and it
  // would never end.
  for (;; ++seed) {
    engine::Random::InitState(static_cast<std::uint64_t>(seed));
    if (GLMMultiplierWeights::ReturnMultiplier() > 1) break;
  }
  // The search has used up the winning draw, so the same seed is set again for the manager to draw
  // it.
  engine::Random::InitState(static_cast<std::uint64_t>(seed));
  manager->OnChosenCardDealtWithTopAward(4);
  EXPECT_EQ(manager->Multiplier, 20);
  EXPECT_EQ(manager->ConvertMultiplierToIndex(20), 6);
  // The rolling faces leave 20 out.
  EXPECT_EQ(manager->GetFrameIndexFromTarget(6), 0);
  Run(2.0f, 0.05f);
  // Landing takes the face from staticSprites, not from the rolling set, whose seventh entry is
  // named face_20.
  EXPECT_EQ(PlaceHolderFace(), "static_20");
}

TEST_F(DGLMTest, BetOneRaisesTheBonusBetOneStepAPress) {
  bets->BetPerHand = 1;
  bets->BonusBetPerHand = 0;
  bets->HandsBet = 3;
  std::string walk;
  for (int press = 0; press < 7; ++press) {
    bets->IncrementBetPerHand();
    walk += std::to_string(bets->BetPerHand) + "+" + std::to_string(bets->BonusBetPerHand) + " ";
  }
  // The bet climbs to 5 first, then the bonus bet goes 0, 1, 2 one press at a time, and the
  // seventh press starts again at 1+0.
  EXPECT_EQ(walk, "2+0 3+0 4+0 5+0 5+1 5+2 1+0 ");
}

// The five-hand screen as the player gets it.
class GLMScreenTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    engine::Random::InitState(7);
    engine::Screen::SetSize(720, 1280);
    // The scenes have to be registered before one of them can be loaded by name.
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load("GLM_Fenmore");
    // A few frames let the screen start up before a test looks at it.
    for (int i = 0; i < 10; ++i) Frame();
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  static void Reset() {
    GLMManager::ResetForTests();
    ResetBuiltScreen();
  }
};

TEST_F(GLMScreenTest, BetOneWalksTheBetThenTheWholeBonusBetAndTheHandsButtonCountsOneByOne) {
  // The cast also checks the screen's setup: a different kind of bet manager gives null and stops
  // the test.
  auto* bets = dynamic_cast<GLMHandsBetManager*>(BetManager::_instance());
  ASSERT_NE(bets, nullptr);
  EXPECT_EQ(bets->maximumBonusBetPerHand, 5);
  std::string walk;
  for (int press = 0; press < 7; ++press) {
    bets->IncrementBetPerHand();
    walk += std::to_string(bets->BetPerHand) + "+" + std::to_string(bets->BonusBetPerHand) + " ";
  }
  // One press goes from 5+0 to 5+5, with no steps between; the next starts again at 1+0.
  EXPECT_EQ(walk, "2+0 3+0 4+0 5+0 5+5 1+0 2+0 ");
  bets->BetPerHand = 3;
  bets->HandsBet = 1;
  std::string hands;
  for (int press = 0; press < 6; ++press) {
    bets->IncrementHandsBet();
    hands += std::to_string(bets->HandsBet);
  }
  // From 1 the count climbs to 5, and the fifth press wraps it to 1, so six presses read 2, 3, 4,
  // 5, 1, 2.
  EXPECT_EQ(hands, "234512");
}

TEST_F(GLMScreenTest, AHandBelowThePerHandMaximumIsPaidWithoutTheMultiplier) {
  GLMManager* manager = GLMManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The second hand is used to show that the multiplier is not limited to the main hand.
  Hands::Hand& hand = *Dealer::_instance()->hands[1];
  manager->Multiplier = 5;
  // A bet of 4 is below the per-hand maximum, so the pay stays 4 although the multiplier is 5. At
  // 5 the pay of 5 is multiplied to 25.
  hand.OnEvaluate(EvalType::JacksBetter, 4);
  EXPECT_EQ(hand.Win(), 4);
  hand.OnEvaluate(EvalType::JacksBetter, 5);
  EXPECT_EQ(hand.Win(), 25);
}


TEST_F(GLMScreenTest, TheOtherHandsTakeTheDealFaceDownAndShowOnlyWhatIsHeld) {
  auto* bets = dynamic_cast<HandsBetManager*>(BetManager::_instance());
  ASSERT_NE(bets, nullptr);
  GiveCoins(1000);
  // All hands are bet on, so that the second hand takes part in the round.
  bets->HandsBet = Dealer::_instance()->NumHands();
  bets->UpdateBets();
  StateManager::_instance()->BeginNextState();
  // The limit of 600 frames turns a deal that never reaches the hold into a failed check below
  // instead of an endless loop.
  for (int i = 0; i < 600 && !dynamic_cast<Hold*>(StateManager::_instance()->ActiveState()); ++i) Frame();
  ASSERT_NE(dynamic_cast<Hold*>(StateManager::_instance()->ActiveState()), nullptr);
  Dealer& dealer = *Dealer::_instance();
  // Compares the shown sprite with the slot's own card back, so it tells what the player sees and
  // not which card the hand holds.
  const auto showsBack = [](const Hands::Hand& hand, int slot) {
    const CardInputArea* area = hand.Interface->swipeableCardsArea->cards[static_cast<std::size_t>(slot)];
    return area->Image->sprite == area->cardBack;
  };
  const Hands::Hand& main = *dealer.hands[0];
  const Hands::Hand& other = *dealer.hands[1];
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_FALSE(showsBack(main, slot));
    ASSERT_NE(other.Cards[static_cast<std::size_t>(slot)], nullptr);
    // The other hand already holds the main hand's cards; only their faces are hidden.
    EXPECT_EQ(other.Cards[static_cast<std::size_t>(slot)]->Eval, main.Cards[static_cast<std::size_t>(slot)]->Eval);
    EXPECT_TRUE(showsBack(other, slot));
  }
  // Holding through the dealer turns the same slot face up in the other hand, while the slot
  // beside it stays down.
  dealer.HoldCard(2, true);
  EXPECT_FALSE(showsBack(other, 2));
  EXPECT_TRUE(showsBack(other, 3));
}

TEST_F(GLMScreenTest, EveryRoundMultiplierScreenCarriesTheFamilysParts) {
  // Counted so that the loop can't pass by matching no screen at all.
  int screens = 0;
  for (const scenes::PokerScreen& screen : scenes::AllPokerScreens()) {
    // The family is compared by address, so this relies on GlintmarkPokerFamily handing back the
    // same object each time.
    if (screen.family != &scenes::GlintmarkPokerFamily()) continue;
    SCOPED_TRACE(screen.sceneName);
    ++screens;
    EXPECT_EQ(screen.sceneName.rfind("GLM_", 0), 0u);
    engine::SceneManager::Instance().Load(screen.sceneName);
    for (int i = 0; i < 10; ++i) Frame();
    const Dealer* dealer = Dealer::_instance();
    ASSERT_NE(dynamic_cast<const GLMDealer*>(dealer), nullptr);
    ASSERT_EQ(dealer->NumHands(), screen.hands);
    for (const Hands::Hand* hand : dealer->hands) EXPECT_NE(dynamic_cast<const GLMHand*>(hand), nullptr);
    ASSERT_NE(GLMManager::Instance(), nullptr);
    EXPECT_EQ(GLMManager::Instance()->multiplierPositions.size(), 5u);
    // One hand flashes on the logo; several move to its place-holder.
    EXPECT_EQ(GLMManager::Instance()->multiplierFlash != nullptr, screen.hands == 1);
    EXPECT_EQ(BetManager::_instance()->maximumBonusBetPerHand, 5);
    // Only the screens with several hands carry the bet manager that counts hands; the one-hand
    // screens must have another.
    EXPECT_EQ(dynamic_cast<GLMHandsBetManager*>(BetManager::_instance()) != nullptr, screen.hands > 1);
    EXPECT_NE(dynamic_cast<GLMGameInterface*>(GameInterface::_instance()), nullptr);
  }
  EXPECT_EQ(screens, 4);
}


TEST_F(GLMScreenTest, TheDoubleDealerPeeksWhetherTheComingDealIsTheTopAward) {
  Hands::Hand* main = Dealer::_instance()->hands.front();
  engine::SceneObject& object = engine::CreateObject("DoubleDealer");
  auto& dealer = object.AddComponent<DGLMDealer>();
  dealer.hands = {main};
  auto& pick = object.AddComponent<Pick::Pick>();
  const auto code = [](Card::Ranks rank, Card::Suits suit) { return rank + 13 * suit; };
  // Ten to Ace of Hearts, given as chosen cards so that the coming deal is known without touching
  // the deck.
  pick.chosenDealCards = {code(Card::Ten, Card::Hearts), code(Card::Jack, Card::Hearts), code(Card::Queen, Card::Hearts),
                          code(Card::King, Card::Hearts), code(Card::Ace, Card::Hearts)};
  EXPECT_TRUE(dealer.PeekMainHandEvalIsTopAward());
  // The Ace gives way to the Two of Spades, which breaks both the run and the suit, so the same
  // dealer must now answer no.
  pick.chosenDealCards.back() = code(Card::Two, Card::Spades);
  EXPECT_FALSE(dealer.PeekMainHandEvalIsTopAward());
  // The bonus bet decides: above 0 the deal multiplier, at 2 the draw one too.
  BetManager& bets = *BetManager::_instance();
  // Sized to Bets so that each hand has an entry, and all of them get the same bonus bet.
  bets.BonusBets.assign(bets.Bets.size(), 0);
  EXPECT_FALSE(dealer.IsBonusEligible());
  bets.BonusBets.assign(bets.Bets.size(), 1);
  EXPECT_TRUE(dealer.IsBonusEligible());
  EXPECT_FALSE(dealer.IsDrawBonusEligible());
  bets.BonusBets.assign(bets.Bets.size(), 2);
  EXPECT_TRUE(dealer.IsDrawBonusEligible());
}


TEST_F(GLMScreenTest, EveryDoubleScreenCarriesTheDoubleParts) {
  int screens = 0;
  for (const scenes::PokerScreen& screen : scenes::AllPokerScreens()) {
    if (screen.family != &scenes::DoubleGlintmarkPokerFamily()) continue;
    SCOPED_TRACE(screen.sceneName);
    ++screens;
    EXPECT_EQ(screen.sceneName.rfind("DGLM_", 0), 0u);
    EXPECT_EQ(screen.game, Game::DGLM);
    engine::SceneManager::Instance().Load(screen.sceneName);
    for (int i = 0; i < 10; ++i) Frame();
    const Dealer* dealer = Dealer::_instance();
    ASSERT_NE(dynamic_cast<const DGLMDealer*>(dealer), nullptr);
    ASSERT_EQ(dealer->NumHands(), screen.hands);
    for (const Hands::Hand* hand : dealer->hands) EXPECT_NE(dynamic_cast<const DGLMHand*>(hand), nullptr);
    const DGLMBonusManager* manager = DGLMBonusManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Seven rolling faces, the 20 included, against twenty static ones, since a landed total may
    // be a number no single multiplier has.
    EXPECT_EQ(manager->multiplierSprites.size(), 7u);
    EXPECT_EQ(manager->staticSprites.size(), 20u);
    // No double screen has the flash, not even the one-hand one, unlike the single-multiplier
    // family.
    EXPECT_EQ(manager->multiplierFlash, nullptr);
    EXPECT_EQ(BetManager::_instance()->maximumBonusBetPerHand, 2);
    EXPECT_NE(DGLMHandsBetManager::_instance(), nullptr);
  }
  EXPECT_EQ(screens, 4);
}

// The double screen's displays, on the screens as built.
class DGLMScreenTest : public GLMScreenTest {
protected:
  // Replaces the screen that SetUp loaded, then looks up the manager and the nag again, as the old
  // ones belong to the old scene. A failed ASSERT leaves only this helper, not the test that
  // called it.
  void LoadScreen(const std::string& name) {
    engine::SceneManager::Instance().Load(name);
    for (int i = 0; i < 10; ++i) Frame();
    manager = DGLMBonusManager::Instance();
    ASSERT_NE(manager, nullptr);
    nag = FindComponent<DGLMBetNag>();
    ASSERT_NE(nag, nullptr);
  }
  // Searches the active scene's roots in order and takes the first match, or gives null, so
  // callers have to check before use.
  template <typename T>
  static T* FindComponent() {
    for (engine::SceneObject* root : engine::SceneManager::Instance().ActiveScene().GetRootObjects())
      if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
  }
  // Matches by the state's type but returns the plain State pointer, which is what StateBegins is
  // given.
  template <typename T>
  static State* FindState() {
    for (State* state : StateManager::_instance()->gameStates)
      if (dynamic_cast<T*>(state)) return state;
    return nullptr;
  }
  static std::string SpriteName(const engine::Image* image) {
    return image && image->sprite ? image->sprite->name : "";
  }
  // The summary is hidden by fading its group, so its alpha tells whether it shows; 0 is hidden
  // and 1 is fully visible.
  float SummaryAlpha() const { return manager->roundMultiplierInfo->_fadeGroup->alpha; }

  DGLMBonusManager* manager = nullptr;
  DGLMBetNag* nag = nullptr;
};

TEST_F(DGLMScreenTest, PayRowsShowTheTotalTimesTheirPaysEachOnItsOwnColouredBackground) {
  LoadScreen("DGLM_Fenmore");
  auto* controller = FindComponent<DGLMSideCatController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_GE(controller->sideCats.size(), 9u);
  auto* bets = dynamic_cast<HandsBetManager*>(BetManager::_instance());
  bets->HandsBet = 5;
  // The steps change the bet alone, then the total alone, then both, so a row that follows only
  // one of them fails.
  for (const auto& [bet, total] : {std::pair{5, 8}, {3, 8}, {3, 1}, {5, 20}}) {
    SCOPED_TRACE(std::to_string(bet) + " at " + std::to_string(total));
    bets->BetPerHand = bet;
    bets->UpdateBets();
    // Raised by hand, so the rows update without a round or a roll-up.
    DGLMBonusManager::onMultiplierChanged.Raise(total);
    for (SideCat* row : controller->sideCats)
      EXPECT_EQ(row->WinLabel()->text, std::to_string(total * WinAmountHelper::GetWinFor(bet, row->Eval())));
  }
  // The royal flush's maximum-bet 4000, 20 times.
  EXPECT_EQ(controller->sideCats.front()->WinLabel()->text, "80000");
  // Not initialised yet: a bet of 1.
  bets->Initialised = false;
  // The bet is still 5 from the last step, so a row that read it would show too much; the expected
  // pay is three times that of a bet of 1.
  DGLMBonusManager::onMultiplierChanged.Raise(3);
  EXPECT_EQ(controller->sideCats.front()->WinLabel()->text,
            std::to_string(3 * WinAmountHelper::GetWinFor(1, controller->sideCats.front()->Eval())));
  bets->Initialised = true;
  // Every copied row colours its own background, never the template's.
  for (SideCat* row : controller->sideCats) {
    auto* coloured = dynamic_cast<GLMSideCat*>(row);
    ASSERT_NE(coloured, nullptr);
    ASSERT_NE(coloured->Background(), nullptr);
    // The background must sit on the row's own object. A copy still pointing at the template's
    // image would colour that one and leave its own as it was.
    EXPECT_EQ(&coloured->Background()->Object(), &row->Object());
    EXPECT_EQ(coloured->Background()->color, GLMWheel::GLMColours::GetColour(row->Eval()));
  }
}

TEST_F(DGLMScreenTest, TheOneHandBonusBoxAndBetMaxObjectFollowTheBonusBet) {
  LoadScreen("DGLM_SinglePlay");
  ASSERT_TRUE(nag->SingleHand);
  ASSERT_NE(nag->singleBonusBox, nullptr);
  BetManager& bets = *BetManager::_instance();
  // Sets the bonus bet, lets the nag react and lists which of the three objects are on, so one
  // string also shows that the other two are off.
  const auto shown = [&](std::int32_t bonus) {
    bets.BonusBets = {bonus};
    nag->OnBetChanged();
    return std::string(nag->betNag->ActiveSelf() ? "nag " : "") + (nag->betMaxObject->ActiveSelf() ? "max " : "") +
           (nag->singleBonusBox->ActiveSelf() ? "box " : "");
  };
  EXPECT_EQ(shown(1), "box ");
  EXPECT_EQ(shown(2), "max ");
  EXPECT_EQ(shown(0), "nag ");
  // The logo's deal, draw and total faces are separate images.
  EXPECT_NE(manager->glmLogoMultiplier, nullptr);
  EXPECT_NE(manager->dglmLogoMultiplier, nullptr);
  EXPECT_NE(manager->totalLogoMultiplier, nullptr);
  EXPECT_NE(manager->glmLogoMultiplier, manager->totalLogoMultiplier);
  EXPECT_NE(manager->singleGlmLogoMultiplier, nullptr);
}

TEST_F(DGLMScreenTest, ADealMultiplierAloneFillsTheLastGameBoxButNotTheSummary) {
  LoadScreen("DGLM_Fenmore");
  ASSERT_NE(manager->roundMultiplierInfo, nullptr);
  EXPECT_EQ(SummaryAlpha(), 0.0f);
  State* rollup = FindState<States::Rollup>();
  State* deal = FindState<States::Deal>();
  ASSERT_NE(rollup, nullptr);
  ASSERT_NE(deal, nullptr);

  // No multiplier: the box stays hidden.
  nag->StateBegins(rollup);
  // With a total of 1 there is nothing to report, so the rollup must not open the box.
  EXPECT_FALSE(nag->lastGamePaid->ActiveSelf());

  manager->Multiplier = 3;
  // The states are passed in by hand, which tests the nag's reaction without playing a round.
  nag->StateBegins(rollup);
  EXPECT_TRUE(nag->lastGamePaid->ActiveSelf());
  EXPECT_EQ(SpriteName(nag->lastGamePaidMultiplier), "total_3_x");
  // The box takes the place of both bet prompts, so neither may stay on beside it.
  EXPECT_FALSE(nag->betNag->ActiveSelf());
  EXPECT_FALSE(nag->betMaxObject->ActiveSelf());
  manager->DisplayRoundMultiplierInfo();
  // Only the deal multiplier is set, and the summary is meant for a pair, so asking for it changes
  // nothing.
  EXPECT_EQ(SummaryAlpha(), 0.0f);

  // Both: the summary shows each; a bet change or the next deal hides the summary and the box.
  manager->DrawMultiplier = 5;
  manager->DisplayRoundMultiplierInfo();
  EXPECT_EQ(SummaryAlpha(), 1.0f);
  EXPECT_EQ(manager->roundMultiplierInfo->dealLabel->text, "3X");
  EXPECT_EQ(manager->roundMultiplierInfo->drawLabel->text, "5X");
  // One event has to reach two listeners: the summary fades out and the nag closes its box.
  BetManager::onBetChanged.Raise();
  EXPECT_EQ(SummaryAlpha(), 0.0f);
  EXPECT_FALSE(nag->lastGamePaid->ActiveSelf());
  // Shown again because the bet change has just hidden it; the rollup then reopens the box, so
  // that the deal state has something to close.
  manager->DisplayRoundMultiplierInfo();
  nag->StateBegins(rollup);
  nag->StateBegins(deal);
  EXPECT_FALSE(nag->lastGamePaid->ActiveSelf());
}

}  // namespace
