/*
 * Drives the card-pick panel through real button clicks and dropdown changes on a small three-hand
 * screen, then checks what it reports for the deal and for each hand's draw. The fixture wires an
 * inactive scene, Activate brings it to life, and EnterHold must follow Activate where a test
 * needs a dealt main hand. Cards are compared by number: Code computes the expected one and Codes
 * reads the actual ones. The last test stands apart from the fixture and covers PickEnabler.
 */
#include "poker/round/card_pick_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/card_sprites.h"
#include "engine/button.h"
#include "engine/dropdown.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/paytable_values.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/pick_button.h"
#include "poker/round/pick_card.h"
#include "poker/round/pick_enabler.h"
#include "poker/round/state_manager.h"

namespace {

using Pick::CardPickPanel;
using Pick::PickCard;

// Must number cards as Card::Eval does, since results are compared with Codes. Equal ranks in
// neighbouring suits are 13 apart.
int Code(Card::Ranks rank, Card::Suits suit) { return rank + 13 * suit; }

std::vector<int> Codes(const std::vector<CardPtr>& cards) {
  std::vector<int> codes;
  for (const CardPtr& card : cards) codes.push_back(card->Eval);
  return codes;
}

// A three-hand screen with a state machine, a dealer and the card-pick panel with its open button.
// The scene is built inactive; Activate runs creation and the first frame.
class CardPickPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Random::InitState(1);
    engine::Log::SetConsoleEnabled(false);
    // These instances are static and outlive the engine's scene, so each test clears them before
    // building its own.
    ResetSingletons();
    engine::Scene& scene = engine::Engine::Instance().Scenes().ActiveScene();
    auto& faces = scene.CreateObject("CardFaces").AddComponent<CardSpriteBinding>();
    faces.spritePairs = scenes::StandardCardSpritePairs();
    root = &scene.CreateObject("Screen");
    // Keeps the components from being created until their fields are wired; the panel's Awake and
    // Start read the buttons, rows and template set further down.
    root->SetActive(false);
    jacks = &root->AddChild("Jacks").AddComponent<Paytable>();
    PaytableValues::FillPaytable(*jacks, Paytable::F0SF0);
    jokers = &root->AddChild("Jokers").AddComponent<Paytable>();
    jokers->family = Paytable::F8SF0;
    controller = &root->AddComponent<PaytableController>();
    // Both paytables belong to one configuration, so a test can switch to the joker family with
    // LoadPaytable.
    controller->gameConfigs = {GameTypeConfig{Paytable::JacksBetter, {jacks, jokers}}};
    dealer = &root->AddComponent<Dealer>();
    for (int i = 0; i < 3; ++i)
      dealer->hands.push_back(&root->AddChild("Hand" + std::to_string(i)).AddComponent<Hands::Hand>());
    machine = &root->AddComponent<StateManager>();
    idle = &root->AddChild("Idle").AddComponent<Idle>();
    hold = &root->AddChild("Hold").AddComponent<Hold>();
    machine->gameStates = {idle, hold};

    engine::SceneObject& openButton = scene.CreateObject("PickButton");
    // Left inactive, outside the screen and not assigned to the panel, so the panel has to search
    // the scene for it and activate it.
    openButton.SetActive(false);
    openButton.AddComponent<engine::Button>();
    openButton.AddComponent<PickButton>();

