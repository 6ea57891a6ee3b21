/*
 * Runs real hands, with their packs, displays and card input, under one screen object. A test adds
 * its hands first, then calls Activate, then deals; the first hand added has index 0 and is the
 * main one. Dealing, holding and evaluating go through the hand, and the checks read its cards and
 * pack as well as the slot images, markers and label. The fixture's dealer and bet manager are
 * shared by the hands of a test.
 */
#include "poker/round/hand.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/test_cards.h"
#include "poker/round/bet_manager.h"
#include "poker/round/card_input_area.h"
#include "poker/round/dealer.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/hand_interface.h"
#include "poker/round/settings_events.h"
#include "poker/round/swipeable_cards.h"

namespace {

// The test wires the hands itself.
class FixedHandsDealer : public Dealer {
 public:
  void Start() override {}
};

// Gives a fixed multiplier, so the win and the sum on the label can be checked without a game that
// grants one.
class TripleHand : public Hands::Hand {
 public:
  std::int32_t GetMultiplier(bool) const override { return 3; }
};

class FailingDisplay : public HandInterface {
 public:
  void OnCardHeld(int, bool) override { throw std::runtime_error("no marker"); }
};

const auto kBack = engine::Sprite::Named("back");

// A hand as a screen holds it: five card slots, markers and an evaluation label.
struct HandRig {
  Hands::Hand* hand = nullptr;
  HandInterface* display = nullptr;
  SwipeableCards* input = nullptr;
  HandIndicator* label = nullptr;
  std::vector<CardInputArea*> slots;
  std::vector<engine::SceneObject*> markers;

  const engine::Image& SlotImage(int i) const { return *slots[static_cast<size_t>(i)]->Image; }
  bool ShowsBack(int i) const { return SlotImage(i).sprite == kBack; }
};

class HandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::EventSystem::Reset();
    SettingsEvents::ResetForTests();
    engine::Log::SetConsoleEnabled(false);
    engine::Random::InitState(7);
    jacks = test_cards::FromSchedule(Paytable::F0SF0);
    joker = test_cards::FromSchedule(Paytable::F8SF0);
    screen = &engine::CreateObject("Screen");
    // Inactive while it is being wired: HandInterface subscribes to its card area when enabled,
    // and the area is assigned after the component is added.
    screen->SetActive(false);
    paytables = &screen->AddComponent<PaytableController>();
    // The controller gets raw pointers; the fixture owns both paytables and outlives the engine
    // reset in TearDown that destroys the screen.
    paytables->gameConfigs = {{Paytable::JacksBetter, {jacks.get()}},
                              {Paytable::JokerPokerKB, {joker.get()}}};
    bets = &screen->AddComponent<BetManager>();
    dealer = &screen->AddComponent<FixedHandsDealer>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::EventSystem::Reset();
    // The instance pointers are class-wide, so they are cleared after the engine reset lest the
    // next test find an object that is gone.
    Dealer::ResetInstance();
    BetManager::ResetInstance();
    PaytableController::ResetInstance();
    SettingsEvents::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }

  // Call before Activate. HandType and DisplayType let a test swap in its own hand or display
  // while the rest of the wiring stays the same.
  template <typename HandType = Hands::Hand, typename DisplayType = HandInterface>
  HandRig AddHand(const std::string& name) {
    HandRig rig;
    engine::SceneObject& object = screen->AddChild(name);
    rig.hand = &object.AddComponent<HandType>();
    rig.display = &object.AddComponent<DisplayType>();
    rig.input = &object.AddComponent<SwipeableCards>();
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& slot = object.AddChild("Card" + std::to_string(i));
      slot.AddComponent<engine::Image>().sprite = kBack;
      rig.slots.push_back(&slot.AddComponent<CardInputArea>());
      rig.markers.push_back(&object.AddChild("Held" + std::to_string(i)));
    }
    rig.input->cards = rig.slots;
    rig.display->swipeableCardsArea = rig.input;
    rig.display->heldIndicators = rig.markers;
    engine::SceneObject& label = object.AddChild("Label");
    rig.label = &label.AddComponent<HandIndicator>();
    // The label object is its own container, so hiding it hides both texts.
    rig.label->container = &label;
    rig.label->evalLabel = &label.AddChild("Eval").AddComponent<engine::Text>();
    rig.label->winLabel = &label.AddChild("Win").AddComponent<engine::Text>();
    rig.label->showMultiplierMaths = true;
    rig.display->handIndicator = rig.label;
    // The size before the push is the hand's index: 0 for the first, the main hand, then 1.
    rig.hand->Initialise(static_cast<int>(dealer->hands.size()));
    dealer->hands.push_back(rig.hand);
    return rig;
  }

  // The order matters: the screen's components must be awake before a paytable is loaded, and the
  // bet manager starts last, with the chosen paytable in place.
  void Activate(Paytable::FamilyType type = Paytable::JacksBetter) {
    screen->SetActive(true);
    paytables->SetDefault();
    if (type != Paytable::JacksBetter) paytables->LoadGameType(type);
    bets->Initialise();
  }

  static void DealFrom(Hands::Hand& hand, const std::string& text) {
    const auto codes = test_cards::Hand(text);
    for (int i = 0; i < 5; ++i)
      hand.DealSpecificCard(i, Card(codes[static_cast<size_t>(i)]), false);
  }

  std::unique_ptr<Paytable> jacks, joker;
  engine::SceneObject* screen = nullptr;
  PaytableController* paytables = nullptr;
  BetManager* bets = nullptr;
  FixedHandsDealer* dealer = nullptr;
};

