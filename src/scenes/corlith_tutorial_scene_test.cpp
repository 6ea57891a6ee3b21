/*
 * Plays the hundred-hand tutorial through its overlay buttons on the loaded screen and checks the
 * cards, step numbers, arrows, credits, dialogs and telemetry that result. The fixture opens the
 * scene, starts the tutorial through the panel and moves time on by running frames: a press runs
 * one, and a wait runs them until a wanted round state is active. The first hand has to be played
 * before the second, because the bet-max step follows the first hand's draw. The step index runs 1
 * for the deal, 3 and 4 for its holds and draw, 6 for bet max, 8 and 9 for the second hand, and 11
 * at the end. Much of the state is static, so it is reset both before and after a test.
 */
#include "scenes/corlith_tutorial_scene.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/new_player_offer_dialog.h"
#include "economy/out_of_coins_dialog.h"
#include "economy/round_stake.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/help_dialog.h"
#include "lobby/tutorial_complete_dialog.h"
#include "poker/games/multihand/corlith_hand_views.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/round/hand.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/tutorial.h"
#include "scenes/register_all.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/web/federated_user_system.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "startup/shell_hooks.h"
#include "tutorials/corlith_tutorial.h"

namespace {

// The hundred-hand screen as the app loads it, its tutorial started through the panel's hook and
// played through the overlay's buttons, in turbo so the 100 hands draw in a few frames.
class CorlithTutorialTest : public PanelTest {
protected:
  // The scenes are registered here because Open loads them by name. The seed is fixed so that the
  // cards dealt after the tutorial are the same on each run.
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    engine::Random::InitState(7);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    // Covers the one-credit hand and the 500-credit hand that follows it. The test of uncovered
    // bets replaces this balance with 0 and then 100.
    GiveCoins(1000);
    // Past the first level-up, so only the rounds and the award move the balance.
    FederatedUserSystem::GetUser().level = 2;
    FederatedUserSystem::GetUser().xp = 2;
    AppConfig config = AppConstants::Config();
    // Changed on a copy of the current configuration, so its other settings stay as they were. The
    // expected text "2,500" and the balance checks below depend on this number.
    config.tutorialAward = 2500;
    AppConstants::Configure(config);
    engine::StoredSettings::SetInt(GameInterface::SpeedKey, 3);
    ShellHooks::Install();
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  // These values are static and outlive the scene's objects, so a test that skipped this would
  // start with the step, win display and colours left by the one before.
  static void Reset() {
    ResetBuiltScreen();
    CorlithWinDisplay::ResetForTests();
    EvaluationColours::ResetForTests();
    CorlithTutorial::ResetForTests();
  }

  // Ten frames run in any case, then up to 1000 more until the dialog system is ready. The cap
  // ends the wait if it never becomes ready.
  void Open(const std::string& scene = "Corlith") {
    engine::SceneManager::Instance().Load(scene);
    for (int i = 0; i < 10; ++i) Frame();
    for (int i = 0; i < 1000 && !DialogSystem::dialogsInitialised; ++i) Frame();
    panel = GameInterface::_instance();
    ASSERT_NE(panel, nullptr);
  }
  // The cast checks that the panel holds this kind of tutorial and gives the tests its buttons and
  // arrows. After the one frame at the end the tutorial stands at step 1, waiting for the deal.
  void Start() {
    Open();
    tutorial = dynamic_cast<CorlithTutorial*>(panel->tutorial);
    ASSERT_NE(tutorial, nullptr);
    panel->ActivateTutorial();
    Frame();
  }

  // Calls the button's click handler directly, so neither its place on the screen nor what covers
  // it plays a part. The frame afterwards lets the press take effect before the caller checks
  // anything.
  static void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    engine::PointerEventData data;
    button->OnPointerClick(data);
    Frame();
  }
  // The position counts from 0 and matches the index in the main hand's Cards.
  void Tap(int position) { Press(tutorial->cardButtons[static_cast<std::size_t>(position)]); }
  static State* Active() { return StateManager::_instance()->ActiveState(); }
  // Runs no frame at all if S is already active, so a caller waiting for the next Idle or Hold
  // must first press whatever leaves the present one. A state that does not arrive within the
  // limit fails the assertion instead of looping on.
  template <typename S>
  static void RunUntil(int limit = 3000) {
    for (int i = 0; i < limit && !dynamic_cast<S*>(Active()); ++i) Frame();
    ASSERT_NE(dynamic_cast<S*>(Active()), nullptr);
  }
  static const Hands::Hand& Hand(int index) { return *Dealer::_instance()->hands[static_cast<std::size_t>(index)]; }
  // Null counts as hidden, so an expectation that something is not shown also passes when the
  // object does not exist.
  static bool Shown(const engine::SceneObject* object) { return object && object->ActiveSelf(); }

