/*
 * Plays whole video-poker rounds through the state machine and checks the balance, the cards and
 * the stored records afterwards. The fixture builds one screen in code, passes chosen card codes
 * to the pick component and steps the engine frame by frame until the machine reaches the wanted
 * state. A second fixture adds a control panel to the same screen, so that a win counts up over
 * several frames and can be skipped. The singletons hold static state, so they are reset before
 * and after each test. Expected balances are the starting 1000 credits less the bet, plus what the
 * paytable pays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "economy/xp_level_progression.h"
#include "economy/xp_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/paytable_values.h"
#include "poker/round/bet_manager.h"
#include "poker/round/bonus_game.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/evaluate.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/pick.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/game_logging_service.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/game_config.h"
#include "startup/shell_hooks.h"

namespace {

// Card codes: rank + 13 x suit (Spades, Clubs, Hearts, Diamonds).
constexpr int Code(Card::Ranks rank, Card::Suits suit) { return rank + 13 * suit; }

// A single-hand screen without a control panel: every card interval is 0.
class RoundTest : public ::testing::Test {
protected:
  // The engine and the singletons are reset before anything is built. The screen is then wired
  // while its root is inactive and is switched on only when the references between its parts are
  // set.
  void SetUp() override {
    engine::Engine::Reset();
    // A fixed seed gives the same cards in each run. Tests that leave the deal or the draw to
    // chance depend on it.
    engine::Random::InitState(1);
    engine::Log::SetConsoleEnabled(false);
    engine::StoredSettings::UseInMemory();
    ResetSingletons();
    ShellHooks::Install();
    // Must follow ResetSingletons, which also resets the user system that holds this balance.
    // Results such as 999 and 995 in the tests start from these 1000 credits.
    FederatedUserSystem::GetUser().credits = 1000;

    engine::SceneObject& root = engine::CreateObject("Screen");
    root.SetActive(false);
    config = &root.AddComponent<GameConfig>();
    config->game = Game::SinglePlay;
    paytable = &root.AddChild("Paytable").AddComponent<Paytable>();
    paytable->family = Paytable::F0SF0;
    PaytableValues::FillPaytable(*paytable, Paytable::F0SF0);
    controller = &root.AddComponent<PaytableController>();
    controller->gameConfigs = {GameTypeConfig{Paytable::JacksBetter, {paytable}}};
    bets = &root.AddComponent<BetManager>();
    // The tests set the maximum bet and then start the round themselves with BeginNextState, so
    // betting the maximum must not deal.
    bets->betMaxAutoDeals = false;
    paytable->betLimits = bets;
    dealer = &root.AddComponent<Dealer>();
    hand = &root.AddChild("Hand0").AddComponent<Hands::Hand>();
    dealer->hands = {hand};
    pick = &root.AddComponent<Pick::Pick>();
    machine = &root.AddComponent<StateManager>();
    // The slots stand in the order of a round. The roll-up moves the machine on to the bonus slot
    // after it, and the tests then wait for Idle to come round again.
    machine->gameStates = {AddState<Idle>(root, "Idle"),       AddState<States::Deal>(root, "Deal"),
                           AddState<Hold>(root, "Hold"),       AddState<States::Draw>(root, "Draw"),
                           AddState<Evaluate>(root, "Evaluate"), AddState<States::Rollup>(root, "Rollup"),
                           AddState<BonusGame>(root, "BonusGame")};
    controller->roundStarter = machine;
    // Called before the root is activated, so a panel added by a derived fixture starts together
    // with the rest of the screen.
    AddPanel(root);
    root.SetActive(true);
    Step();  // starts: hands get their indices, bets their first credit
    controller->SetDefault();
  }
  // Keeps the order of SetUp: the engine first, then the singletons. The console log is a static
  // switch that would stay off after this test, so it is turned on again.
  void TearDown() override {
    engine::Engine::Reset();
    ResetSingletons();
    engine::Log::SetConsoleEnabled(true);
  }
  // Clears what would otherwise pass from one test to the next, such as the balance, the
  // experience, the progressive pot and the log batch. The logging test counts on an empty batch,
  // and the level test on experience that starts at 0. A further singleton that a round touches
  // belongs in this list too.
  static void ResetSingletons() {
    StateManager::ResetInstance();
    Dealer::ResetInstance();
    BetManager::ResetInstance();
    GameInterface::ResetInstance();
    PaytableController::ResetInstance();
    Pick::Pick::ResetInstance();
    AudioController::ResetRegistry();
    AppConstants::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    CreditManager::ResetForTests();
    XPManager::ResetForTests();
    XPLevelProgression::ResetForTests();
    GameConfig::ResetInstance();
    ProgressiveManager::ResetForTests();
    ContestController::ResetForTests();
    GameLoggingService::ResetForTests();
    DialogSystem::ResetInstance();
    DialogSystem::ResetForTests();
  }
  // Empty here, which gives the plain fixture its screen without a panel; RoundWithPanelTest
  // overrides it.
  virtual void AddPanel(engine::SceneObject& /*root*/) {}
  // Puts each state on a child object of its own and returns it as the base type that the
  // machine's list holds.
  template <typename T>
  State* AddState(engine::SceneObject& root, const char* name) {
    return &root.AddChild(name).AddComponent<T>();
  }
  // One frame lasts a sixtieth of a second, so 120 steps are two simulated seconds.
  void Step() { engine::Engine::Instance().Step(1.0f / 60.0f); }
  // Looks at the active state before each frame and once more after the last, so a state that is
  // already active costs no step. The default of 600 frames gives up after ten simulated seconds
  // and returns false. States are seen only between steps: one entered and left within a single
  // step goes unnoticed.
  template <typename T>
  bool StepUntil(int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (dynamic_cast<T*>(machine->ActiveState())) return true;
      Step();
    }
    return dynamic_cast<T*>(machine->ActiveState()) != nullptr;
  }
  // Deals the chosen five cards and waits in the hold phase.
  void DealTo(std::vector<int> cards) {
    // The codes have to be in place before the next line takes the machine out of Idle.
    pick->chosenDealCards = std::move(cards);
    machine->BeginNextState();
    // A failed ASSERT returns from this helper only; the test that called it runs on.
    ASSERT_TRUE(StepUntil<Hold>());
  }

  // Plain pointers to components of the scene, set in SetUp and usable until TearDown resets the
  // engine.
  GameConfig* config = nullptr;
  Paytable* paytable = nullptr;
  PaytableController* controller = nullptr;
  BetManager* bets = nullptr;
  Dealer* dealer = nullptr;
  Hands::Hand* hand = nullptr;
  Pick::Pick* pick = nullptr;
  StateManager* machine = nullptr;
};