TEST_F(HandTest, EveryCardIsInThePackOrInOneSlotAndReturnsOnlyOnce) {
  HandRig rig = AddHand("Main");
  Activate();
  Hands::Hand& hand = *rig.hand;
  hand.SetNewPack();
  hand.Reset();  // the creation placeholders must not enter the pack
  ASSERT_EQ(hand.Pack->Cards().size(), 52u);

  for (int i = 0; i < 5; ++i) ASSERT_NE(hand.DealCard(i, false), nullptr);
  EXPECT_EQ(hand.Pack->Cards().size(), 47u);
  for (const CardPtr& card : hand.Cards) EXPECT_FALSE(hand.Pack->Contains(card));

  hand.HoldCard(2, true);
  hand.DealCard(0, false);  // redealing a slot gives its card back first
  EXPECT_EQ(hand.Pack->Cards().size(), 47u);

  // The second return and the reset find empty slots and must add nothing, or the pack would grow
  // past 52.
  hand.ReturnAllCardsToPack();
  hand.ReturnAllCardsToPack();
  hand.Reset();
  ASSERT_EQ(hand.Pack->Cards().size(), 52u);
  // Size alone would miss one card standing twice in place of another; 52 different codes rule
  // that out.
  std::set<int> codes;
  for (const CardPtr& card : hand.Pack->Cards()) {
    codes.insert(card->Eval);
    EXPECT_FALSE(card->Held);
  }
  EXPECT_EQ(codes.size(), 52u);
  for (const CardPtr& card : hand.Cards) EXPECT_EQ(card, nullptr);
}

TEST_F(HandTest, SpecificDealTakesTheHandsOwnCardOfThatCode) {
  HandRig main = AddHand("Main");
  HandRig second = AddHand("Second");
  Activate();
  main.hand->SetNewPack();
  second.hand->SetNewPack();
  DealFrom(*main.hand, "As Kd 7c 7h 2s");
  // Passes the main hand's cards, but each hand has a pack of its own: the second must find its
  // own card of equal code, so codes match and pointers differ.
  for (int i = 0; i < 5; ++i)
    second.hand->DealSpecificCardInBackground(i, *main.hand->Cards[static_cast<size_t>(i)]);
  EXPECT_EQ(second.hand->GetCardInts(), main.hand->GetCardInts());
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(second.hand->Cards[static_cast<size_t>(i)], main.hand->Cards[static_cast<size_t>(i)]);
  EXPECT_TRUE(second.ShowsBack(0));
  EXPECT_EQ(second.hand->Pack->Cards().size(), 47u);

  // A code already dealt from this pack is not there to take: the slot stays empty.
  engine::LogCapture log;
  EXPECT_EQ(second.hand->DealSpecificCard(0, Card(test_cards::Code("Kd")), false), nullptr);
  EXPECT_EQ(second.hand->Cards[0], nullptr);
  EXPECT_EQ(second.hand->GetCardInts()[0], Card::NO_CARD);
  EXPECT_EQ(second.hand->Pack->Cards().size(), 48u);  // the ace went back before the search
}

TEST_F(HandTest, NewPackCarriesTheJokerOnlyForJokerSchedules) {
  HandRig rig = AddHand("Main");
  Activate(Paytable::JokerPokerKB);
  rig.hand->ResetPackOnReset = true;
  rig.hand->CreatePack();
  rig.hand->Reset();
  EXPECT_EQ(rig.hand->Pack->Cards().size(), 53u);
  EXPECT_FALSE(rig.hand->ResetPackOnReset);
  paytables->LoadGameType(Paytable::JacksBetter);
  // The pack follows the paytable loaded at the time it is made: 52 cards here, 53 with the joker.
  rig.hand->SetNewPack();
  EXPECT_EQ(rig.hand->Pack->Cards().size(), 52u);
}