  // Needs the tutorial at step 1 and leaves it at step 6. The last frame gives the tutorial time
  // to notice Idle before a caller reads the step.
  void PlayFirstHand() {
    Press(tutorial->deal);
    RunUntil<Hold>();
    for (int position : {0, 1, 2}) Tap(position);
    Press(tutorial->draw);
    RunUntil<Idle>();
    Frame();
  }
  // Needs the bet-max step that PlayFirstHand ends on. The second deal has its sevens at positions
  // 4 and 0, and both must be held before draw can be pressed.
  void PlaySecondHand() {
    Press(tutorial->betMax);
    RunUntil<Hold>();
    Tap(4);
    Tap(0);
    Press(tutorial->draw);
    RunUntil<Idle>();
    Frame();
  }
  // The reward dialog, 3 s after the last draw's idle.
  static TutorialCompleteDialog* RewardDialog() {
    // Half a second beyond the delay. The result is null if the dialog has not come, which callers
    // assert against.
    Run(3.5f);
    return DialogSystem::Find<TutorialCompleteDialog>();
  }

  // Gives one entry per matching event, in the order logged. An event without the parameter adds
  // an empty entry, so a missing value still shows up in the comparison and the count.
  static std::vector<std::string> Logged(const std::string& name, const std::string& parameter) {
    std::vector<std::string> values;
    for (const auto& event : Analytics()->events)
      if (event.name == name) values.push_back(event.parameters.count(parameter) ? event.parameters.at(parameter) : "");
    return values;
  }

  // Set by Open, and the tutorial by Start. Both point at objects of the loaded scene and are not
  // owned here; another Open replaces the panel.
  GameInterface* panel = nullptr;
  CorlithTutorial* tutorial = nullptr;
};

TEST_F(CorlithTutorialTest, OnlyThePlainHundredHandScreenHasATutorial) {
  for (const char* scene : {"Lumbreck100", "CorlithWheel"}) {
    Open(scene);
    EXPECT_EQ(panel->tutorial, nullptr) << scene;
  }
  Open("Corlith");
  EXPECT_NE(dynamic_cast<CorlithTutorial*>(panel->tutorial), nullptr);
}

int Code(Card::Ranks rank, Card::Suits suit) { return Card(rank, suit).Eval; }

// An empty place becomes -1, so a hand that was not fully dealt gives a readable mismatch instead
// of a null access.
std::vector<int> Evals(const Hands::Hand& hand) {
  std::vector<int> evals;
  for (const CardPtr& card : hand.Cards) evals.push_back(card ? card->Eval : -1);
  return evals;
}