    engine::SceneObject& object = root->AddChild("Pick");
    panel = &object.AddComponent<CardPickPanel>();
    panel->container = &object.AddChild("Container");
    for (int row = 0; row < 4; ++row)
      panel->cardRows.push_back(&panel->container->AddChild("Row" + std::to_string(row)));
    engine::SceneObject& cardTemplate = object.AddChild("Template");
    // The template itself stays hidden; the panel activates each copy it makes.
    cardTemplate.SetActive(false);
    AddCard(cardTemplate);
    panel->cardTemplate = &cardTemplate;
    for (int slot = 0; slot < 5; ++slot)
      panel->pickedCards.push_back(&AddCard(panel->container->AddChild("Slot" + std::to_string(slot))));
    panel->resetBtn = &panel->container->AddChild("Reset").AddComponent<engine::Button>();
    panel->closeBtn = &panel->container->AddChild("Close").AddComponent<engine::Button>();
    panel->handSelectionDropdown =
        &panel->container->AddChild("Hands").AddComponent<engine::Dropdown>();
    engine::SceneObject& joker = panel->container->AddChild("Joker");
    panel->joker = &AddCard(joker);
  }
  void TearDown() override {
    engine::Engine::Reset();
    ResetSingletons();
    // Undoes the silencing in SetUp so that later tests in the same program can log to the
    // console.
    engine::Log::SetConsoleEnabled(true);
  }
  static void ResetSingletons() {
    StateManager::ResetInstance();
    Dealer::ResetInstance();
    PaytableController::ResetInstance();
    Pick::Pick::ResetInstance();
  }
  // The image and button are added before PickCard, so they are already on the object when it is
  // created.
  PickCard& AddCard(engine::SceneObject& object) {
    object.AddComponent<engine::Image>().sprite = back;
    object.AddComponent<engine::Button>();
    return object.AddComponent<PickCard>();
  }
  void Activate() {
    root->SetActive(true);
    controller->SetDefault();
    // One frame is enough to run Start, which builds the grid; selectionCards is empty before it.
    engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  // Puts the round in its hold phase with the main hand dealt.
  void EnterHold(const std::vector<int>& dealt) {
    for (std::size_t i = 0; i < dealt.size(); ++i)
      dealer->hands[0]->Cards[i] = std::make_shared<Card>(dealt[i]);
    // Both steps are needed: the panel asks the machine whether the round is in hold, but resets
    // itself and shows the hand selector on the event.
    machine->SetStateInfo(StateManager::CurrentStateInfo(hold, 1));
    StateManager::stateBegins.Raise(hold);
  }
  // Uses the card's number as an index, so it is valid only when the grid holds the whole pack in
  // code order.
  PickCard& Selectable(Card::Ranks rank, Card::Suits suit) const {
    return *panel->selectionCards[static_cast<std::size_t>(Code(rank, suit))];
  }
  static void Press(PickCard& card) { card.btn->onClick.Raise(); }
  // Adds one for each grid card showing its back, whether it was chosen or dealt. The joker lies
  // outside the grid and is not counted.
  int TakenCount() const {
    int taken = 0;
    for (const PickCard* card : panel->selectionCards) taken += !card->Set();
    return taken;
  }
  bool IsOpen() const { return panel->container->ActiveSelf(); }

  std::shared_ptr<const engine::Sprite> back = engine::Sprite::Named("back");
  engine::SceneObject* root = nullptr;
  Paytable* jacks = nullptr;
  Paytable* jokers = nullptr;
  PaytableController* controller = nullptr;
  Dealer* dealer = nullptr;
  StateManager* machine = nullptr;
  Idle* idle = nullptr;
  Hold* hold = nullptr;
  CardPickPanel* panel = nullptr;
};

TEST_F(CardPickPanelTest, SetUpBuildsThePackInSuitRowsAndTheOpenButtonStaysOnlyInDevelopmentBuilds) {
  Activate();
  ASSERT_EQ(panel->selectionCards.size(), 52u);
  // Four rows of 13 account for the 52 cards.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(panel->cardRows[static_cast<std::size_t>(row)]->ChildCount(), 13);
  const PickCard& queen = Selectable(Card::Queen, Card::Hearts);
  // Hearts is the third entry of the default suitOrder, hence row 2.
  EXPECT_EQ(queen.Object().Parent(), panel->cardRows[2]);
  EXPECT_TRUE(queen.Set());
  EXPECT_EQ(queen.img->SpriteName(), "Qh");
  EXPECT_EQ(panel->handSelectionDropdown->options.size(), 3u);
  // Options are numbered from 1, so index 2 reads Hand 3.
  EXPECT_EQ(panel->handSelectionDropdown->options[2].text, "Hand 3");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Pick::Pick::Instance(), panel);
  EXPECT_EQ(queen.Object().Name(), "Pick Queen of Hearts");
  engine::SceneObject* open = engine::Engine::Instance().Scenes().ActiveScene().Find("PickButton");
  // The build decides whether the button survives: where it is kept, a click must open the panel;
  // elsewhere the object must be gone from the scene.
  if constexpr (PickButton::KeptOnScreen) {
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->ActiveInHierarchy());
    open->GetComponent<engine::Button>()->onClick.Raise();
    EXPECT_TRUE(IsOpen());
  } else {
    EXPECT_EQ(open, nullptr);
  }
  EXPECT_TRUE(panel->GetPickedCards().empty());
  EXPECT_TRUE(panel->GetPickedCardsForDraw(0).empty());
}

