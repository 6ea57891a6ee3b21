/*
 * Loads poker screens by scene name, plays them frame by frame and checks what was built and how
 * it reacts. Once a screen is loaded, the tests reach its parts through static instances or by
 * object name, and move a round on with the state manager's BeginNextState followed by enough
 * simulated time for that step. Tests that need a known hand empty the dealt slots first and then
 * deal chosen cards into them. Settings, credits and instances are shared by the whole process, so
 * they must be set before the load that depends on them. The game type test needs no screen and
 * reads the tables alone.
 */
#include "scenes/poker_screen.h"

#include <array>
#include <set>

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/stored_settings.h"
#include "lobby/game_menu.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/paytable_values.h"
#include "poker/core/stoplight_interface.h"
#include "poker/core/stoplight_view.h"
#include "poker/core/traffic_light.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/see_pays_table.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/hand.h"
#include "poker/round/pick.h"
#include "poker/round/pick_button.h"
#include "poker/round/hold.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/game_types.h"
#include "scenes/mini_card_hand_interface.h"
#include "scenes/register_all.h"
#include "shell/dialog_system.h"
#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/random.h"
#include "poker/round/game_interface.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_session.h"
#include "scenes/built_screen_test_fixture.h"

namespace {

class PokerScreenTest : public BuiltScreenTest {
protected:
  // The base set-up comes first, then whatever an earlier test left behind is cleared, and the
  // scenes are registered last, because Load finds a screen by its registered name.
  void SetUp() override {
    PanelTest::SetUp();
    ResetScreens();
    // The deals repeat from run to run.
    engine::Random::InitState(7);
    RegisterScreens();
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetScreens();
  }
  static void ResetScreens() {
    ResetScreenAndDoubleUp();
  }

  // Expects RegisterScreens to have run. The ten frames let work that a new screen spreads over
  // its first updates settle before a test reads it.
  static void Load(const std::string& name) {
    engine::SceneManager::Instance().Load(name);
    for (int i = 0; i < 10; ++i) Frame();
  }
};

// Covers the plain family only, since it walks PokerScreens and not AllPokerScreens. Each pass
// replaces the previous screen, so an instance pointer that outlived its screen would show up here
// too.
TEST_F(PokerScreenTest, EveryScreenDealsItsHandsWithTheBuiltInGameTypes) {
  for (const scenes::PokerScreen& screen : scenes::PokerScreens()) {
    SCOPED_TRACE(screen.sceneName);
    Load(screen.sceneName);
    const Dealer* dealer = Dealer::_instance();
    ASSERT_NE(dealer, nullptr);
    // A fatal check, because the loop below indexes the dealer's hands up to this count.
    ASSERT_EQ(dealer->NumHands(), screen.hands);
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_EQ(GameConfig::Instance()->game, screen.game);
    // The main hand takes full-size faces; every other hand the small ones.
    EXPECT_EQ(dynamic_cast<scenes::MiniCardHandInterface*>(dealer->hands[0]->Interface), nullptr);
    for (int i = 1; i < screen.hands; ++i) {
      EXPECT_NE(dynamic_cast<scenes::MiniCardHandInterface*>(dealer->hands[static_cast<size_t>(i)]->Interface), nullptr);
      EXPECT_EQ(dealer->hands[static_cast<size_t>(i)]->Index, i);
    }
    // The two managers exclude each other: one hand gives a double-up manager and no hands bet
    // manager, three hands the reverse.
    EXPECT_EQ(HandsBetManager::_instance() != nullptr, screen.hands > 1);
    EXPECT_EQ(DoubleUpManager::_instance() != nullptr, screen.hands == 1);
    EXPECT_NE(CardSpriteBinding::_instance(), nullptr);
    const PaytableController* controller = PaytableController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameConfigs.size(), scenes::BuiltInGameTypes().size());
    ASSERT_NE(PaytableController::Active(), nullptr);
    EXPECT_EQ(PaytableController::Active()->family, Paytable::F0SF0);
    EXPECT_EQ(Pick::Pick::Instance() != nullptr, PickButton::KeptOnScreen)
        << "the card-pick panel is on development builds' screens only";
  }
}

// Equal pointers alone would not reveal a duplicate that never became the instance, so the
// managers among the persistent scene's root objects are counted as well.
TEST_F(PokerScreenTest, TheDialogManagerIsCreatedOnceAndOutlivesTheScreens) {
  Load(scenes::FindPokerScreen(1)->sceneName);
  DialogSystem* first = DialogSystem::Instance();
  ASSERT_NE(first, nullptr);
  Load(scenes::FindPokerScreen(10)->sceneName);
  EXPECT_EQ(DialogSystem::Instance(), first);
  int managers = 0;
  for (engine::SceneObject* root : engine::SceneManager::Instance().PersistentScene().GetRootObjects())
    if (root->GetComponent<DialogSystem>()) ++managers;
  EXPECT_EQ(managers, 1);
}