// Step 1 waits for the deal button and has no cards to give, so the request must come back empty
// and leave an error in the log.
TEST_F(CorlithTutorialTest, OutsideItsCardStepsTheTutorialGivesNoCardsAndSaysSo) {
  Start();
  ASSERT_EQ(CorlithTutorial::StepIndex(), 1);
  engine::LogCapture log;
  EXPECT_TRUE(CorlithTutorial::GetTutorialCards(0).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Incorrect step index"));
}

TEST_F(CorlithTutorialTest, TheFirstHandDealsThreeJacksTakesOnlyTheirHoldsAndDrawsTheFourth) {
  Start();
  // Read before the deal press, so the difference at the end takes in both the bet and the win.
  const std::int64_t before = CreditManager::Credits();
  EXPECT_EQ(BetManager::_instance()->GetTotalBet(), 1);
  EXPECT_TRUE(Shown(tutorial->pointerArrowDealAndDraw));
  EXPECT_EQ(tutorial->textBox->text, "CLICK THE DEAL BUTTON TO DEAL 5 CARDS.");
  Press(tutorial->deal);
  EXPECT_FALSE(tutorial->deal->interactable);
  // The text box's parent is checked because that is the object hidden, together with the text
  // inside it.
  EXPECT_FALSE(Shown(tutorial->textBox->Object().Parent()));
  RunUntil<Hold>();
  Frame();
  ASSERT_EQ(CorlithTutorial::StepIndex(), 3);
  EXPECT_EQ(Evals(Hand(0)), (std::vector<int>{Code(Card::Jack, Card::Clubs), Code(Card::Jack, Card::Hearts),
                                              Code(Card::Jack, Card::Spades), Code(Card::Ace, Card::Diamonds),
                                              Code(Card::Nine, Card::Spades)}));
  EXPECT_FALSE(Shown(&tutorial->deal->Object()));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(tutorial->pointerArrowsHold[static_cast<std::size_t>(i)]), i < 3) << i;

  // Not a jack: nothing. A jack pressed twice counts once; the third jack, in any order, moves on.
  Tap(3);
  Tap(4);
  EXPECT_FALSE(Hand(0).Cards[3]->Held);
  EXPECT_FALSE(Hand(0).Cards[4]->Held);
  Tap(2);
  // Drops the sound of the first press, so a clip found after the second press can come from that
  // press alone.
  Device().Clear();
  Tap(2);
  EXPECT_TRUE(Device().PlayedClips().empty()) << "a held jack pressed again sounds its hold";
  Tap(0);
  EXPECT_EQ(CorlithTutorial::StepIndex(), 3);
  EXPECT_FALSE(Shown(&tutorial->draw->Object()));
  EXPECT_FALSE(Shown(tutorial->pointerArrowsHold[2]));
  // The jacks are pressed in the order 2, 0, 1. After two of them the step is still 3 and draw is
  // hidden; this third one moves it to 4.
  Tap(1);
  ASSERT_EQ(CorlithTutorial::StepIndex(), 4);
  EXPECT_TRUE(Shown(&tutorial->draw->Object()));
  EXPECT_TRUE(tutorial->draw->interactable);

  Press(tutorial->draw);
  RunUntil<Idle>();
  Frame();
  EXPECT_EQ(CorlithTutorial::StepIndex(), 6);
  EXPECT_EQ(Hand(0).Eval, EvalType::FourKind);
  // Positions 0 to 2 keep the held jacks, and the draw fills 3 and 4 with the fourth jack and a
  // two.
  EXPECT_EQ(Hand(0).Cards[3]->Eval, Code(Card::Jack, Card::Diamonds));
  EXPECT_EQ(Hand(0).Cards[4]->Eval, Code(Card::Two, Card::Diamonds));
  EXPECT_TRUE(tutorial->betMax->interactable);
  EXPECT_TRUE(Shown(tutorial->pointerArrowBetMax));
  EXPECT_FALSE(Shown(&tutorial->draw->Object()));
  // One credit bet, four of a kind paid by the live game.
  EXPECT_EQ(CreditManager::Credits(),
            before - CreditManager::GetCoinValueOfCredits(1) + CreditManager::GetCoinValueOfCredits(Dealer::_instance()->TotalWin()));
  // Without a win above zero, the balance check before this would also hold for a hand that paid
  // nothing.
  EXPECT_GT(Dealer::_instance()->TotalWin(), 0);
}