// Tries to leave Idle three times: with no bet, with a bet of 5 against 4 credits, and with the
// same bet against exactly 5. The first two must change neither the state nor the balance. The
// third empties the balance, so credits equal to the bet are enough.
TEST_F(RoundTest, IdleTakesTheBetOnlyWhenTheBalanceCoversIt) {
  ASSERT_NE(dynamic_cast<Idle*>(machine->ActiveState()), nullptr);
  ASSERT_EQ(bets->GetTotalBet(), 1);

  bets->ZeroBets();
  machine->BeginNextState();
  EXPECT_NE(dynamic_cast<Idle*>(machine->ActiveState()), nullptr);
  EXPECT_EQ(CreditManager::Credits(), 1000);

  bets->SetBetMax();
  FederatedUserSystem::GetUser().credits = 4;
  machine->BeginNextState();
  EXPECT_NE(dynamic_cast<Idle*>(machine->ActiveState()), nullptr);
  EXPECT_EQ(CreditManager::Credits(), 4);

  FederatedUserSystem::GetUser().credits = 5;
  machine->BeginNextState();
  // No frame is stepped in between: the change to Deal and the debit both happen inside
  // BeginNextState.
  EXPECT_NE(dynamic_cast<States::Deal*>(machine->ActiveState()), nullptr);
  EXPECT_EQ(CreditManager::Credits(), 0);
}