TEST_F(PokerScreenTest, TheDenominationChooserMarksTheDenominationInPlay) {
  GiveCoins(1000);
  // Chosen before the screen loads, so the dialog has to pick up a denomination that was already
  // in play. 25 corresponds to the "BetDenom25c" choice checked below.
  CreditManager::SetDenom(25);
  Load(scenes::FindPokerScreen(1)->sceneName);
  GameInterface::_instance()->BetDenomPressed();
  for (int i = 0; i < 5; ++i) Frame();
  const BetDenomSelectDialog* dialog = DialogSystem::Find<BetDenomSelectDialog>();
  ASSERT_NE(dialog, nullptr);
  // One choice below the current denomination, the current one and one above it: just the middle
  // one may carry the current-choice sprite.
  for (const char* choice : {"BetDenom1c", "BetDenom25c", "BetDenom$5"}) {
    const engine::SceneObject* object = dialog->Object().FindInSubtree(choice);
    ASSERT_NE(object, nullptr) << choice;
    EXPECT_EQ(object->GetComponent<engine::Image>()->sprite,
              std::string(choice) == "BetDenom25c" ? dialog->currentChoiceSprite : dialog->choiceSprite)
        << choice;
  }
}

TEST_F(PokerScreenTest, MetersShrinkLongNumbersToStayInsideTheirWindow) {
  Load(scenes::FindPokerScreen(1)->sceneName);
  engine::Text& credits = *engine::SceneManager::Instance().ActiveScene().Find("CreditsText")->GetComponent<engine::Text>();
  // The window is the text's own rectangle and the meter is its parent's, so the comparisons below
  // prove there is a margin between them.
  const engine::RectTransform& window = *credits.Object().Rect();
  const engine::RectTransform& meter = *credits.Object().Parent()->Rect();
  EXPECT_LT(window.Width(), meter.Width()) << "the value keeps off the meter's rim";
  EXPECT_LT(window.Height(), meter.Height() / 2);
  // The last value is 2^63 - 1, the largest a signed 64-bit number can hold, and so the longest
  // positive credit count of that width at 19 digits.
  for (const char* value : {"1002", "1234567890", "9223372036854775807"}) {
    credits.text = value;
    // Fitting is on while the best size is computed, then that size is stored as the font size and
    // fitting is switched off, so the preferred width and height are measured at the fitted size.
    credits.resizeTextForBestFit = true;
    credits.fontSize = credits.BestFitSize();
    credits.resizeTextForBestFit = false;
    EXPECT_LE(credits.PreferredWidth(), window.Width()) << value;
    EXPECT_LE(credits.PreferredHeight(), window.Height()) << value;
  }
  credits.resizeTextForBestFit = true;
  credits.text = "1002";
  EXPECT_EQ(credits.BestFitSize(), credits.resizeTextMaxSize) << "a short number keeps its full size";
}

TEST_F(PokerScreenTest, PayGridLightsTheBetsColumnAndFlashesTheWinningRow) {
  GiveCoins(1000);
  Load(scenes::FindPokerScreen(1)->sceneName);
  const GameSeePaysController* pays = GameSeePaysController::_instance();
  ASSERT_NE(pays, nullptr);
  const SeePaysTable& grid = *pays->seePaysTable;
  const auto columnColour = [&grid](int col) {
    return grid.valueCols[static_cast<std::size_t>(col)]->GetComponent<engine::Image>()->color;
  };
  // One increment moves the highlight to column 1, the second column, as columns count from zero.
  // The frame after it gives the grid a chance to repaint.
  BetManager::_instance()->IncrementBet(0, 1);
  Frame();
  for (int col = 0; col < 5; ++col)
    EXPECT_EQ(columnColour(col), col == 1 ? grid.highlightColor : grid.backgroundColor) << col;

  // The dealt hand is made two pair and every card held, so the draw keeps it.
  StateManager::_instance()->BeginNextState();
  // Time for the deal to finish, so that all five slots are filled before they are emptied and
  // dealt again.
  Run(3.0f);
  Hands::Hand& dealt = *Dealer::_instance()->hands[0];
  const std::array<Card, 5> twoPair{Card(Card::Five, Card::Spades), Card(Card::Five, Card::Hearts),
                                    Card(Card::Nine, Card::Clubs), Card(Card::Nine, Card::Diamonds),
                                    Card(Card::King, Card::Spades)};
  // Back to the pack first, so a forced card is never one still sitting in another slot.
  dealt.ReturnAllCardsToPack();
  for (int i = 0; i < 5; ++i) {
    dealt.DealSpecificCard(i, twoPair[static_cast<std::size_t>(i)], false);
    // Holding all five slots means the draw replaces nothing, so 5 5 9 9 K is still the hand when
    // it is evaluated.
    Dealer::_instance()->HoldCard(i, true);
  }
  StateManager::_instance()->BeginNextState();
  Run(6.0f);
  const Hands::Hand& hand = *Dealer::_instance()->hands[0];
  ASSERT_EQ(hand.Eval, EvalType::TwoPair);

  // The position in the shown items is also the second index into payTexts. It stays -1 if no two
  // pair row is shown, and the check below stops the test before that could be used as an index.
  int row = -1;
  const auto items = grid.ShownItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].eval == EvalType::TwoPair) row = static_cast<int>(i);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(grid.flashing);
  const engine::Text& cell = *grid.payTexts[1][static_cast<std::size_t>(row)];
  const engine::Text& otherCell = *grid.payTexts[0][static_cast<std::size_t>(row)];
  // Both flags latch. Thirty samples 0.1 seconds apart cover three seconds, so the test needs each
  // colour to appear at some point and does not depend on the phase of the flash.
  bool lit = false, dim = false;
  for (int i = 0; i < 30; ++i) {
    Run(0.1f);
    lit = lit || cell.color == SeePaysTable::LabelColor_Highlight;
    dim = dim || cell.color == SeePaysTable::LabelColor_Normal;
    // Checked on every sample: the same row in a column that was not bet must never light up.
    EXPECT_EQ(otherCell.color, SeePaysTable::LabelColor_Normal);
  }
  EXPECT_TRUE(lit && dim) << "the winning row does not flash in the bet's column";
  EXPECT_EQ(columnColour(1), grid.highlightColor);
}