TEST_F(CorlithTutorialTest, TheMaximumBetHandDrawsEachHandsRowAndEndsInTheStatedResults) {
  Start();
  PlayFirstHand();
  Press(tutorial->betMax);
  RunUntil<Hold>();
  Frame();
  ASSERT_EQ(CorlithTutorial::StepIndex(), 8);
  EXPECT_EQ(BetManager::_instance()->GetTotalBet(), 500);
  // Until the hands are stored a kill gives the bet back at the next start.
  EXPECT_EQ(RoundStake::InPlay(), CreditManager::GetCoinValueOfCredits(500));
  const std::vector<int> deal{Code(Card::Seven, Card::Diamonds), Code(Card::Two, Card::Clubs),
                              Code(Card::Five, Card::Hearts), Code(Card::Nine, Card::Diamonds),
                              Code(Card::Seven, Card::Spades)};
  // Before the draw the hundred hands share one deal, so the main hand and the last one are
  // compared with the same five cards.
  EXPECT_EQ(Evals(Hand(0)), deal);
  EXPECT_EQ(Evals(Hand(99)), deal);
  // The two of clubs at position 1 is ignored, and the seven at 4 is the first of the pair, so the
  // step stays at 8 until the seven at 0 is held as well.
  Tap(1);
  Tap(4);
  EXPECT_EQ(CorlithTutorial::StepIndex(), 8);
  Tap(0);
  ASSERT_EQ(CorlithTutorial::StepIndex(), 9);
  Press(tutorial->draw);
  EXPECT_FALSE(Shown(&tutorial->draw->Object()));
  RunUntil<Idle>();
  Frame();
  EXPECT_EQ(CorlithTutorial::StepIndex(), 11);
  EXPECT_FALSE(Shown(tutorial->accompanyingCanvas));
  EXPECT_EQ(RoundStake::InPlay(), 0);

  const auto& rows = CorlithTutorialDraws();
  std::map<EvalType, int> results;
  for (int i = 0; i < 100; ++i) {
    const Hands::Hand& hand = Hand(i);
    // Positions 0 and 4 hold the sevens, so the draw fills 1 to 3, while a row counts its three
    // cards from 0. For hand 7, position 3 is compared with rows[7][2].
    for (int p = 1; p <= 3; ++p) {
      const CorlithTutorialCard& card = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(hand.Cards[static_cast<std::size_t>(p)]->Eval, Code(card.rank, card.suit)) << "hand " << i;
    }
    // The four results counted below make 1 + 3 + 18 + 14 = 36 hands; the other 64 are not checked
    // by result, though their drawn cards are.
    ++results[hand.Eval];
  }
  EXPECT_EQ(Hand(0).Eval, EvalType::ThreeKind);
  EXPECT_EQ(results[EvalType::FourKind], 1);
  EXPECT_EQ(results[EvalType::FullHouse], 3);
  EXPECT_EQ(results[EvalType::ThreeKind], 18);
  EXPECT_EQ(results[EvalType::TwoPair], 14);
}

TEST_F(CorlithTutorialTest, TheRewardDialogComesThreeSecondsAfterIdleAndItsButtonPaysOnceAndEndsTheTutorial) {
  Start();
  PlayFirstHand();
  PlaySecondHand();
  // Stops short of the three-second delay. RewardDialog then runs 3.5 s more, 6 s in all, by when
  // the dialog must be there.
  Run(2.5f);
  EXPECT_EQ(DialogSystem::Find<TutorialCompleteDialog>(), nullptr);
  TutorialCompleteDialog* dialog = RewardDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->description->text, "2,500");
  EXPECT_FALSE(Tutorial::TutorialCompleted());
  const std::int64_t before = CreditManager::Credits();

  Press(dialog->button);
  Run(1.0f);
  EXPECT_EQ(CreditManager::Credits(), before + 2500);
  EXPECT_TRUE(Tutorial::TutorialCompleted());
  EXPECT_FALSE(CorlithTutorial::TutorialActive());
  EXPECT_FALSE(panel->tutorialActive);
  EXPECT_EQ(panel->tutorial, nullptr);
  EXPECT_NE(DialogSystem::Find<NewPlayerOfferDialog>(), nullptr);
  EXPECT_EQ(Logged("LogTutorialStep", "stepName"),
            (std::vector<std::string>{"First Deal Pressed", "Single Hand Cards Held", "Single Hand Draw Pressed",
                                      "Bet Max Pressed", "Bet Max Cards Held", "Draw Pressed On Bet Max",
                                      "Tutorial Reward Collected"}));
  EXPECT_EQ(Logged("LogTutorialStep", "tutorialName"), std::vector<std::string>(7, "Corlith"));
  // The completion event carries the app's name, whereas the step events carry the tutorial's.
  EXPECT_EQ(Logged("LogTutorialComplete", "tutorialName"), std::vector<std::string>{AppConstants::AppName()});
  EXPECT_EQ(Logged("LogUserOnBoardingStep", "stepName"), std::vector<std::string>{"new_player_offer_dialog"});

  // The game deals from its packs again, without asking for tutorial cards.
  engine::LogCapture log;
  // Starts an ordinary round through the state manager, since the overlay's buttons belong to the
  // finished tutorial.
  StateManager::_instance()->BeginNextState();
  RunUntil<Hold>();
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Incorrect step index"));
  // The tutorial's second deal has the two of clubs at position 1, so another card there shows
  // that the hand did not come from it.
  EXPECT_NE(Evals(Hand(0))[1], Code(Card::Two, Card::Clubs));
  // The bet is still the 500 credits set by bet max. The round has reached Hold, so its stake is
  // taken and no win has been paid.
  EXPECT_EQ(CreditManager::Credits(), before + 2500 - CreditManager::GetCoinValueOfCredits(500));
}