// Only the deal is chosen here. The draw comes from the seeded generator, so the expected win is
// worked out from the hand that results, on top of 1000 - 5 = 995.
TEST_F(RoundTest, HeldCardsStayThroughTheDrawAndTheWinIsPaidOnce) {
  bets->SetBetMax();
  DealTo({Code(Card::Ace, Card::Spades), Code(Card::Ace, Card::Hearts), Code(Card::Three, Card::Clubs),
          Code(Card::Seven, Card::Diamonds), Code(Card::Nine, Card::Spades)});
  EXPECT_EQ(CreditManager::Credits(), 995);
  // Copied before the draw, which replaces entries of hand->Cards. The checks below compare card
  // objects, not ranks, so a held card must be the very same object.
  const std::vector<CardPtr> dealt = hand->Cards;
  dealer->HoldCard(0, true);
  dealer->HoldCard(1, true);

  machine->BeginNextState();
  ASSERT_TRUE(StepUntil<Idle>());

  EXPECT_EQ(hand->Cards[0], dealt[0]);
  EXPECT_EQ(hand->Cards[1], dealt[1]);
  for (int p = 2; p < 5; ++p) EXPECT_NE(hand->Cards[p], dealt[p]) << "position " << p;
  const EvalType eval = hand->Eval;
  EXPECT_NE(eval, EvalType::None);  // a pair of aces at least
  const int win = paytable->CalculateWin(eval, true);
  EXPECT_EQ(dealer->TotalWin(), win);
  EXPECT_EQ(CreditManager::Credits(), 995 + win);
}

// The bet is still the single credit of the start, which makes the result 1000 - 1 = 999.
TEST_F(RoundTest, ALosingRoundPaysNothingAndReturnsToIdle) {
  DealTo({Code(Card::Two, Card::Spades), Code(Card::Five, Card::Hearts), Code(Card::Nine, Card::Clubs),
          Code(Card::Jack, Card::Diamonds), Code(Card::King, Card::Spades)});
  // Nothing is held, so all five cards are replaced. 3, 4, 6, 7 and 8 in mixed suits hold no pair
  // and no flush, and the gap at 5 prevents a straight.
  pick->chosenDrawCards = {{Code(Card::Three, Card::Spades), Code(Card::Six, Card::Hearts),
                            Code(Card::Eight, Card::Clubs), Code(Card::Four, Card::Diamonds),
                            Code(Card::Seven, Card::Hearts)}};
  machine->BeginNextState();
  ASSERT_TRUE(StepUntil<Idle>());
  EXPECT_EQ(hand->Eval, EvalType::None);
  EXPECT_EQ(CreditManager::Credits(), 999);
}

// Deals a royal flush in hearts at the maximum bet. Besides the single payment, the round must
// mark all five cards as held, although the test holds none, and must clear the speed-up flag.
TEST_F(RoundTest, ADealtTopAwardPaysOnceAndTheNextDealIsNotInstant) {
  bets->SetBetMax();
  dealer->instantDeal = true;  // a speed-up during the deal
  pick->chosenDealCards = {Code(Card::Ten, Card::Hearts), Code(Card::Jack, Card::Hearts),
                           Code(Card::Queen, Card::Hearts), Code(Card::King, Card::Hearts),
                           Code(Card::Ace, Card::Hearts)};
  // One press is enough: with a dealt top award the machine runs on to Idle without a second press
  // for the draw.
  machine->BeginNextState();
  ASSERT_TRUE(StepUntil<Idle>());

  const int win = paytable->CalculateWin(paytable->TopAward(), true);
  EXPECT_EQ(CreditManager::Credits(), 995 + win);
  for (const CardPtr& card : hand->Cards) EXPECT_TRUE(card->Held);
  EXPECT_FALSE(dealer->instantDeal);
  // The count is stored as text, so it is read with GetString and compared with "1".
  EXPECT_EQ(engine::StoredSettings::GetString(States::Rollup::RoyalFlushesKey), "1");
}