TEST_F(HandTest, EvaluationPricesAtTheHandsBetAndMaximumColumn) {
  struct Case {
    const char* cards;
    std::int32_t bet;
    EvalType eval;
    std::int32_t win;
    bool labelShown;
  };
  // The royal flush pays 250 per credit at a bet of four, 4 x 250 = 1000, but 800 per credit at
  // five, 5 x 800 = 4000.
  const std::vector<Case> cases = {
      {"As Ks Qs Js Ts", 5, EvalType::RoyalFlush, 4000, true},  // maximum-bet column
      {"As Ks Qs Js Ts", 4, EvalType::RoyalFlush, 1000, true},
      {"Jh Jd 4c 7s 9d", 3, EvalType::JacksBetter, 3, true},
      {"2h 5d 9c Js Kd", 5, EvalType::None, 0, false},
  };
  HandRig main = AddHand("Main");
  AddHand("Second");  // the total bet is not the maximum while the main hand's is
  Activate();
  main.hand->SetNewPack();
  std::vector<std::string> events;
  auto start = main.hand->OnHandEvalStart.Subscribe([&] { events.push_back("start"); });
  auto complete = main.hand->OnHandEvalComplete.Subscribe([&](Hands::Hand* hand, EvalType eval) {
    events.push_back(EvalTypeName(eval) + std::string(hand == main.hand ? "" : "?"));
  });
  for (const Case& c : cases) {
    // Puts the previous case's cards back, as the next case may need the same ones from this pack.
    main.hand->Reset();
    // Five on the main hand is that hand's maximum, while the total of 6 is short of two hands'
    // 10; the 4000 shows that the hand's own bet picks the column.
    bets->Bets = {c.bet, 1};
    DealFrom(*main.hand, c.cards);
    events.clear();
    // A win left from before must be overwritten, also by 0 when the hand loses.
    main.hand->SetWin(99);
    main.hand->Evaluate();
    EXPECT_EQ(main.hand->Eval, c.eval) << c.cards;
    EXPECT_EQ(main.hand->Win(), c.win) << c.cards;
    EXPECT_EQ(events, (std::vector<std::string>{"start", EvalTypeName(c.eval)})) << c.cards;
    EXPECT_EQ(main.label->container->ActiveSelf(), c.labelShown) << c.cards;
    if (c.labelShown) {
      EXPECT_EQ(main.label->winLabel->text, std::to_string(c.win));
    }
  }
}

TEST_F(HandTest, MultipliedHandShowsItsSum) {
  HandRig rig = AddHand<TripleHand>("Main");
  Activate();
  rig.hand->SetNewPack();
  DealFrom(*rig.hand, "Jh Jd 4c 7s 9d");
  // The category passed in is priced, not the cards, which hold just a pair of jacks: two pair
  // with a second argument of 2 comes to 4, and times 3 that is 12.
  rig.hand->OnEvaluate(EvalType::TwoPair, 2);
  EXPECT_EQ(rig.hand->Win(), 12);
  EXPECT_EQ(rig.label->winLabel->text, "3 x 4 = 12");
}

TEST_F(HandTest, HoldingShowsMarkersAndFacesOnlyWhereTheyAreHidden) {
  HandRig main = AddHand("Main");
  HandRig second = AddHand("Second");
  Activate();
  for (HandRig* rig : {&main, &second}) {
    rig->hand->SetNewPack();
    rig->hand->Reset();
  }
  DealFrom(*main.hand, "As Kd 7c 7h 2s");
  for (int i = 0; i < 5; ++i)
    second.hand->DealSpecificCardInBackground(i, *main.hand->Cards[static_cast<size_t>(i)]);
  const auto mainFace = main.SlotImage(1).sprite;

  // The main hand already shows its face, so holding changes just its marker; the second hand
  // turns the card face up while held and face down after.
  for (HandRig* rig : {&main, &second}) rig->hand->HoldCard(1, true);
  EXPECT_TRUE(main.markers[1]->ActiveSelf());
  EXPECT_TRUE(second.markers[1]->ActiveSelf());
  EXPECT_EQ(main.SlotImage(1).sprite, mainFace);
  EXPECT_FALSE(second.ShowsBack(1));

  for (HandRig* rig : {&main, &second}) rig->hand->HoldCard(1, false);
  EXPECT_FALSE(second.markers[1]->ActiveSelf());
  EXPECT_EQ(main.SlotImage(1).sprite, mainFace);
  EXPECT_TRUE(second.ShowsBack(1));
}