TEST_F(CorlithTutorialTest, ARunByAPlayerAlreadyPaidTheAwardShowsAndPaysNone) {
  // Set before the tutorial starts. The run still goes through both hands to the dialog, but its
  // award is 0 and the balance must not move.
  Tutorial::SetTutorialCompleted(true);
  Start();
  PlayFirstHand();
  PlaySecondHand();
  Run(2.5f);
  TutorialCompleteDialog* dialog = RewardDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->description->text, "0");
  const std::int64_t before = CreditManager::Credits();
  Press(dialog->button);
  Run(1.0f);
  EXPECT_EQ(CreditManager::Credits(), before);
  EXPECT_TRUE(Tutorial::TutorialCompleted());
}

TEST_F(CorlithTutorialTest, TheRewardDialogQueuesBehindAnOpenDialogAndAnyCloseCollectsOnce) {
  Start();
  PlayFirstHand();
  PlaySecondHand();
  DialogSystem::Push<HelpDialog>(DialogSystem::OpenMethod::Stack);
  Run(0.5f);
  ASSERT_NE(DialogSystem::Find<HelpDialog>(), nullptr);
  TutorialCompleteDialog* dialog = RewardDialog();
  ASSERT_NE(dialog, nullptr);
  // Find also returns a dialog that is still waiting, so the queue itself is searched to show that
  // this one has not opened over the help dialog.
  const std::vector<Dialog*> queued = DialogSystem::QueuedDialogs();
  EXPECT_NE(std::find(queued.begin(), queued.end(), dialog), queued.end());
  DialogSystem::Find<HelpDialog>()->Close();
  Run(1.0f);
  ASSERT_TRUE(dialog->IsOpen());

  // Closed by the manager's own path rather than its button: still collected, once.
  const std::int64_t before = CreditManager::Credits();
  dialog->Close();
  Run(1.0f);
  EXPECT_EQ(CreditManager::Credits(), before + 2500);
  EXPECT_TRUE(Tutorial::TutorialCompleted());
  EXPECT_FALSE(CorlithTutorial::TutorialActive());
  EXPECT_EQ(Logged("LogTutorialComplete", "tutorialName").size(), 1u);
}

// A refused press must undo what the press did: the step goes back, the button works again and its
// arrow returns, so the player can retry once there is enough.
TEST_F(CorlithTutorialTest, ADealOrBetMaxTheBalanceDoesNotCoverReturnsToItsStep) {
  GiveCoins(0);
  Start();
  Press(tutorial->deal);
  Run(0.5f);
  EXPECT_NE(DialogSystem::Find<OutOfCoinsDialog>(), nullptr);
  EXPECT_NE(dynamic_cast<Idle*>(Active()), nullptr);
  EXPECT_EQ(CorlithTutorial::StepIndex(), 1);
  EXPECT_TRUE(tutorial->deal->interactable);
  EXPECT_TRUE(Shown(tutorial->pointerArrowDealAndDraw));
  DialogSystem::Find<OutOfCoinsDialog>()->Close();
  Run(0.5f);

  // Enough for the one-credit first hand but not for the 500-credit bet, so the refusal now comes
  // at step 6.
  GiveCoins(100);
  PlayFirstHand();
  ASSERT_EQ(CorlithTutorial::StepIndex(), 6);
  Press(tutorial->betMax);
  Run(0.5f);
  EXPECT_NE(DialogSystem::Find<OutOfCoinsDialog>(), nullptr);
  EXPECT_EQ(CorlithTutorial::StepIndex(), 6);
  EXPECT_TRUE(tutorial->betMax->interactable);
  EXPECT_TRUE(Shown(tutorial->pointerArrowBetMax));
  // The deal was pressed twice and logged once, and the refused bet max left no entry, so a step
  // is logged when its bet goes through.
  EXPECT_TRUE(Logged("LogTutorialStep", "stepName") ==
              (std::vector<std::string>{"First Deal Pressed", "Single Hand Cards Held", "Single Hand Draw Pressed"}));

  DialogSystem::Find<OutOfCoinsDialog>()->Close();
  Run(0.5f);
  GiveCoins(1000);
  Press(tutorial->betMax);
  RunUntil<Hold>();
  Frame();
  EXPECT_EQ(CorlithTutorial::StepIndex(), 8);
}

}  // namespace