// This screen has neither a panel nor a dialog system, so the pot has to reach the balance without
// being shown. A pot of 2000.0 adds exactly 2000 to 995 plus the win.
TEST_F(RoundTest, AJackpotIsPaidWithTheWinEvenWithoutADialogToShowIt) {
  bets->SetBetMax();
  ProgressiveManager::SetActivePot(2000.0);
  pick->chosenDealCards = {Code(Card::Ten, Card::Spades), Code(Card::Jack, Card::Spades),
                           Code(Card::Queen, Card::Spades), Code(Card::King, Card::Spades),
                           Code(Card::Ace, Card::Spades)};
  machine->BeginNextState();
  ASSERT_TRUE(StepUntil<Idle>());

  const int win = paytable->CalculateWin(paytable->TopAward(), true);
  EXPECT_EQ(CreditManager::Credits(), 995 + win + 2000);
}

// Nothing is held and the replacements are random, so the logged win is compared with the dealer's
// total instead of a fixed number.
TEST_F(RoundTest, EachRoundIsLoggedWithTheGameAndItsType) {
  DealTo({Code(Card::Two, Card::Spades), Code(Card::Five, Card::Hearts), Code(Card::Nine, Card::Clubs),
          Code(Card::Jack, Card::Diamonds), Code(Card::King, Card::Spades)});
  machine->BeginNextState();
  ASSERT_TRUE(StepUntil<Idle>());
  ASSERT_EQ(GameLoggingService::CurrentBatch().size(), 1u);
  const GameLoggingService::GameLogData& record = GameLoggingService::CurrentBatch().front();
  EXPECT_EQ(record.game, "SinglePlay");
  // The record's family field carries the game type, not the paytable's own family, which is F0SF0
  // on this screen.
  EXPECT_EQ(record.family, "JacksBetter");
  EXPECT_EQ(record.bet, 1);
  EXPECT_EQ(record.win, dealer->TotalWin());
}

// Plays three rounds with cards from the seeded generator. The stored setting for this game and
// the user's own count must both rise by one a round, whatever the hands pay.
TEST_F(RoundTest, EveryDealCountsForTheGameInStoredSettings) {
  for (int round = 0; round < 3; ++round) {
    machine->BeginNextState();
    ASSERT_TRUE(StepUntil<Hold>());
    machine->BeginNextState();
    ASSERT_TRUE(StepUntil<Idle>());
  }
  EXPECT_EQ(engine::StoredSettings::GetInt("singleplay_hands_dealt"), 3);
  EXPECT_EQ(FederatedUserSystem::GetUser().handsPlayed, 3);
}

// The same screen with a control panel, so wins count up and can be skipped.
class RoundWithPanelTest : public RoundTest {
protected:
  void AddPanel(engine::SceneObject& root) override {
    panel = &root.AddComponent<GameInterface>();
    // At 60 steps a second an interval of 0.05 spans three frames, so dealing takes time here,
    // unlike on the screen without a panel.
    panel->timeBetweenCards = {0.05f};
    engine::SceneObject& win = root.AddChild("Win");
    panel->winCounter = &win.AddComponent<CreditCounter>();
    panel->winCounter->counter = &win.AddComponent<engine::Text>();
    engine::SceneObject& credits = root.AddChild("Credits");
    // The balance has a counter of its own beside the win counter, so a test can compare the
    // number on the label with the stored credits.
    panel->creditsCounter = &credits.AddComponent<CreditLabelCreditCounter>();
    panel->creditsCounter->counter = &credits.AddComponent<engine::Text>();
  }
  // Plays a pair of aces at bet max to the count-up.
  int PlayToRollup() {
    bets->SetBetMax();
    DealTo({Code(Card::Ace, Card::Spades), Code(Card::Ace, Card::Hearts), Code(Card::Three, Card::Clubs),
            Code(Card::Seven, Card::Diamonds), Code(Card::Nine, Card::Spades)});
    // Three replacements for the three cards that are not held. A, A, 2, 5 and 8 remain a pair of
    // aces, so the win is the same in every run.
    pick->chosenDrawCards = {{Code(Card::Two, Card::Clubs), Code(Card::Five, Card::Hearts),
                              Code(Card::Eight, Card::Clubs)}};
    dealer->HoldCard(0, true);
    dealer->HoldCard(1, true);
    machine->BeginNextState();
    // EXPECT is used because ASSERT needs a function that returns void, and this one returns the
    // win.
    EXPECT_TRUE(StepUntil<States::Rollup>());
    return paytable->CalculateWin(EvalType::JacksBetter, true);
  }
  GameInterface* panel = nullptr;
};