TEST_F(HandTest, ATapOnTheMainHandHoldsThatCardOnEveryBetHand) {
  HandRig main = AddHand("Main");
  HandRig second = AddHand("Second");
  Activate();
  DealFrom(*main.hand, "As Kd 7c 7h 2s");
  for (int i = 0; i < 5; ++i)
    second.hand->DealSpecificCardInBackground(i, *main.hand->Cards[static_cast<size_t>(i)]);
  main.hand->OnEvaluate(EvalType::None, 1);
  main.display->ShowEvaluation(EvalType::JacksBetter);
  ASSERT_TRUE(main.label->container->ActiveSelf());

  main.display->EnableHolding(true);
  engine::PointerEventData press;
  // One press on the main hand's slot passes through its card area and display to the dealer,
  // which holds slot 2 on both hands.
  main.slots[2]->OnPointerDown(press);
  EXPECT_TRUE(main.hand->Cards[2]->Held);
  EXPECT_TRUE(second.hand->Cards[2]->Held);
  EXPECT_FALSE(second.ShowsBack(2));
  EXPECT_FALSE(main.label->container->ActiveSelf());

  main.display->EnableHolding(false);  // the end of the hold phase keeps the cards' holds
  // Holds is the card area's own record and is cleared when holding ends; the Held flags on the
  // cards are separate and must stay.
  EXPECT_EQ(main.input->Holds, std::vector<bool>(5, false));
  EXPECT_TRUE(second.hand->Cards[2]->Held);
}

TEST_F(HandTest, ResetUnheldCardsTurnsOnlyUnheldSlotsFaceDown) {
  HandRig rig = AddHand("Main");
  Activate();
  rig.hand->SetNewPack();
  DealFrom(*rig.hand, "As Kd 7c 7h 2s");
  rig.hand->HoldCard(0, true);
  rig.hand->HoldCard(3, true);
  const auto held = rig.SlotImage(0).sprite;
  rig.hand->ResetUnheldCards();
  EXPECT_EQ(rig.SlotImage(0).sprite, held);
  for (int i : {1, 2, 4}) EXPECT_TRUE(rig.ShowsBack(i)) << i;
  EXPECT_EQ(rig.hand->CountHeld(), 2);
  const auto dealt = test_cards::Hand("As Kd 7c 7h 2s");
  // Only the picture turns: the codes in the hand are still the five dealt.
  EXPECT_EQ(rig.hand->GetCardInts(), (std::vector<int>(dealt.begin(), dealt.end())));
}

TEST_F(HandTest, AFailingHoldDisplayIsLoggedAndTheHoldStands) {
  HandRig rig = AddHand<Hands::Hand, FailingDisplay>("Broken");
  Activate();
  rig.hand->SetNewPack();
  rig.hand->DealCard(0, false);
  engine::LogCapture log;
  // The exception must not leave HoldCard, and the logged error names the hand's object, Broken.
  rig.hand->HoldCard(0, true);
  EXPECT_TRUE(rig.hand->Cards[0]->Held);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken"));
}

TEST_F(HandTest, DisabledHandIsTintedGrey) {
  HandRig rig = AddHand("Main");
  Activate();
  rig.hand->SetEnabled(false);
  const float grey = 180.0f / 255.0f;
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(rig.SlotImage(i).color, (engine::Color{grey, grey, grey, 1.0f}));
  rig.hand->SetEnabled(true);
  EXPECT_EQ(rig.SlotImage(4).color, engine::Color::White());
}

TEST_F(HandTest, TogglingSeasonalCardBacksResetsEveryEnabledHand) {
  SettingsEvents& settings = SettingsEvents::Create();
  HandRig main = AddHand("Main");
  HandRig idle = AddHand("Disabled");
  Activate();
  for (HandRig* rig : {&main, &idle}) {
    rig->hand->SetNewPack();
    DealFrom(*rig->hand, "As Kd 7c 7h 2s");
  }
  // The qualified call switches the component off; plain SetEnabled on a hand is the one that
  // tints its slots.
  idle.hand->Component::SetEnabled(false);
  main.slots[2]->SetCardBack(engine::Sprite::Named("pumpkin"));
  main.slots[2]->UpdateCardBack(false);
  settings.OnSeasonalCardBackChanged.Raise(true);
  // The five dealt cards are back, 47 + 5 = 52; the disabled hand below keeps its five out of the
  // pack.
  EXPECT_EQ(main.hand->Pack->Cards().size(), 52u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(main.ShowsBack(i)) << i;
  EXPECT_EQ(idle.hand->Pack->Cards().size(), 47u);
}

}  // namespace
