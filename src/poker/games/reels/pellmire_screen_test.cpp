/*
 * Plays whole rounds in the built landscape and portrait scenes and checks what the player sees
 * and is paid. Open loads a scene, fetches the dealer, the bets and the bonus manager, and fixes
 * the cards through Pick; DealHoldAndDraw then takes the round to the start of its draw. From
 * there the tests step frames until a state or flag changes. The wait helpers give up after a
 * frame limit without failing, so the checks that follow them show whether the awaited moment
 * came.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/xp_manager.h"
#include "economy/skip_button.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/games/reels/pellmire_dealer.h"
#include "poker/games/reels/pellmire_prompts.h"
#include "poker/games/reels/pellmire_views.h"
#include "poker/games/reels/pellmire_wheel.h"
#include "poker/games/reels/wheel_weights.h"
#include "poker/round/bet_indicator.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/pick.h"
#include "poker/round/state_manager.h"
#include "scenes/register_all.h"
#include "tutorials/pellmire_tutorial.h"

namespace {

// Card codes: rank + 13 x suit (spades, clubs, hearts, diamonds).
constexpr int Code(Card::Ranks rank, Card::Suits suit) { return rank + 13 * suit; }

// The wheel poker screen as the player gets it. Its deal is three sevens, held; hands 1 and 3
// draw the fourth seven, the others a three of a kind.
class PellmireScreenTest : public PanelTest {
protected:
  // The reset comes first so that nothing static from an earlier test reaches the new scene. A
  // failed ASSERT in here leaves Open alone, not the test that called it.
  void Open(const std::string& scene) {
    Reset();
    // A fixed seed makes the wheel's prizes and the remaining cards the same on each run.
    engine::Random::InitState(62);
    engine::Screen::SetSize(1280, 720);
    GiveCoins(100000);
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load(scene);
    // Gives the new scene some frames to set itself up before its singletons are read.
    for (int i = 0; i < 10; ++i) Frame();
    dealer = PellmireDealer::_instance();
    bets = HandsBetManager::_instance();
    bonus = PellmireBonusManager::_instance();
    ASSERT_NE(dealer, nullptr);
    ASSERT_NE(bets, nullptr);
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(dealer->NumHands(), 5);
    auto& pick = engine::CreateObject("Pick").AddComponent<Pick::Pick>();
    using C = Card;
    pick.chosenDealCards = {Code(C::Seven, C::Spades), Code(C::Seven, C::Clubs), Code(C::Seven, C::Hearts),
                            Code(C::Two, C::Diamonds), Code(C::Nine, C::Spades)};
    const int fourth = Code(C::Seven, C::Diamonds);
    // One inner list per hand, with two cards each, because holding three sevens leaves positions
    // 3 and 4 to fill.
    pick.chosenDrawCards = {{Code(C::Three, C::Clubs), Code(C::King, C::Diamonds)},
                            {fourth, Code(C::King, C::Diamonds)},
                            {Code(C::Three, C::Clubs), Code(C::Four, C::Diamonds)},
                            {fourth, Code(C::Two, C::Clubs)},
                            {Code(C::Three, C::Clubs), Code(C::Five, C::Diamonds)}};
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  // Clears state that outlives a scene: the bonus manager's and the tutorial's static data and the
  // Pick instance. Both Open and TearDown call it, so a test can neither inherit such state nor
  // leave it behind.
  static void Reset() {
    ResetBuiltScreen();
    PellmireBonusManager::ResetForTests();
    PellmireTutorial::ResetForTests();
    Pick::Pick::ResetInstance();
  }
  static State* Active() { return StateManager::_instance()->ActiveState(); }
  // Steps frames until the active state is an S. The default limit is 7,200 frames, two minutes at
  // 60 frames a second, so a round that hangs ends in a failed check and not in an endless test.
  template <typename S>
  static void FramesUntil(int limit = 60 * 120) {
    for (int frames = 0; !dynamic_cast<S*>(Active()) && frames < limit; ++frames) Frame();
  }
  static void FramesWhile(const std::function<bool()>& condition, int limit = 60 * 120) {
    for (int frames = 0; condition() && frames < limit; ++frames) Frame();
  }
  // Waits for the deal at the bet set, holds the three sevens and starts the draw; answers the
  // credits before the draw with the coins of a level the round reaches: the round is paid with
  // them as its draw starts, so the balance then less this is what the hands won.
  std::int64_t DealHoldAndDraw() {
    FramesUntil<Hold>();
    EXPECT_NE(dynamic_cast<Hold*>(Active()), nullptr);
    for (int p = 0; p < 3; ++p) dealer->HoldCard(p, true);
    const std::int64_t credits = CreditManager::Credits();
    const int level = XPManager::UserLevel();
    StateManager::_instance()->BeginNextState();
    // One frame is enough for the draw to start and the round to be paid. The callers read the
    // credits right after this, long before a wheel has stopped.
    Frame();
    const XPLevelData* reached = XPManager::GetCurrentLevelData();
    // With 100,000 credits and a new level worth 500 coins this gives 100,500, so the level's
    // coins are not mistaken for winnings. Without a new level the credits are returned as they
    // were.
    return credits + (XPManager::UserLevel() > level && reached ? reached->coinPayout : 0);
  }
  // The cast is dereferenced unchecked, so the index must be that of a wheel poker hand in the
  // scene.
  PellmireHand& HandAt(int index) const { return *dynamic_cast<PellmireHand*>(dealer->hands[static_cast<std::size_t>(index)]); }
  PellmireWinIndicator& IndicatorOf(int index) const {
    return *dynamic_cast<PellmireWinIndicator*>(HandAt(index).Interface->handIndicator);
  }
  std::string BonusText(int index) const { return IndicatorOf(index).bonusWinLabel->text; }
  // Can also return at the frame limit, so the tests check the flag or the spin's hand index
  // afterwards.
  static void WaitForSpinOffer() {
    FramesWhile([] { return !PellmireBonusManager::BonusRoundActive; });
  }

  PellmireDealer* dealer = nullptr;
  HandsBetManager* bets = nullptr;
  PellmireBonusManager* bonus = nullptr;
};

TEST_F(PellmireScreenTest, EachFourAtTheMaximumStopsTheDrawForItsSpinAndTheRoundPaysBothPrizes) {
  Open("Pellmire");
  // The deal follows from betting the maximum; a test that sets the bet fields itself has to start
  // the round with BeginNextState.
  bets->BetMax();
  const std::int64_t before = DealHoldAndDraw();
  // Taken before the first spin is offered. That it must equal the hands' wins plus both prizes
  // shows that the prizes are settled with the draw, and that the wheel just reveals them.
  const std::int64_t paid = CreditManager::Credits() - before;

  std::vector<int> prizes;
  for (int spinHand : {1, 3}) {
    WaitForSpinOffer();
    ASSERT_TRUE(PellmireBonusManager::BonusRoundActive);
    EXPECT_EQ(bonus->CurrentSpinHandIndex(), spinHand);
    // The count includes the hand that is waiting: 2 for hand 1 and 4 for hand 3.
    EXPECT_EQ(dealer->HandsDrawn, spinHand + 1) << "the hands after it wait";
    // Uses baseWin and not Win(), which would include the prize once it is stored.
    const std::string win = std::to_string(HandAt(spinHand).baseWin);
    EXPECT_EQ(BonusText(spinHand), win + "+Spin");
    EXPECT_TRUE(IndicatorOf(spinHand).bonus->ActiveSelf());
    EXPECT_FALSE(IndicatorOf(spinHand).normal->ActiveSelf());
    EXPECT_TRUE(bonus->bonusPrompts[0]->Object().ActiveSelf());
    // The draw does not go on by itself.
    Run(10.0f, 0.05f);
    EXPECT_EQ(dealer->HandsDrawn, spinHand + 1);

    bonus->OnSpinButtonPressed();
    EXPECT_FALSE(bonus->bonusPrompts[0]->Object().ActiveSelf());
    // The offer and the turning wheel are separate flags: BonusRoundActive is set from the offer
    // until the panel has gone, wheelSpinning only later within it. By the time the wheel turns,
    // the hand already holds its prize.
    FramesWhile([] { return !PellmireBonusManager::wheelSpinning; });
    const int prize = HandAt(spinHand).BonusWinnings;
    ASSERT_GT(prize, 0);
    prizes.push_back(prize);
    EXPECT_EQ(BonusText(spinHand), win + " + " + std::to_string(prize));
    FramesWhile([] { return PellmireBonusManager::BonusRoundActive; });
    EXPECT_EQ(dealer->HandsDrawn, spinHand + 1) << "the next hand is drawn once the panel has gone";
    // A vertical offset equal to the panel's own height is its resting place when no wheel is
    // being played.
    EXPECT_EQ(bonus->bonusContainer->AnchoredPosition().y, bonus->bonusContainer->SizeDelta().y);
  }
  FramesUntil<Idle>();
  ASSERT_NE(dynamic_cast<Idle*>(Active()), nullptr);
  // The paytable wins are summed without the prizes, so adding the two prizes below counts each of
  // them once.
  std::int64_t hands = 0;
  for (int i = 0; i < 5; ++i) hands += HandAt(i).baseWin;
  EXPECT_EQ(paid, hands + prizes[0] + prizes[1]);
  // By now the prizes are stored in the hands, so this also catches one counted twice, as hand
  // prize and as undelivered prize.
  EXPECT_EQ(dealer->TotalWin(), hands + prizes[0] + prizes[1]);
}

TEST_F(PellmireScreenTest, BelowTheMaximumTheSameCardsPayThePaytableOnly) {
  Open("Pellmire");
  bets->HandsBet = 5;
  // One below the 5 a hand that BetMax sets, so the bet is 20 against a maximum of 25.
  bets->BetPerHand = 4;
  // The fields were written directly; this call passes the new bet on to the markers and the
  // prompt.
  bets->UpdateBets();
  EXPECT_EQ(HandAt(1).Interface->betIndicator->betLabel->text, "4");
  StateManager::_instance()->BeginNextState();
  const std::int64_t before = DealHoldAndDraw();
  const std::int64_t paid = CreditManager::Credits() - before;
  bool offered = false;
  // Looks at the flag after each frame, because an offer that came and went between two checks
  // would otherwise be missed.
  for (int frames = 0; !dynamic_cast<Idle*>(Active()) && frames < 60 * 120; ++frames) {
    Frame();
    offered = offered || PellmireBonusManager::BonusRoundActive;
  }
  EXPECT_FALSE(offered);
  EXPECT_FALSE(IndicatorOf(1).bonus->ActiveSelf());
  EXPECT_TRUE(IndicatorOf(1).normal->ActiveSelf());
  // A prize left on a hand is not counted below the maximum.
  HandAt(1).BonusWinnings = 600;
  EXPECT_EQ(HandAt(1).Win(), HandAt(1).baseWin);
  std::int64_t hands = 0;
  for (int i = 0; i < 5; ++i) hands += HandAt(i).baseWin;
  EXPECT_EQ(paid, hands);
}

TEST_F(PellmireScreenTest, AtTheMaximumEveryHandsMarkerReadsItsBetAndTheBetPromptShowsItsBetMaxPicture) {
  Open("Pellmire");
  auto* nag = engine::SceneManager::Instance().FindObject("WheelBetNag")->GetComponent<WheelBetNag>();
  ASSERT_NE(nag, nullptr);
  bets->HandsBet = 5;
  bets->BetPerHand = 1;
  bets->UpdateBets();
  // The prompt changes its picture on a bet change, so this also shows that UpdateBets raises one.
  EXPECT_EQ(nag->betNagImage->sprite, nag->nagSprite);
  bets->BetMax();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(HandAt(i).Interface->betIndicator->betLabel->text, "5") << "hand " << i;
  EXPECT_EQ(nag->betNagImage->sprite, nag->betMaxSprite);
}

TEST_F(PellmireScreenTest, ThePrizesAreClearedAtTheNextDeal) {
  Open("Pellmire");
  bets->BetMax();
  DealHoldAndDraw();
  // Both fours, in hands 1 and 3, have to be played out, since the draw stands still until each
  // spin is done.
  for (int spin = 0; spin < 2; ++spin) {
    WaitForSpinOffer();
    bonus->OnSpinButtonPressed();
    FramesWhile([] { return PellmireBonusManager::BonusRoundActive; });
  }
  FramesUntil<Idle>();
  // Without a prize to clear, the zero checks after the next deal would prove nothing.
  ASSERT_GT(HandAt(1).BonusWinnings, 0);
  // Keeps the same three sevens from being picked again for the next round.
  Pick::Pick::Instance()->chosenDealCards.clear();
  StateManager::_instance()->BeginNextState();
  FramesUntil<Hold>();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(HandAt(i).BonusWinnings, 0) << "hand " << i;
  // Only the front hand gets cards in the deal, so with the prizes cleared its win is the whole
  // total.
  EXPECT_EQ(dealer->TotalWin(), HandAt(0).Win());
}

TEST_F(PellmireScreenTest, TheLandscapeTutorialLandsOnTheSixHundredSegment) {
  Open("Pellmire");
  PellmireTutorial* tutorial = PellmireTutorial::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->Object().ActiveSelf()) << "it hides itself";
  tutorial->TutorialActive = true;
  // Step 2 has no fixed deal but does have draw cards, the set shared by the steps other than 3.
  tutorial->TutorialState = PellmireTutorialState::Step2;
  // The tutorial's own draw cards replace the picked ones: give hand 1 its four by the deal.
  auto* pick = Pick::Pick::Instance();
  using C = Card;
  pick->chosenDealCards = {Code(C::Seven, C::Spades), Code(C::Seven, C::Clubs), Code(C::Seven, C::Hearts),
                           Code(C::Seven, C::Diamonds), Code(C::Nine, C::Spades)};
  bets->BetMax();
  FramesUntil<Hold>();
  // The step's deal is fixed only at steps 1 and 3: the picked four sevens are dealt.
  for (int p = 0; p < 4; ++p) dealer->HoldCard(p, true);
  StateManager::_instance()->BeginNextState();
  WaitForSpinOffer();
  // The four of a kind is already there in the deal, so the very first hand drawn stops for its
  // spin.
  ASSERT_EQ(bonus->CurrentSpinHandIndex(), 0);
  bonus->OnSpinButtonPressed();
  FramesWhile([] { return !PellmireBonusManager::wheelSpinning; });
  EXPECT_EQ(HandAt(0).BonusWinnings, 600);
  // Positions 0 to 3 are held, so the first card of the tutorial's list for hand 0 lands in
  // position 4.
  EXPECT_EQ(HandAt(0).Cards[4]->Rank, Card::Four) << "hand 0 draws the step's four of spades";
}

TEST_F(PellmireScreenTest, APortraitSkipEndsTheSpinOnceAndTheWinShowsWhenTheWheelStops) {
  Open("Pellmire_Portrait");
  auto* portrait = dynamic_cast<PellmireBonusManager_Portrait*>(bonus);
  ASSERT_NE(portrait, nullptr);
  auto* wheel = dynamic_cast<PellmireWheel_Portrait*>(portrait->wheel);
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(wheel->isIdle) << "the wheel idles from the first Idle state";
  int completions = 0;
  const engine::Subscription done = wheel->OnSpinComplete.Subscribe([&completions] { ++completions; });
  bets->BetMax();
  DealHoldAndDraw();
  WaitForSpinOffer();
  ASSERT_EQ(bonus->CurrentSpinHandIndex(), 1);
  bonus->OnSpinButtonPressed();
  EXPECT_FALSE(wheel->isIdle);
  // A few frames let the spin get going, so that the skip meets a turning wheel.
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_TRUE(PellmireBonusManager_Portrait::IsSpinning());
  ASSERT_TRUE(wheel->skipBtn->Object().ActiveSelf());
  const std::string win = std::to_string(HandAt(1).baseWin);
  // Raises the shared skip event directly, without going through a click on the button.
  SkipButton::OnSkipPressed().Raise();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(PellmireBonusManager_Portrait::IsSpinning());
  EXPECT_FALSE(wheel->skipBtn->Object().ActiveSelf());
  Frame();
  EXPECT_EQ(BonusText(1), win + " + " + std::to_string(HandAt(1).BonusWinnings));
  // The round is still closing at this point; a second skip must not complete the same spin again.
  SkipButton::OnSkipPressed().Raise();
  FramesWhile([] { return PellmireBonusManager::BonusRoundActive; });
  EXPECT_EQ(completions, 1);
  // The next hand has not been drawn yet: hands 0 and 1 are done when the round ends.
  EXPECT_EQ(dealer->HandsDrawn, 2);
}

}  // namespace
