/*
 * Plays double-up games through the real panel, clicking its buttons and letting frames run, and
 * checks the balance, the texts, the active states and the logged events. The fixture builds a
 * small main round with the panel beside it and leaves the player in Idle with a win on offer.
 * Enter, Yes, Duel, FinishReveal and No are the steps of a game, and Duel fixes both cards so that
 * its result is known. The plain tests at the end call the dealer's comparison and the UI
 * manager's text functions without a panel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "poker/round/bet_manager.h"
#include "poker/round/bonus_game.h"
#include "poker/round/double_up_deal.h"
#include "poker/round/double_up_dealer.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_panel.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/idle.h"
#include "poker/round/idle_win_text.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/reveal.h"
#include "poker/round/rollup.h"
#include "poker/round/settings_events.h"
#include "poker/round/waiting_for_deal.h"
#include "poker/round/waiting_for_pick.h"
#include "services/telemetry/velkrin.h"
#include "startup/shell_hooks.h"

namespace {

// Stands in for the round's deal: Idle's next state.
class NextRound : public State {};

// A main round of Idle, a stand-in deal, the roll-up and the bonus slot, with the double-up
// panel beside it; the player has just won `kWin` credits at denomination 1.
class DoubleUpTest : public PanelTest {
protected:
  static constexpr std::int32_t kWin = 40;
  static constexpr std::int64_t kBalance = 1000;

  void SetUp() override {
    // The base fixture goes first; the coins, screen and machines are set up on top of it.
    PanelTest::SetUp();
    ShellHooks::Install();
    // The published instances are static and outlive a test, so they are cleared here as well as
    // in TearDown.
    ResetDoubleUp();
    GiveCoins(kBalance);
    CreditManager::SetDenom(1);

    engine::SceneObject& screen = engine::CreateObject("Screen");
    // Kept inactive while the components are added and wired, so that they start together once
    // their fields are set.
    screen.SetActive(false);
    bets = &screen.AddComponent<BetManager>();
    bets->betMaxAutoDeals = false;
    panel = &screen.AddComponent<GameInterface>();
    panel->timeBetweenCards = {0.0f};
    main = &screen.AddComponent<StateManager>();
    // NextRound follows Idle, so BeginNextState from Idle shows that an ordinary round has begun.
    // The roll-up and the bonus slot are entered by type.
    main->gameStates = {&screen.AddChild("Idle").AddComponent<Idle>(),
                        &screen.AddChild("Next").AddComponent<NextRound>(),
                        &screen.AddChild("Rollup").AddComponent<States::Rollup>(),
                        &screen.AddChild("Bonus").AddComponent<BonusGame>()};
    engine::SceneObject& lastWinObject = screen.AddChild("LastWin");
    lastWin = &lastWinObject.AddComponent<engine::Text>();
    // Sits on the same object as the text, through which the tests read the last win.
    lastWinObject.AddComponent<IdleWinText>();
    parts = BuildDoubleUpPanel(screen, screen, main);
    // Activated only after the panel is built, so the screen starts with its manager in place.
    screen.SetActive(true);
    Frame();
    bets->Initialise();
    main->BeginNextState();
    ASSERT_TRUE(dynamic_cast<Idle*>(main->ActiveState()));
    // Noted while the denomination is 1, which makes the 40 credits worth 40 coins in each test.
    parts.manager->SetPreviousGameWinnings(kWin);
  }
  void TearDown() override {
    PanelTest::TearDown();
    // After the base teardown, so that no component is left to use an instance once it is cleared.
    ResetDoubleUp();
  }
  static void ResetDoubleUp() {
    DoubleUpManager::ResetInstance();
    DoubleUpDealer::ResetInstance();
    DoubleUpUIManager::ResetInstance();
    DoubleUpStateManager::ResetDoubleUpInstance();
    SettingsEvents::ResetForTests();
  }

  // The double-up button: leaving Idle takes no bet.
  void Enter() {
    // Set by hand in place of the button; a refused entry has to clear it again.
    panel->doubleUpSetActive = true;
    parts.manager->SetGameActive(true);
    Frame();
  }
  void Yes() {
    parts.ui->yesButton->onClick.Raise();
    // The frame carries the machine through the deal, so Duel finds it waiting for a pick.
    Frame();
  }
  // Runs no frame, so the checks after it see what the click did at once.
  void No() { parts.ui->noButton->onClick.Raise(); }

  // Puts `dealerCard` up in slot 0 and `pickCard` next in the pack, then picks slot `slot`.
  void Duel(Card dealerCard, Card pickCard, int slot = 1) {
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(dynamic_cast<WaitingForPick*>(Machine().ActiveState()));
    Hands::Hand& hand = *parts.dealer->hand;
    hand.DealSpecificCard(0, dealerCard, false);
    Pack& pack = *hand.Pack;
    // Looked up before the pack is emptied, and kept apart so that it can go back in first.
    CardPtr pick = pack.FindMatchingCard(pickCard);
    ASSERT_TRUE(pick);
    std::vector<CardPtr> rest;
    while (pack.Peek()) rest.push_back(pack.Deal());
    // The wanted card goes in ahead of the others, so it is the next one dealt whichever slot is
    // picked.
    pack.Add(std::move(pick));
    for (CardPtr& card : rest) pack.Add(std::move(card));
    // Goes through the bound click handler, as a tap does, so the dealer's own checks on the pick
    // apply.
    parts.dealer->_cards[static_cast<std::size_t>(slot)]->onClick.Raise();
  }
  // Through the reveal of the other cards, back to waiting for the next deal.
  void FinishReveal() { Run(2.0f); }

  DoubleUpStateManager& Machine() const { return *parts.machine; }
  std::string Prompt() const { return parts.ui->promptText->text; }
  std::string WinText() const { return parts.ui->winText->text; }
  bool PanelShown() const { return parts.container->ActiveSelf(); }
  static std::int64_t Balance() { return CreditManager::Credits(); }

  BetManager* bets = nullptr;
  GameInterface* panel = nullptr;
  StateManager* main = nullptr;
  engine::Text* lastWin = nullptr;
  DoubleUpPanel parts;
};

// The coins run 1000, then 960 after the yes, then 1040 after collecting 80.
TEST_F(DoubleUpTest, AWonDoubleStakedOnceAndCollectedPaysTwiceTheStake) {
  Enter();
  ASSERT_TRUE(PanelShown());
  EXPECT_TRUE(dynamic_cast<BonusGame*>(main->ActiveState()));
  EXPECT_TRUE(main->isBonusGame);
  EXPECT_EQ(Balance(), kBalance) << "entering takes neither the bet nor the stake";
  EXPECT_EQ(Prompt(), "DOUBLE UP?");

  Yes();
  EXPECT_EQ(Balance(), kBalance - kWin);
  EXPECT_EQ(Prompt(), "SELECT A CARD");
  Duel(Card(Card::King, Card::Spades), Card(Card::Ace, Card::Hearts));
  FinishReveal();
  EXPECT_TRUE(dynamic_cast<WaitingForDeal*>(Machine().ActiveState()));
  EXPECT_EQ(parts.dealer->TotalWinnings, 80);
  EXPECT_EQ(Prompt(), "WIN! DOUBLE UP?");
  // The second line offers the next doubling, 2 * 80.
  EXPECT_EQ(WinText(), "YOU HAVE 80\nDOUBLE UP TO 160");
  EXPECT_TRUE(parts.ui->doubleUpBox->ActiveSelf());

  No();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Balance(), kBalance - kWin + 80);
  // One event for the whole game, logged on collecting.
  ASSERT_EQ(Analytics()->events.size(), 1u);
  const auto& event = Analytics()->events.back();
  EXPECT_EQ(event.parameters.at("CreditsWon"), "40");
  EXPECT_EQ(event.parameters.at("RoundsPlayed"), "1");
  EXPECT_EQ(event.parameters.at("FinishingWin"), "80");
  // Long enough for the bonus roll-up to finish.
  Run(2.0f);
  EXPECT_TRUE(dynamic_cast<Idle*>(main->ActiveState())) << "the bonus roll-up leads back to Idle";
  EXPECT_FALSE(main->isBonusGame);
  EXPECT_TRUE(lastWin->Enabled());
  EXPECT_EQ(lastWin->text, "80") << "the last win is what the player collected";
}

// The stake grows from 40 to 80 to 160 without touching the balance, which ends at 1000 - 40 + 160
// = 1120.
TEST_F(DoubleUpTest, TwoWinsThenCollectPayFourTimesTheWin) {
  Enter();
  Yes();
  Duel(Card(Card::Five, Card::Spades), Card(Card::Nine, Card::Clubs));
  FinishReveal();
  Yes();
  EXPECT_EQ(Balance(), kBalance - kWin) << "the stake is taken at the first yes only";
  Duel(Card(Card::Ten, Card::Spades), Card(Card::Jack, Card::Clubs), 3);
  FinishReveal();
  No();
  EXPECT_EQ(Balance(), kBalance - kWin + 4 * kWin);
  // Counted at each yes, the first included.
  EXPECT_EQ(parts.dealer->RoundsPlayed, 2);
  EXPECT_EQ(Analytics()->events.back().parameters.at("FinishingWin"), "160");
}

TEST_F(DoubleUpTest, ALostDoubleTakesTheStakeAndClosesASecondAfterTheReveal) {
  Enter();
  Yes();
  Duel(Card(Card::Ace, Card::Spades), Card(Card::King, Card::Hearts));
  // Comes to 2.1 seconds: two pauses of 0.5, four steps of 0.25 and a margin of 0.1.
  Run(1.0f + 4 * 0.25f + 0.1f);  // the reveal's waits
  EXPECT_EQ(WinText(), "YOU HAVE 0");
  EXPECT_TRUE(PanelShown()) << "the loss stays on screen for a second";
  // Carries the clock just past the second for which the loss is shown.
  Run(1.1f);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Balance(), kBalance - kWin);
  // A lost game is logged too, with a finishing win of 0.
  ASSERT_EQ(Analytics()->events.size(), 1u);
  EXPECT_EQ(Analytics()->events.back().parameters.at("FinishingWin"), "0");
  EXPECT_EQ(parts.dealer->TotalWinnings, 0) << "the bonus roll-up counts up nothing";
  Run(2.0f);
  EXPECT_TRUE(dynamic_cast<Idle*>(main->ActiveState()));
  EXPECT_FALSE(main->isBonusGame);
  EXPECT_FALSE(lastWin->Enabled()) << "a lost double leaves no last win";
}

// Empty when nothing is stored, which the tests tell apart from a stored 0.
std::optional<std::int64_t> CoinsInPlay() {
  return engine::StoredSettings::TryGetInt64(DoubleUpManager::StakeInPlayKey);
}

// Follows the record through a game: nothing on entry, 40 after the yes, 80 after the win, nothing
// after collecting.
TEST_F(DoubleUpTest, TheCoinsInPlayAreStoredUntilTheGameEndsAndAStartPaysThemBack) {
  Enter();
  EXPECT_EQ(CoinsInPlay(), std::nullopt);
  Yes();
  EXPECT_EQ(CoinsInPlay(), kWin);
  Duel(Card(Card::King, Card::Spades), Card(Card::Ace, Card::Hearts));
  FinishReveal();
  EXPECT_EQ(CoinsInPlay(), 2 * kWin);
  No();
  EXPECT_EQ(CoinsInPlay(), std::nullopt) << "collecting pays and forgets them in one write";
  EXPECT_EQ(Balance(), kBalance + kWin);

  // A run killed after a won pick: the next start pays what the game held.
  engine::StoredSettings::SetInt64(DoubleUpManager::StakeInPlayKey, 2 * kWin);
  engine::LogCapture log;
  DoubleUpManager::RefundStakeInPlay();
  // The balance stood at 1040 after collecting; the 80 coins written to the record bring it to
  // 1120.
  EXPECT_EQ(Balance(), kBalance + 3 * kWin);
  EXPECT_EQ(CoinsInPlay(), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "paid back"));
  // The first refund deleted the key, so a second start finds nothing to pay.
  DoubleUpManager::RefundStakeInPlay();
  EXPECT_EQ(Balance(), kBalance + 3 * kWin) << "paid once";
}

TEST_F(DoubleUpTest, ALostPickLeavesNothingInPlay) {
  Enter();
  Yes();
  Duel(Card(Card::Ace, Card::Spades), Card(Card::King, Card::Hearts));
  Run(1.0f + 4 * 0.25f + 0.1f);
  // Checked while the loss is still on screen, so a run that ends in that last second gets nothing
  // paid back.
  EXPECT_EQ(CoinsInPlay(), std::nullopt);
}

// A tie neither doubles nor clears the stake: the machine stays in its picking state, the tied
// slot is locked, and another slot has to decide.
TEST_F(DoubleUpTest, ATiedRankKeepsThePickOpenUntilADecidingCard) {
  Enter();
  Yes();
  Duel(Card(Card::Queen, Card::Spades), Card(Card::Queen, Card::Diamonds), 2);
  EXPECT_TRUE(dynamic_cast<WaitingForPick*>(Machine().ActiveState()));
  EXPECT_EQ(Prompt(), "GAME TIED. SELECT ANOTHER CARD");
  EXPECT_FALSE(parts.dealer->_cards[2]->interactable);
  EXPECT_EQ(parts.dealer->hand->Cards[2]->Rank, Card::Queen) << "the tied card stays up";
  EXPECT_EQ(parts.dealer->currentGameWinnings, kWin);

  parts.dealer->_cards[2]->onClick.Raise();  // the tied card again: nothing
  EXPECT_TRUE(dynamic_cast<WaitingForPick*>(Machine().ActiveState()));
  // The dealer keeps the Queen, and the King in slot 4 settles the round.
  Duel(Card(Card::Queen, Card::Spades), Card(Card::King, Card::Clubs), 4);
  EXPECT_TRUE(dynamic_cast<Reveal*>(Machine().ActiveState()));
  parts.dealer->_cards[1]->onClick.Raise();  // after the deciding pick: nothing
  // Tied picks stay in the list in the order they were made, with the deciding one last; the late
  // click on slot 1 is not added.
  EXPECT_EQ(parts.dealer->allIndexesSelected, (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(parts.dealer->cardIndexSelected, 4);
  FinishReveal();
  // Doubled once, from 40 to 80, although two cards were picked.
  EXPECT_EQ(parts.dealer->currentGameWinnings, 2 * kWin);
}

// Before the first yes there is no stake to return, so declining ends in Idle at once, without
// waiting for a roll-up.
TEST_F(DoubleUpTest, NoOnTheFirstOfferMovesNothingAndReturnsToIdle) {
  Enter();
  parts.dealer->_cards[1]->onClick.Raise();  // before the deal: nothing
  EXPECT_TRUE(dynamic_cast<WaitingForDeal*>(Machine().ActiveState()));
  No();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Balance(), kBalance);
  EXPECT_TRUE(Analytics()->events.empty());
  EXPECT_TRUE(dynamic_cast<Idle*>(main->ActiveState()));
  EXPECT_FALSE(main->isBonusGame);
}

TEST_F(DoubleUpTest, TheStakeStaysInTheCoinsOfTheOfferWhenTheDenominationChanges) {
  CreditManager::SetDenom(5);  // while the offer stands, before the button
  Enter();
  Yes();
  // The 40 coins are taken as 8 credits of 5, which divides evenly, so the stake is accepted.
  EXPECT_EQ(Balance(), kBalance - kWin) << "40 credits won at 1 coin each, not at 5";
  Duel(Card(Card::Two, Card::Spades), Card(Card::Three, Card::Hearts));
  FinishReveal();
  No();
  // The payout is valued at the offer's denomination as well: 80 credits are 80 coins, giving 1000
  // - 40 + 80.
  EXPECT_EQ(Balance(), kBalance + kWin);
}

TEST_F(DoubleUpTest, AStakeAboveTheBalanceIsRefusedAndTheGameEnds) {
  Enter();
  // Sets the balance rather than adding to it: 39 coins, one short of the stake.
  GiveCoins(kWin - 1);  // spent while the offer stood
  Yes();
  EXPECT_EQ(Balance(), kWin - 1);
  EXPECT_FALSE(PanelShown());
  // A refused stake ends like a declined offer, straight in Idle.
  EXPECT_TRUE(dynamic_cast<Idle*>(main->ActiveState()));
  EXPECT_FALSE(main->isBonusGame);
}

TEST_F(DoubleUpTest, ARefusedIdleStopShowsNoPanelAndTheNextRoundTakesItsBet) {
  GiveCoins(0);  // Idle cannot cover the bet
  Enter();
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(dynamic_cast<Idle*>(main->ActiveState()));
  EXPECT_FALSE(main->isBonusGame);
  // Left set, this flag would let the next round start without its bet, which the rest of the test
  // rules out.
  EXPECT_FALSE(panel->doubleUpSetActive);

  GiveCoins(kBalance);
  main->BeginNextState();
  EXPECT_TRUE(dynamic_cast<NextRound*>(main->ActiveState()));
  // The full bet is gone, so the refused entry has left no trace on the following round.
  EXPECT_EQ(Balance(), kBalance - bets->GetTotalBet());
}

// The panel is closed and opened again; the counters and texts must come from the new win of 7,
// not from the earlier 40.
TEST_F(DoubleUpTest, ReopeningRestartsFromTheNewWin) {
  Enter();
  No();
  parts.manager->SetPreviousGameWinnings(7);
  Enter();
  EXPECT_TRUE(dynamic_cast<WaitingForDeal*>(Machine().ActiveState()));
  EXPECT_EQ(parts.dealer->InitialCreditsWon, 7);
  EXPECT_EQ(WinText(), "YOU HAVE 7\nDOUBLE UP TO 14");
  EXPECT_TRUE(parts.ui->doubleUpBox->ActiveSelf());
}

// The pick wins only on a strictly higher rank; suits never count.
TEST(DoubleUpDealerTest, HigherRankWinsAndDoublesLowerLosesAll) {
  struct Case {
    Card::Ranks dealer, pick;
    bool won;
  };
  // The Ace is high on both sides: it beats the Two as the dealer's card and as the pick. Two
  // against Three is a win by a single rank.
  const Case cases[] = {{Card::King, Card::Ace, true}, {Card::Ace, Card::King, false},
                        {Card::Ace, Card::Two, false}, {Card::Two, Card::Three, true},
                        {Card::Two, Card::Ace, true},  {Card::Seven, Card::Six, false}};
  for (const Case& c : cases) {
    // Each case gets an empty engine and a new dealer, so no cards or stake carry over.
    engine::Engine::Reset();
    engine::SceneObject& object = engine::CreateObject("Dealer");
    auto& dealer = object.AddComponent<DoubleUpDealer>();
    dealer.hand = &object.AddComponent<Hands::Hand>();
    dealer.hand->SetNewPack(false);
    dealer.hand->DealSpecificCard(0, Card(c.dealer, Card::Hearts), false);
    dealer.hand->DealSpecificCard(1, Card(c.pick, Card::Clubs), false);
    // Set directly in place of a click, so the comparison of slot 0 with slot 1 runs without the
    // state machine.
    dealer.cardIndexSelected = 1;
    dealer.currentGameWinnings = 40;
    // Called once for a case, because it also changes the stake: 40 becomes 80 or 0.
    EXPECT_EQ(dealer.HasGameWon(), c.won) << c.dealer << " vs " << c.pick;
    EXPECT_EQ(dealer.currentGameWinnings, c.won ? 80 : 0);
  }
  engine::Engine::Reset();
  DoubleUpDealer::ResetInstance();
}

TEST(DoubleUpDealerTest, DoublingStopsAtTheLargestCredit) {
  engine::Engine::Reset();
  engine::SceneObject& object = engine::CreateObject("Dealer");
  auto& dealer = object.AddComponent<DoubleUpDealer>();
  dealer.hand = &object.AddComponent<Hands::Hand>();
  dealer.hand->SetNewPack(false);
  dealer.hand->DealSpecificCard(0, Card(Card::Two, Card::Hearts), false);
  dealer.hand->DealSpecificCard(1, Card(Card::Ace, Card::Clubs), false);
  dealer.cardIndexSelected = 1;
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The smallest stake whose double does not fit: 1073741824 * 2 is 2147483648, one more than the
  // largest 32-bit value, so the result stays at 2147483647.
  dealer.currentGameWinnings = kMax / 2 + 1;
  EXPECT_TRUE(dealer.HasGameWon());
  EXPECT_EQ(dealer.currentGameWinnings, kMax);
  // The text doubles in a wider type, so the offer reads 4294967294 and does not wrap round.
  EXPECT_EQ(DoubleUpUIManager::WinTextFor(kMax), "YOU HAVE 2147483647\nDOUBLE UP TO 4294967294");
  engine::Engine::Reset();
  DoubleUpDealer::ResetInstance();
}

// The states are bare objects outside a scene, since only their type matters here.
TEST(DoubleUpUIManagerTest, PromptFollowsTheKindOfState) {
  WaitingForDeal waitingForDeal;
  DoubleUp::States::Deal deal;
  WaitingForPick waitingForPick;
  Reveal reveal;
  Idle other;
  // A win just made takes precedence over the state, which alone would give "SELECT A CARD".
  EXPECT_EQ(DoubleUpUIManager::PromptFor(true, &waitingForPick), "WIN! DOUBLE UP?");
  EXPECT_EQ(DoubleUpUIManager::PromptFor(false, &waitingForDeal), "DOUBLE UP?");
  EXPECT_EQ(DoubleUpUIManager::PromptFor(false, &deal), "");
  EXPECT_EQ(DoubleUpUIManager::PromptFor(false, &waitingForPick), "SELECT A CARD");
  EXPECT_EQ(DoubleUpUIManager::PromptFor(false, &reveal), "");
  // A state foreign to the panel gets the same opening offer as no state at all.
  EXPECT_EQ(DoubleUpUIManager::PromptFor(false, &other), "DOUBLE UP?");
  EXPECT_EQ(DoubleUpUIManager::PromptFor(false, nullptr), "DOUBLE UP?");
  EXPECT_EQ(DoubleUpUIManager::WinTextFor(0), "YOU HAVE 0");
  // Amounts below zero read as 0, and without a win there is no second line offering to double.
  EXPECT_EQ(DoubleUpUIManager::WinTextFor(-3), "YOU HAVE 0");
}

}  // namespace