// The table's grouping must agree with what the schedules pay: a schedule filed under the
// wrong game would show the wrong rows and deal the wrong pack.
TEST_F(PokerScreenTest, TheTrainerShowsByItsSettingAndJudgesOnlyInATrainerBuild) {
  GiveCoins(1000);
  const std::string single = scenes::FindPokerScreen(1)->sceneName;
  // Set before the load. With the setting off the trainer is still built and has an instance, but
  // its object is inactive.
  AppSettings::SetGoldTrainer(false);
  Load(single);
  ASSERT_NE(StoplightInterface::_instance(), nullptr);
  EXPECT_FALSE(StoplightInterface::_instance()->Object().ActiveInHierarchy());
  Load(scenes::FindPokerScreen(3)->sceneName);
  EXPECT_EQ(StoplightInterface::_instance(), nullptr) << "only the single-hand screen has a trainer";

  AppSettings::SetGoldTrainer(true);
  Load(single);
  StoplightInterface* trainer = StoplightInterface::_instance();
  ASSERT_NE(trainer, nullptr);
  EXPECT_TRUE(trainer->Object().ActiveInHierarchy());

  // Four to a royal flush, all thrown away: never an advised hold.
  BetManager::_instance()->IncrementBet(0, 1);
  StateManager& machine = *StateManager::_instance();
  machine.BeginNextState();
  Run(3.0f);
  ASSERT_NE(dynamic_cast<Hold*>(machine.ActiveState()), nullptr);
  Hands::Hand& dealt = *Dealer::_instance()->hands[0];
  dealt.ReturnAllCardsToPack();
  const std::array<Card, 5> fourToARoyal{Card(Card::Ace, Card::Spades), Card(Card::King, Card::Spades),
                                         Card(Card::Queen, Card::Spades), Card(Card::Jack, Card::Spades),
                                         Card(Card::Two, Card::Hearts)};
  // No card is held after this, so the next state change throws away all five, although keeping
  // the four spades and dropping the two of hearts is the strong play.
  for (int i = 0; i < 5; ++i) dealt.DealSpecificCard(i, fourToARoyal[static_cast<std::size_t>(i)], false);
  machine.BeginNextState();
  Run(1.0f);
  const engine::SceneObject& red = *trainer->currentStoplightView->trafficLight->red;
  // Falls back to 0 when nothing has been stored under the key, which is what a build that does
  // not judge expects.
  const int played = engine::StoredSettings::GetInt(StoplightInterface::kHandsPlayedKey, 0);
  // UseStoplight is fixed at compile time, so a build runs one branch only. When judging, the
  // round stays in Hold with the red light on and one hand counted; otherwise the draw goes ahead
  // and nothing is counted.
  if constexpr (StoplightInterface::UseStoplight) {
    EXPECT_NE(dynamic_cast<Hold*>(machine.ActiveState()), nullptr) << "a wrong first hold gets a second try";
    EXPECT_TRUE(red.ActiveSelf());
    EXPECT_EQ(played, 1);
  } else {
    EXPECT_EQ(dynamic_cast<Hold*>(machine.ActiveState()), nullptr);
    EXPECT_FALSE(red.ActiveSelf());
    EXPECT_EQ(played, 0);
  }

  // Switched off in the settings, it hides when the menu closes.
  AppSettings::SetGoldTrainer(false);
  // Raises the menu's closing event by hand, so no menu has to be opened for the trainer to read
  // the setting again.
  GameMenu::OnStateChanged().Raise(false);
  EXPECT_FALSE(trainer->Object().ActiveInHierarchy());
}