TEST_F(CardPickPanelTest, ASuitWithoutARowIsLoggedAndLeftOut) {
  // Capturing has to begin before Activate, because the error is logged while the grid is being
  // built.
  engine::LogCapture log;
  panel->suitOrder = {Card::Spades, Card::Clubs, Card::Hearts};
  Activate();
  // Leaving out one suit of 13 takes the grid from 52 cards to 39.
  EXPECT_EQ(panel->selectionCards.size(), 39u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Suit not defined Diamonds"));
}

// Of the five presses three count: the repeated two and the press on a filled slot change nothing.
// Two slots stay free, so the panel remains open.
TEST_F(CardPickPanelTest, CardsChosenBeforeTheDealComeBackInTheOrderChosen) {
  Activate();
  panel->Open();
  Press(Selectable(Card::Ace, Card::Diamonds));
  Press(Selectable(Card::Two, Card::Spades));
  Press(Selectable(Card::Two, Card::Spades));  // taken: shows its back, ignored
  Press(Selectable(Card::Ten, Card::Clubs));
  Press(*panel->pickedCards[0]);  // a filled slot ignores presses
  EXPECT_TRUE(panel->CardsPicked());
  EXPECT_EQ(Codes(panel->GetPickedCards()),
            (std::vector<int>{Code(Card::Ace, Card::Diamonds), Code(Card::Two, Card::Spades),
                              Code(Card::Ten, Card::Clubs)}));
  EXPECT_EQ(TakenCount(), 3);
  EXPECT_TRUE(IsOpen());
}

// Covers both ways to discard a choice: the reset button, which leaves the panel open for new
// picks, and closing followed by opening again.
TEST_F(CardPickPanelTest, ResetAndReopeningDiscardTheChoices) {
  Activate();
  panel->Open();
  Press(Selectable(Card::King, Card::Hearts));
  Press(Selectable(Card::Four, Card::Clubs));
  panel->resetBtn->onClick.Raise();
  EXPECT_FALSE(panel->CardsPicked());
  EXPECT_EQ(TakenCount(), 0);

  Press(Selectable(Card::Four, Card::Clubs));
  panel->closeBtn->onClick.Raise();
  EXPECT_FALSE(IsOpen());
  panel->Open();
  EXPECT_FALSE(panel->CardsPicked());
  EXPECT_EQ(TakenCount(), 0);
}

TEST_F(CardPickPanelTest, TheFifthChoiceInTheHoldPhaseClosesAndBecomesTheHandsDraw) {
  Activate();
  const std::vector<int> dealt{0, 1, 2, 3, 4};
  EnterHold(dealt);
  panel->Open();
  // The five dealt cards are taken before anything is chosen.
  EXPECT_EQ(TakenCount(), 5);
  EXPECT_FALSE(Selectable(Card::Two, Card::Spades).Set());
  // Five cards for five slots, none of them among the dealt ones, so each press is accepted.
  const std::vector<int> chosen{Code(Card::Ace, Card::Hearts), Code(Card::King, Card::Hearts),
                                Code(Card::Queen, Card::Hearts), Code(Card::Jack, Card::Hearts),
                                Code(Card::Ten, Card::Hearts)};
  for (int code : chosen) Press(*panel->selectionCards[static_cast<std::size_t>(code)]);
  // No close button was pressed; filling the fifth slot closed the panel and stored the draw for
  // hand 0.
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Codes(panel->GetPickedCardsForDraw(0)), chosen);
  EXPECT_TRUE(panel->GetPickedCardsForDraw(1).empty());
  // There are three hands, so index 7 is out of range and must give an empty list.
  EXPECT_TRUE(panel->GetPickedCardsForDraw(7).empty());
}

