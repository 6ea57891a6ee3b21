/*
 * Checks the texts and message strips around a round, and the contest's cash-out button, by
 * raising the events they listen to. State changes are announced through StateManager::stateBegins
 * with bare state components, whose concrete types are what a listener can tell apart. Bets come
 * from real bet managers, and strips are sampled once per second of simulated time, so the
 * expected lists depend on where the previous sampling left the strip.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/text.h"
#include "lobby/cash_out_button.h"
#include "lobby/contest_cash_out_dialog.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/draw_text.h"
#include "poker/round/game_type_label.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/idle_win_text.h"
#include "poker/round/message_switcher.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/spin_message_switcher.h"
#include "services/gameserver/contest_session.h"
#include "shell/dialog_system.h"

namespace {

// Reports whatever win the test sets, without dealing hands.
class WinningDealer : public Dealer {
public:
  void Start() override {}
  std::int32_t TotalWin() const override { return win; }
  std::int32_t win = 0;
};

// The round's states as bare components: only their kinds are announced.
class InGameTextsTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    engine::SceneObject& states = engine::CreateObject("States");
    idle = &states.AddChild("Idle").AddComponent<Idle>();
    deal = &states.AddChild("Deal").AddComponent<States::Deal>();
    hold = &states.AddChild("Hold").AddComponent<Hold>();
  }
  void TearDown() override {
    DialogSystem::ResetForTests();
    PanelTest::TearDown();
  }
  // Reaches the listeners of the event alone; the state's own OnStart is not run by it.
  static void Begin(State* state) { StateManager::stateBegins.Raise(state); }

  template <typename T>
  static T& NewTextComponent(const std::string& name) {
    engine::SceneObject& object = engine::CreateObject(name);
    object.AddComponent<engine::Text>();
    return object.AddComponent<T>();
  }
  template <typename T>
  static T& NewSwitcher(std::vector<std::string> messages) {
    engine::SceneObject& object = engine::CreateObject("Strip");
    // Inactive during set-up, so the strip is activated with its messages and switching time
    // already filled in.
    object.SetActive(false);
    object.AddComponent<engine::Text>();
    T& strip = object.AddComponent<T>();
    strip.Messages = std::move(messages);
    strip.SwitchingTime = 1.0f;
    object.SetActive(true);
    return strip;
  }
  // The messages shown over seconds, one sample per second.
  static std::vector<std::string> Shown(const MessageSwitcher& strip, int seconds) {
    std::vector<std::string> shown;
    for (int i = 0; i < seconds; ++i) {
      // Sampled before the second runs: 4 seconds give the texts at 0, 1, 2 and 3, and a strip
      // that switches every second has moved on once more when the call returns.
      shown.push_back(strip.text->text);
      Run(1.0f, 0.25f);
    }
    return shown;
  }

  Idle* idle = nullptr;
  States::Deal* deal = nullptr;
  Hold* hold = nullptr;
};

TEST_F(InGameTextsTest, TheDrawHintIsShownExactlyDuringHoldEvenAfterBeingHidden) {
  DrawText& hint = engine::CreateObject("DrawHint").AddComponent<DrawText>();
  Frame();
  Begin(deal);
  EXPECT_FALSE(hint.Object().ActiveSelf());
  // The hint has just deactivated its own object, so its subscription has to outlive being
  // disabled.
  Begin(hold);
  EXPECT_TRUE(hint.Object().ActiveSelf()) << "a hidden hint still follows the states";
  Begin(idle);
  EXPECT_FALSE(hint.Object().ActiveSelf());
}

TEST_F(InGameTextsTest, TheIdleWinTextShowsTheLastWinOnlyWhileBetting) {
  WinningDealer& dealer = engine::CreateObject("Dealer").AddComponent<WinningDealer>();
  struct Case {
    std::int32_t win;
    bool showNoWin;
    bool shown;
    std::string text;
  };
  const std::vector<Case> cases = {
      {25, false, true, "WIN 25 (25)"},
      {0, true, true, "WIN 0 (0)"},
      {0, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win);
    IdleWinText& win = NewTextComponent<IdleWinText>("IdleWin");
    // Two placeholders check that every occurrence is replaced: a win of 25 gives "WIN 25 (25)".
    win.Template = "WIN <win> (<win>)";
    win.ShowNoWin = c.showNoWin;
    dealer.win = c.win;
    // Starts from a hidden text, so the check after idle shows what the idle start itself did.
    Begin(deal);
    EXPECT_FALSE(win.text->Enabled());
    Begin(idle);
    EXPECT_EQ(win.text->Enabled(), c.shown);
    if (c.shown) {
      EXPECT_EQ(win.text->text, c.text);
    }
    // Disabling drops the text's subscriptions, so it no longer reacts to the events of the next
    // case.
    win.Object().SetActive(false);
  }
}

TEST_F(InGameTextsTest, AGameTypeChangeHidesTheIdleWinAndRenamesTheLabel) {
  engine::CreateObject("Dealer").AddComponent<WinningDealer>().win = 8;
  IdleWinText& win = NewTextComponent<IdleWinText>("IdleWin");
  GameTypeLabel& label = NewTextComponent<GameTypeLabel>("GameType");
  Begin(idle);
  ASSERT_TRUE(win.text->Enabled());
  PaytableController::onGameTypeChanged.Raise(Paytable::DoubleBonus);
  EXPECT_FALSE(win.text->Enabled());
  EXPECT_EQ(label.label->text, Paytable::GetFamilyTypeString(Paytable::DoubleBonus));
  // Without this, the comparison above would also pass with two empty names.
  EXPECT_FALSE(label.label->text.empty());

  // A disabled label stops listening and keeps the name it last showed.
  label.Object().SetActive(false);
  PaytableController::onGameTypeChanged.Raise(Paytable::JacksBetter);
  EXPECT_EQ(label.label->text, Paytable::GetFamilyTypeString(Paytable::DoubleBonus));
}

TEST_F(InGameTextsTest, AMessageStripCyclesWithTheMaximumBetFilledIn) {
  BetManager& bets = engine::CreateObject("Bets").AddComponent<BetManager>();
  bets.maximumBetPerHand = 5;
  bets.Initialise();
  MessageSwitcher& strip = NewSwitcher<MessageSwitcher>({"BET <maxBet>!", "TWO", "THREE"});
  Frame(0.0f);
  EXPECT_EQ(Shown(strip, 4), (std::vector<std::string>{"BET 5!", "TWO", "THREE", "BET 5!"}))
      << "the first message is filled in before it is seen";

  // After four samples the strip stands at "TWO", and three more seconds of cycling would bring it
  // to "TWO" again. Seeing the first message therefore proves a restart, not a pause or a strip
  // that ran on while hidden.
  strip.Object().SetActive(false);
  Run(3.0f, 0.25f);
  strip.Object().SetActive(true);
  EXPECT_EQ(Shown(strip, 2), (std::vector<std::string>{"BET 5!", "TWO"}))
      << "restarts at the first";
}

TEST_F(InGameTextsTest, AStripStartedBeforeTheBetsFillsThemInOnceTheyAreSetUpAndOnEveryChange) {
  auto& lines = engine::CreateObject("LineBets").AddComponent<LineBetManager>();
  lines.MaxLines = 10;
  MessageSwitcher& strip = NewSwitcher<MessageSwitcher>({"BET <maxBet> ON <lines> LINES"});
  // Longer than the test runs, so a new text can only come from a bet change and not from the
  // strip switching messages.
  strip.SwitchingTime = 100.0f;
  Frame(0.0f);
  // Before the bets are set up the strip must not show a maximum of 0.
  EXPECT_EQ(strip.text->text.find("BET 0"), std::string::npos);
  lines.Initialise();
  EXPECT_EQ(strip.text->text, "BET 50 ON 10 LINES");
  // A paytable change sets the bets up again.
  lines.maximumBonusBetPerHand = 1;
  lines.Initialise();
  // Ten lines at 5 gave 50; a bonus of 1 raises each line to 6, hence 60.
  EXPECT_EQ(strip.text->text, "BET 60 ON 10 LINES");
}

TEST_F(InGameTextsTest, AMessageStripWithoutATimeOrMessagesDoesNotHang) {
  MessageSwitcher& instant = NewSwitcher<MessageSwitcher>({"A", "B"});
  // With no time between messages, a strip that caught up in a loop would never leave the frame,
  // so reaching the checks below is part of the test.
  instant.SwitchingTime = 0.0f;
  MessageSwitcher& empty = NewSwitcher<MessageSwitcher>({});
  SpinMessageSwitcher& single = NewSwitcher<SpinMessageSwitcher>({"ONLY"});
  Frame();
  Frame();
  EXPECT_EQ(empty.messageIndex, -1);
  // The spin strip withholds its last message until a game was played. With a single message
  // nothing is left to show, and the index stays at -1.
  EXPECT_EQ(single.messageIndex, -1);
  EXPECT_NE(instant.messageIndex, -1);
}

TEST_F(InGameTextsTest, TheSpinStripAddsItsLastMessageOnceAGameWasPlayed) {
  SpinMessageSwitcher& strip = NewSwitcher<SpinMessageSwitcher>({"A", "B", "PLAYED"});
  Frame(0.0f);
  // This first idle start is the screen opening and does not count as a played game, so "PLAYED"
  // stays out of the cycle.
  Begin(idle);  // the screen opens
  Frame(0.0f);
  EXPECT_EQ(Shown(strip, 4), (std::vector<std::string>{"A", "B", "A", "B"}));

  Begin(deal);
  Begin(idle);
  EXPECT_EQ(Shown(strip, 3), (std::vector<std::string>{"A", "B", "PLAYED"}));

  // A new game type withdraws the last message again. Three samples then leave the strip at "B".
  PaytableController::onGameTypeChanged.Raise(Paytable::Bonus);
  EXPECT_EQ(Shown(strip, 3), (std::vector<std::string>{"A", "B", "A"}));
  // No deal is announced this time, yet the idle start brings "PLAYED" back. The strip carries on
  // from "B" instead of restarting.
  Begin(idle);
  EXPECT_EQ(Shown(strip, 3), (std::vector<std::string>{"B", "PLAYED", "A"}));
}

TEST_F(InGameTextsTest, TheCashOutButtonOpensTheCashOutDialogOnlyWhileEnabledInAContest) {
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<ContestCashOutDialog>();
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  engine::SceneObject& target = engine::CreateObject("CashOut");
  engine::Button& button = target.AddComponent<engine::Button>();
  // The component sits on a different object from the button it serves, and stays inactive until
  // contestOnlyObj points to that button's object.
  engine::SceneObject& holder = engine::CreateObject("CashOutHolder");
  holder.SetActive(false);
  holder.AddComponent<CashOutButton>().contestOnlyObj = &target;
  holder.SetActive(true);
  EXPECT_TRUE(target.ActiveSelf());

  button.onClick.Raise();
  Frame();
  Frame();
  EXPECT_NE(DialogSystem::Find<ContestCashOutDialog>(), nullptr);

  holder.SetActive(false);
  // Disabling the component must release its click handler, because the button lives on another
  // object and can still be pressed.
  EXPECT_FALSE(button.onClick.HasSubscribers());
}

}  // namespace
