/*
 * GoogleTest cases drive the ace bonus, its bets and wins, and the tablet layout on a small scene
 * built in code. The fixture wires a dealer to its hands, paytable and bets; a test then deals
 * fixed cards, holds them by position and steps simulated time with Run. Checks placed before a
 * Run see what a call does at once, and those after it see what the routines have done since.
 * Holds refer to positions of the last deal, so Deal has to come first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas_group.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/paytable_values.h"
#include "poker/games/multihand/tovasque_dealer.h"
#include "poker/games/multihand/tovasque_tablet_layout_manager.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "poker/round/panel_test_fixture.h"

namespace {

using namespace TovasqueHigh;

// Three main hands and two bonus hands on a jacks schedule that asks for 2 and 3 bonus hands.
class TovasqueTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    // A fixed seed makes the cards drawn in a test the same on every run.
    engine::Random::InitState(5);
    root = &engine::CreateObject("Screen");
    // The root stays inactive while the scene is wired, so the dealer comes to life at
    // SetActive(true) with its hands, warning and paytable already in place.
    root->SetActive(false);
    paytable = &root->AddChild("Paytable").AddComponent<TovasquePaytable>();
    PaytableValues::FillPaytable(*paytable, Paytable::F0SF0);
    // The first entry is for two aces and the second for three. With two bonus hands present,
    // three aces ask for 3 and get 2.
    paytable->tovasqueBonusHands = {2, 3};
    controller = &root->AddComponent<PaytableController>();
    controller->gameConfigs = {GameTypeConfig{Paytable::JacksBetter, {paytable}}};
    bets = &root->AddComponent<TovasqueBetManager>();
    paytable->betLimits = bets;
    warning = &root->AddChild("Warning");
    warning->AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    dealer = &root->AddComponent<TovasqueDealer>();
    dealer->bonusWarningObject = warning;
    dealer->missedBonusWarningAcesText = &warning->AddComponent<engine::Text>();
    dealer->instantDeal = false;
    for (int i = 0; i < 3; ++i) dealer->hands.push_back(&AddHand("Hand" + std::to_string(i)));
    for (int k = 0; k < 2; ++k) dealer->bonusHands.push_back(&AddHand("Bonus" + std::to_string(k)));
    root->SetActive(true);
    Frame();
    controller->SetDefault();
    bets->Initialised = true;
    // One entry for each main hand and none for the bonus hands. Five on each is the maximum bet,
    // which the bonus requires.
    bets->Bets = {5, 5, 5};
    Frame();
    for (Hands::Hand* hand : dealer->allHands()) hand->SetNewPack(false);
  }
  // Glows are added in card order, so index p of the list belongs to card position p. Each starts
  // hidden.
  TovasqueHand& AddHand(const std::string& name) {
    engine::SceneObject& object = root->AddChild(name);
    auto& hand = object.AddComponent<TovasqueHand>();
    for (int p = 0; p < Hands::Hand::kCardCount; ++p) {
      engine::SceneObject& glow = object.AddChild(name + "Glow" + std::to_string(p));
      glow.SetActive(false);
      hand.bonusGlowIndicators.push_back(&glow);
    }
    return hand;
  }
  // Deals the main hand those cards and copies them as the deal does.
  void Deal(const std::vector<Card>& cards) {
    dealer->ResetHands();
    Hands::Hand& main = *dealer->hands.front();
    for (int p = 0; p < static_cast<int>(cards.size()); ++p) main.DealSpecificCard(p, cards[static_cast<std::size_t>(p)], false);
    dealer->CopyMainHandDealToOtherHands(true, false);
  }
  // Tests hold by position: the aces are at 0 to 2 and the king at 3.
  static std::vector<Card> ThreeAcesAndAKing() {
    return {Card(Card::Ace, Card::Spades), Card(Card::Ace, Card::Hearts), Card(Card::Ace, Card::Clubs),
            Card(Card::King, Card::Spades), Card(Card::Four, Card::Diamonds)};
  }
  // The aces are at 0 and 1. Position 4 holds a four, which a later test swaps for a third ace on
  // one hand.
  static std::vector<Card> TwoAces() {
    return {Card(Card::Ace, Card::Spades), Card(Card::Ace, Card::Hearts), Card(Card::Seven, Card::Clubs),
            Card(Card::King, Card::Spades), Card(Card::Four, Card::Diamonds)};
  }
  // SetUp assigns only bonusWarningObject; the dealer fills in BonusWarning itself, so this can be
  // read only once the root has been activated.
  float WarningAlpha() const { return dealer->BonusWarning->alpha; }
  bool BonusHandShown(int k) const { return dealer->bonusHands[static_cast<std::size_t>(k)]->Object().ActiveSelf(); }

  engine::SceneObject* root = nullptr;
  engine::SceneObject* warning = nullptr;
  TovasquePaytable* paytable = nullptr;
  PaytableController* controller = nullptr;
  TovasqueBetManager* bets = nullptr;
  TovasqueDealer* dealer = nullptr;
};

TEST_F(TovasqueTest, OnlyExactlyTheDealtAcesHeldBringTheBonusInAfterItsAnimation) {
  ASSERT_TRUE(bets->IsBetMax());
  Deal(ThreeAcesAndAKing());
  EXPECT_TRUE(dealer->hasHitBonus);
  EXPECT_EQ(WarningAlpha(), 1.0f);
  EXPECT_EQ(dealer->missedBonusWarningAcesText->text, "Hold Only 3 Aces");
  // The king first: the third ace then makes four held cards.
  for (int p : {3, 0, 1, 2}) dealer->HoldCard(p, true);
  EXPECT_FALSE(dealer->BonusReady) << "three aces and a king";
  EXPECT_FALSE(dealer->hasTriggeredBonus);
  // Releasing the king leaves exactly the three dealt aces held, so here a release, not a hold,
  // starts the bonus.
  dealer->HoldCard(3, false);
  EXPECT_TRUE(dealer->BonusReady);
  EXPECT_TRUE(dealer->bonusAnimating);
  // Holds during the animation are ignored.
  dealer->HoldCard(0, false);
  EXPECT_TRUE(dealer->hands.front()->Cards[0]->Held);
  // Two seconds in steps of 0.05 outlast the animation, and only then does BonusActive turn true.
  Run(2.0f, 0.05f);
  EXPECT_FALSE(dealer->bonusAnimating);
  EXPECT_TRUE(dealer->BonusActive);
  EXPECT_EQ(WarningAlpha(), 0.0f);
  EXPECT_TRUE(BonusHandShown(0));
  EXPECT_TRUE(BonusHandShown(1));
  // The bonus hands carry the main hand's holds: the ace at position 2 is held, the released king
  // at 3 is not.
  EXPECT_TRUE(dealer->bonusHands[1]->Cards[2]->Held);
  EXPECT_FALSE(dealer->bonusHands[1]->Cards[3]->Held);
}

TEST_F(TovasqueTest, AReleaseWithdrawsTheBonusAndAReHoldBringsItBackAtOnce) {
  Deal(TwoAces());
  dealer->HoldCard(0, true);
  dealer->HoldCard(1, true);
  Run(2.0f, 0.05f);
  ASSERT_TRUE(dealer->BonusActive);
  // One held ace no longer matches the two dealt, so the bonus goes and the warning returns within
  // the call, with no Run in between.
  dealer->HoldCard(1, false);
  EXPECT_FALSE(dealer->BonusActive);
  EXPECT_EQ(WarningAlpha(), 1.0f);
  EXPECT_FALSE(BonusHandShown(0));
  // The bonus has been triggered once in this deal, so this hold skips the animation that the
  // first one had to wait for.
  dealer->HoldCard(1, true);
  EXPECT_TRUE(dealer->BonusActive) << "no wait before the bonus is back";
  EXPECT_FALSE(dealer->bonusAnimating);
  EXPECT_TRUE(BonusHandShown(0));
}

TEST_F(TovasqueTest, BelowTheMaximumNothingOfTheBonusHappens) {
  // The bet drops before the deal, so the same two aces that count as a bonus hit at five a hand
  // leave hasHitBonus false at four.
  bets->Bets = {4, 4, 4};
  ASSERT_FALSE(bets->IsBetMax());
  Deal(TwoAces());
  EXPECT_FALSE(dealer->hasHitBonus);
  EXPECT_EQ(WarningAlpha(), 0.0f);
  dealer->HoldCard(0, true);
  dealer->HoldCard(1, true);
  Run(1.0f, 0.05f);
  EXPECT_FALSE(dealer->BonusActive);
  EXPECT_FALSE(BonusHandShown(0));
}

TEST_F(TovasqueTest, TheBonusHandCountNeverPassesTheBonusHandsPresent) {
  // The count follows from dealtAces and the paytable alone, so the test sets the field directly
  // and deals nothing.
  dealer->dealtAces = 2;
  EXPECT_EQ(dealer->GetBonusHandCount(), 2);
  // Three aces read the second entry, 9, which is cut to the 2 bonus hands present.
  paytable->tovasqueBonusHands = {4, 9};
  dealer->dealtAces = 3;
  EXPECT_EQ(dealer->GetBonusHandCount(), 2);
  paytable->tovasqueBonusHands = {1};
  // No entry for three: the fallback of 9, clamped too.
  EXPECT_EQ(dealer->GetBonusHandCount(), 2);
  // Two aces read the entry of 1, which is below the limit and stands.
  dealer->dealtAces = 2;
  EXPECT_EQ(dealer->GetBonusHandCount(), 1);
}

TEST_F(TovasqueTest, TheWinCountsTheBonusHandsAndTheyBetWhatHandZeroBets) {
  dealer->hands[0]->SetWin(10);
  // Only the second bonus hand wins, so 10 + 25 = 35 shows that the total reaches past the main
  // hands.
  dealer->bonusHands[1]->SetWin(25);
  EXPECT_EQ(dealer->TotalWin(), 35);
  // Bets has entries 0 to 2. Index 4 is past the main hands and -1 is before them, and both get
  // hand 0's bet of 5.
  EXPECT_EQ(bets->GetBetForHand(4), 5);
  EXPECT_EQ(bets->GetBetForHand(-1), 5);
}

TEST_F(TovasqueTest, AStackedAceIsHeldOnOneLaterHandEveryQuarterSecond) {
  Deal(TwoAces());
  dealer->HoldCard(0, true);
  dealer->HoldCard(1, true);
  Run(2.0f, 0.05f);
  ASSERT_TRUE(dealer->BonusActive);
  // Hand 1 drew a third ace in the last position.
  Hands::Hand& source = *dealer->hands[1];
  // The four goes back to the pack before the ace takes its position. The ace of clubs is not
  // among the cards of TwoAces, so no card appears twice in the hand.
  source.ReturnCardToPack(4);
  source.DealSpecificCard(4, Card(Card::Ace, Card::Clubs), false);
  // The copy comes before the holds, so each later hand already has the ace at position 4 when its
  // turn to hold it comes.
  dealer->CopyHandToSubsequentHands(1);
  auto routine = dealer->StartRoutine(dealer->HoldCardAfterHand(1, 4, true), "HoldCardAfterHand");
  // Counts from the source hand onwards, in the order the holds spread: main hands first, then
  // bonus hands.
  const auto held = [&] {
    int count = 0;
    for (Hands::Hand* hand : {dealer->hands[1], dealer->hands[2], dealer->bonusHands[0], dealer->bonusHands[1]})
      count += hand->Cards[4] && hand->Cards[4]->Held ? 1 : 0;
    return count;
  };
  // The source hand is held as the routine starts, before any time passes.
  EXPECT_EQ(held(), 1);
  Run(0.25f, 0.05f);
  EXPECT_EQ(held(), 2);
  // One hold at the start, one after 0.25 seconds and two more in the next 0.5 make four.
  Run(0.5f, 0.05f);
  EXPECT_EQ(held(), 4);
  EXPECT_EQ(dealer->bonusHands[1]->Cards[4]->Rank, Card::Ace);
  EXPECT_EQ(dealer->hands[0]->Cards[4]->Rank, Card::Four) << "earlier hands keep their cards";
}

TEST_F(TovasqueTest, ABonusDrawIsDealtAndPricedBeforeItsRevealWhichOnlyShowsIt) {
  Deal(TwoAces());
  dealer->HoldCard(0, true);
  dealer->HoldCard(1, true);
  Run(2.0f, 0.05f);
  ASSERT_TRUE(dealer->BonusActive);
  // Starting the routine runs it up to its first wait, so the loop below reads cards and wins that
  // were settled before any simulated time passed.
  dealer->StartRoutine(dealer->DrawHands(), "DrawHands");
  std::vector<std::string> decided;
  for (Hands::Hand* hand : dealer->allHands()) {
    // The held aces pay on every hand, bonus hands included.
    EXPECT_GT(hand->Win(), 0) << hand->Object().Name() << " is priced as the draw begins";
    for (const CardPtr& card : hand->Cards) decided.push_back(card ? card->ToString() : "");
  }
  const std::int32_t win = dealer->TotalWin();
  // Ten seconds give the reveal time to finish. A card drawn or priced again on the way would make
  // the comparisons below fail.
  Run(10.0f, 0.05f);
  std::vector<std::string> shown;
  for (Hands::Hand* hand : dealer->allHands())
    for (const CardPtr& card : hand->Cards) shown.push_back(card ? card->ToString() : "");
  EXPECT_EQ(shown, decided);
  EXPECT_EQ(dealer->TotalWin(), win);
}

TEST_F(TovasqueTest, TheTabletColumnsFillTheFreeWidthAndAMissingPartLeavesAStepAlone) {
  engine::SceneObject& canvas = engine::CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  auto& layout = canvas.AddComponent<TovasqueTabletLayoutManager>();
  layout.referenceScalerWidth = 1000.0f;
  layout.availableScreenWidth = 1440.0f;
  layout.horizontalPadding = {20.0f, 20.0f};
  const auto column = [&canvas](const std::string& name) -> engine::SceneObject& {
    engine::SceneObject& object = canvas.AddChild(name);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::LayoutElement>().minWidth = 100.0f;
    return object;
  };
  engine::SceneObject& left = column("Left");
  engine::SceneObject& right = column("Right");
  engine::SceneObject& content = column("Content");
  layout.sideCatLeftTransform = left.Rect();
  layout.sideCatRightTransform = right.Rect();
  layout.sideCatLeftLayoutElement = left.GetComponent<engine::LayoutElement>();
  // Without the right column's element the step changes nothing.
  layout.sideCatsContentTransform = content.Rect();
  auto missing = layout.StartRoutine(layout.AdjustSideCategories(), "AdjustSideCategories");
  Run(0.2f, 0.05f);
  // The routine has ended rather than waiting for the missing element, and the left column keeps
  // its scale although its own parts are set.
  EXPECT_FALSE(missing.Running());
  EXPECT_EQ(left.Rect()->LocalScale().x, 1.0f);
  // (1440 - 1000 - 40) / 2 = 200 of free width for a column 100 wide.
  layout.sideCatRightLayoutElement = right.GetComponent<engine::LayoutElement>();
  layout.StartRoutine(layout.AdjustSideCategories(), "AdjustSideCategories");
  Run(0.2f, 0.05f);
  EXPECT_FLOAT_EQ(left.Rect()->LocalScale().x, 2.0f);
  // The height is checked on this side because the factor applies to every axis, not just the
  // width.
  EXPECT_FLOAT_EQ(right.Rect()->LocalScale().y, 2.0f);
  // The content takes the whole available width, not the 200 left for one column.
  EXPECT_FLOAT_EQ(content.Rect()->SizeDelta().x, 1440.0f);
  // No resizer: the smaller hands keep their size.
  engine::LayoutElement& group = column("Row").GetComponent<engine::LayoutElement>()[0];
  group.minHeight = 40.0f;
  layout.secondaryHandGroupLayoutElements = {&group};
  layout.StartRoutine(layout.InheritableActions(), "InheritableActions");
  Run(0.1f, 0.05f);
  EXPECT_EQ(group.minHeight, 40.0f);
}

}  // namespace