TEST_F(CardPickPanelTest, EachHandKeepsItsOwnDrawChoiceAcrossTheSelector) {
  Activate();
  EnterHold({0, 1, 2, 3, 4});
  EXPECT_TRUE(panel->handSelectionDropdown->Object().ActiveSelf());
  panel->Open();
  // SetValue notifies the panel, unlike the silent setter used in its reset. Leaving hand 0 stores
  // its empty choice and loads hand 1.
  panel->handSelectionDropdown->SetValue(1);
  Press(Selectable(Card::Nine, Card::Clubs));
  Press(Selectable(Card::Eight, Card::Clubs));
  panel->handSelectionDropdown->SetValue(0);
  EXPECT_FALSE(panel->CardsPicked());
  // The nine was taken for hand 1 alone, so it is available again while hand 0 is edited.
  EXPECT_TRUE(Selectable(Card::Nine, Card::Clubs).Set());
  Press(Selectable(Card::Three, Card::Diamonds));
  panel->handSelectionDropdown->SetValue(1);
  // Coming back restores both sides: the two filled slots and the two cards missing from the grid.
  EXPECT_EQ(panel->GetNumberOfPickedCards(), 2);
  EXPECT_FALSE(Selectable(Card::Nine, Card::Clubs).Set());
  panel->closeBtn->onClick.Raise();

  EXPECT_EQ(Codes(panel->GetPickedCardsForDraw(1)),
            (std::vector<int>{Code(Card::Nine, Card::Clubs), Code(Card::Eight, Card::Clubs)}));
  // Hand 0 was stored when the selector moved away from it, so closing on hand 1 does not lose its
  // card.
  EXPECT_EQ(Codes(panel->GetPickedCardsForDraw(0)), (std::vector<int>{Code(Card::Three, Card::Diamonds)}));
  EXPECT_TRUE(panel->GetPickedCardsForDraw(2).empty());

  // The next round forgets them.
  machine->SetStateInfo(StateManager::CurrentStateInfo(idle, 0));
  StateManager::stateBegins.Raise(idle);
  EXPECT_TRUE(panel->GetPickedCardsForDraw(1).empty());
  EXPECT_FALSE(panel->handSelectionDropdown->Object().ActiveSelf());
}

TEST_F(CardPickPanelTest, TheJokerIsOfferedOnlyInJokerFamilies) {
  Activate();
  panel->Open();
  EXPECT_FALSE(panel->joker->Object().ActiveSelf());

  controller->LoadPaytable(Paytable::F8SF0);
  // Loading a paytable does not change an open panel; the joker's visibility is decided on
  // opening.
  panel->Open();
  ASSERT_TRUE(panel->joker->Object().ActiveSelf());
  EXPECT_EQ(panel->joker->Rank, Card::Joker);
  Press(*panel->joker);
  EXPECT_EQ(Codes(panel->GetPickedCards()), (std::vector<int>{Card::JOKER_EVAL}));

  engine::LogCapture log;
  // Without a joker card the panel still opens in a joker family, but logs an error.
  panel->joker = nullptr;
  panel->Open();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no joker card set in the pick screen"));
}

// Uses no fixture, so it resets the engine itself at both ends. The step gives the component a
// frame in which to remove its object.
TEST(PickEnablerTest, RemovesItsObjectWhenEnabled) {
  engine::Engine::Reset();
  engine::Scene& scene = engine::Engine::Instance().Scenes().ActiveScene();
  engine::SceneObject& object = scene.CreateObject("Enabler");
  object.AddComponent<PickEnabler>();
  engine::Engine::Instance().Step(1.0f / 60.0f);
  EXPECT_EQ(scene.Find("Enabler"), nullptr);
  engine::Engine::Reset();
}

}  // namespace