TEST(GameTypesTest, EachScheduleSitsOnceUnderAGameOfItsKind) {
  // Tells whether a schedule has a row for the given result. It dereferences the schedule, so
  // callers must first know that the family has one.
  const auto pays = [](Paytable::Family family, EvalType eval) {
    for (const PaytableValue& row : *PaytableValues::GetPaytable(family))
      if (row.eval == eval) return true;
    return false;
  };
  const auto& types = scenes::BuiltInGameTypes();
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front().familyType, Paytable::JacksBetter);
  EXPECT_EQ(types.front().families.front(), Paytable::F0SF0);
  std::set<Paytable::Family> seen;
  // Starts below zero so that a first type numbered 0 passes. The strict comparison then keeps the
  // types in ascending order and also rejects a repeated type.
  int previousType = -1;
  for (const scenes::GameTypeFamilies& type : types) {
    SCOPED_TRACE(Paytable::GetFamilyTypeString(type.familyType));
    EXPECT_GT(static_cast<int>(type.familyType), previousType);
    previousType = type.familyType;
    const std::string name = Paytable::GetFamilyTypeString(type.familyType);
    const bool deuces = name.find("Deuces") != std::string::npos;
    const bool joker = name.find("Joker") != std::string::npos;
    for (Paytable::Family family : type.families) {
      SCOPED_TRACE(Paytable::GetFamilyName(family));
      ASSERT_NE(PaytableValues::GetPaytable(family), nullptr);
      // The set lives outside both loops, so a schedule listed twice fails even when the two
      // entries sit under different game types.
      EXPECT_TRUE(seen.insert(family).second);
      // Works in both directions: a deuces game must pay four wilds, and a schedule filed under
      // any other name must not.
      EXPECT_EQ(pays(family, EvalType::FourWilds), deuces);
      EXPECT_EQ(Paytable::HasJokerFamily(family), joker);
    }
  }
}

TEST_F(PokerScreenTest, AContestShowsItsHandsLeftAcrossFromTheCashOut) {
  ContestController::ResetForTests();
  auto session = std::make_shared<ContestSession>(5);
  // The session is in place before the load, and the test keeps its own pointer so that it can
  // count hands down while the screen is up.
  ContestController::SetCurrentSession(session);
  Load(scenes::FindPokerScreen(1)->sceneName);
  engine::SceneObject* handsLeft = engine::SceneManager::Instance().ActiveScene().Find("ContestHandsLeft");
  ASSERT_NE(handsLeft, nullptr);
  EXPECT_TRUE(handsLeft->ActiveSelf());
  const engine::Text* count = handsLeft->FindInSubtree("HandsLeftCount")->GetComponentInChildren<engine::Text>(true);
  EXPECT_EQ(count->text, "5");
  session->DecrementHandsPlayed();
  // No frame runs after the decrement, so the label has to change during that call and not at the
  // next update.
  EXPECT_EQ(count->text, "4");
  ContestController::ResetForTests();
  Load(scenes::FindPokerScreen(1)->sceneName);
  // Without a session the counter is still part of the scene and can be found by name, but it is
  // switched off.
  EXPECT_FALSE(engine::SceneManager::Instance().ActiveScene().Find("ContestHandsLeft")->ActiveSelf());
}

}  // namespace

namespace {

// While the deal or draw takes no press (the draw running, a bonus animation before the hold), its
// button shows the dimmed picture, so a locked button does not look live.
TEST_F(PokerScreenTest, TheDealAndDrawButtonsLookDimmedWhileTheyTakeNoPress) {
  Load(scenes::FindPokerScreen(1)->sceneName);
  engine::Scene& scene = engine::SceneManager::Instance().ActiveScene();
  for (const char* name : {"DealButton", "DrawButton"}) {
    engine::SceneObject* object = scene.Find(name);
    ASSERT_NE(object, nullptr) << name;
    // Only one of the two shows at a time.
    object->SetActive(true);
    auto& button = *object->GetComponent<engine::Button>();
    const auto& image = *object->GetComponent<engine::Image>();
    // The second true proves that the normal picture comes back after the dimmed one. The frame
    // after each change is needed because the image is read only once the button has updated.
    for (const bool live : {true, false, true}) {
      button.interactable = live;
      Frame();
      EXPECT_EQ(image.SpriteName(), live ? "button_deal_normal" : "button_deal_disabled") << name << " live " << live;
    }
  }
}

}  // namespace