// Presses the panel and then skips directly, with no frame in between. Two requests to end the
// same count-up must still lead to one payment.
TEST_F(RoundWithPanelTest, ASkippedCountUpPaysOnceAndRestsInIdle) {
  const int win = PlayToRollup();
  ASSERT_GT(win, 0);
  panel->JamPressed();
  dynamic_cast<States::Rollup*>(machine->ActiveState())->SkipRollup();
  ASSERT_TRUE(StepUntil<Idle>());
  // Two more simulated seconds give a late callback the chance to pay again or to move the machine
  // out of Idle.
  for (int i = 0; i < 120; ++i) Step();

  EXPECT_NE(dynamic_cast<Idle*>(machine->ActiveState()), nullptr);
  EXPECT_EQ(CreditManager::Credits(), 995 + win);
  // The label has to end on the stored balance, and the win counter on the full win, even though
  // the count-up was cut short.
  EXPECT_EQ(panel->creditsCounter->CurrentValue, 995 + win);
  EXPECT_EQ(panel->winCounter->CurrentValue, win);
}

// The counterpart of the skipped case: nothing is pressed, so the count-up must finish by itself
// within the 600 frames of StepUntil.
TEST_F(RoundWithPanelTest, ACountUpLeftToRunPaysOnceAndRestsInIdle) {
  const int win = PlayToRollup();
  ASSERT_TRUE(StepUntil<Idle>());
  for (int i = 0; i < 120; ++i) Step();

  EXPECT_NE(dynamic_cast<Idle*>(machine->ActiveState()), nullptr);
  EXPECT_EQ(CreditManager::Credits(), 995 + win);
  EXPECT_EQ(panel->creditsCounter->CurrentValue, 995 + win);
}

// The first round at the maximum (5 points) reaches level 2, which pays 50 coins: both are stored
// with the win as the hands are evaluated, so a kill during the count-up keeps them; the level
// is announced once, as the count-up ends.
TEST_F(RoundWithPanelTest, ARoundsExperienceAndLevelAreStoredWithItsWinAndAnnouncedWhenItsCountUpEnds) {
  // The progression has to exist, and to have had a frame to start, before the round is evaluated,
  // because the level is stored at that moment.
  engine::CreateObject("Levels").AddComponent<XPLevelProgression>();
  Step();
  std::vector<int> announced;
  // Collects levels in a list instead of setting a flag, so a repeated announcement would show up
  // as a second entry.
  const auto levels = XPManager::LevelChanged.Subscribe([&announced](int level) { announced.push_back(level); });
  const int win = PlayToRollup();
  EXPECT_EQ(XPManager::UserXP(), 5);
  EXPECT_EQ(XPManager::UserLevel(), 2);
  // Read while the machine is still in Rollup: 1000 - 5 + win + 50 is already stored, although no
  // level has been announced.
  EXPECT_EQ(CreditManager::Credits(), 995 + win + 50);
  EXPECT_TRUE(announced.empty());

  ASSERT_TRUE(StepUntil<Idle>());
  // The announcement only shows what was stored: the list has one entry, and the points and the
  // balance below are the same as during the count-up.
  EXPECT_EQ(announced, std::vector<int>{2});
  EXPECT_EQ(XPManager::UserXP(), 5);
  EXPECT_EQ(CreditManager::Credits(), 995 + win + 50);
}

}  // namespace
