/*
 * Tests the contest widgets by building small object trees, changing contest state and reading the
 * resulting texts and flags. Contest data, entries, coins and sessions go through the real
 * classes, while the fake controls supply canPlay, enabled and the score, and count starts. Awake
 * and OnEnable run as a component is added, so many checks need no frame step; Start waits for
 * Step. Fields assigned after AddComponent are not yet there in Awake, so some tests redraw by
 * hand or announce data last.
 */
#include "lobby/contest_widgets.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/contest_widgets_test_fixture.h"
#include "services/gameserver/contest_session.h"

namespace {

class ContestWidgetsTest : public ContestScreensTest {
protected:
  // A start display with its button (label and badge) as the contest dialog lays it out.
  StartContestDisplay& BuildStart() {
    engine::SceneObject& area = engine::CreateObject("Start");
    message = &area.AddChild("Message").AddComponent<engine::Text>();
    engine::SceneObject& button = area.AddChild("StartButton");
    // The button carries an image of its own, so Awake has to pass over it to reach the badge.
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    label = &button.AddChild("Label").AddComponent<engine::Text>();
    button.AddChild("Badge").AddComponent<engine::Image>();
    // Added after the label and badge, because its Awake looks them up at once.
    auto& start = button.AddComponent<StartContestButton>();
    auto& display = area.AddComponent<StartContestDisplay>();
    // The display was enabled with both pointers still null, so its first draw wrote nothing;
    // callers need an update or an announcement to see text.
    display.StartButton = &start;
    display.Message = message;
    return display;
  }
  void Press(StartContestDisplay& display) { display.StartButton->_btn->onClick.Raise(); }

  engine::Text* message = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(ContestWidgetsTest, TheStartDisplaySaysWhatAPressDoes) {
  StartContestDisplay& display = BuildStart();
  display.UpdateState();
  EXPECT_EQ(message->text, "There's not currently a tournament, check back later.");
  EXPECT_EQ(label->text, "");

  // StartContest announces the contest and its entries, and the display's own subscriptions
  // redraw, so no UpdateState call is needed.
  StartContest(Contest(), 3);
  EXPECT_EQ(message->text, "You have 3 tournament entries remaining today. Click to start!");
  EXPECT_EQ(label->text, "START ROUND");

  CreditManager::SetCoins(2500);
  StartContest(Contest(), 0);
  EXPECT_EQ(message->text, "No tournament entries remaining. Click to buy tournament entry for 500 coins. You have: 2,500");
  EXPECT_EQ(label->text, "500 - START ROUND");

  // 100 coins are below the price of 500, and the credit change alone must redraw the message.
  CreditManager::SetCoins(100);
  EXPECT_EQ(message->text, "No tournament entries remaining. Click to purchase more coins to get more entries.");

  // A paused session kept for this contest resumes.
  const ContestSession paused(Contest());
  // Saving a session is not among the events the display follows, so the redraw is asked for by
  // hand. Entries are at 0 and coins too few, which shows that resuming takes precedence.
  ContestSession::Save("contest_session", &paused);
  display.UpdateState();
  EXPECT_EQ(message->text, "Tournament in progress, click to resume.");
  EXPECT_EQ(label->text, "RESUME");
}

TEST_F(ContestWidgetsTest, StartingWithoutEntriesBuysOneOnlyWhenThePlayerCanPay) {
  StartContestDisplay& display = BuildStart();
  // 600 coins cover one entry at 500, which leaves 100 coins and one entry.
  CreditManager::SetCoins(600);
  StartContest(Contest(), 0);
  Press(display);
  EXPECT_EQ(CreditManager::Credits(), 100);
  EXPECT_EQ(ContestEntries::GetCurrent()->NumEntries, 1);
  // The fake counts the start without creating a session, so the next press is judged on entries
  // again.
  EXPECT_EQ(controls->starts, 1);

  // Too few coins now: nothing is bought or started.
  StartContest(Contest(), 0);
  Press(display);
  EXPECT_EQ(CreditManager::Credits(), 100);
  EXPECT_EQ(controls->starts, 1);

  // A running session resumes without buying.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(Contest()));
  // No entry is left and 100 coins cannot buy one, so this start is owed to the current session
  // alone.
  Press(display);
  EXPECT_EQ(controls->starts, 2);
  EXPECT_EQ(CreditManager::Credits(), 100);

  // Nothing at all while contests cannot be played.
  controls->canPlay = false;
  Press(display);
  EXPECT_EQ(controls->starts, 2);
  // canPlay is a plain field that announces nothing, so the display is told to look again before
  // the button's state is read.
  display.UpdateState();
  EXPECT_FALSE(display.StartButton->Object().ActiveSelf());
}

// Builds a row with both texts wired up. The same prefab makes the starting rows and the extra
// one, so they can be checked alike.
std::shared_ptr<engine::Prefab> PrizeEntryTemplate() {
  return std::make_shared<engine::Prefab>("Entry", [](engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& row = parent.AddChild("Entry");
    auto& entry = row.AddComponent<ContestPrizeEntry>();
    entry.LimitText = &row.AddChild("Limit").AddComponent<engine::Text>();
    entry.AwardText = &row.AddChild("Award").AddComponent<engine::Text>();
    return row;
  });
}

TEST_F(ContestWidgetsTest, PrizeRowsReadAsRankRangesAndExtraRowsAreCopiesOfTheFirst) {
  engine::SceneObject& table = engine::CreateObject("Prizes");
  engine::SceneObject& rows = table.AddChild("Rows");
  auto entryTemplate = PrizeEntryTemplate();
  auto& display = table.AddComponent<ContestPrizeDisplay>();
  display.entryTemplate = entryTemplate;
  // Three rows for four prizes, so the display has to create exactly one copy.
  for (int i = 0; i < 3; ++i) display.PrizeEntries.push_back(entryTemplate->Instantiate(rows).GetComponent<ContestPrizeEntry>());

  ContestData contest = Contest();
  // Ranges start one past the previous limit: 1, 2 to 5, 6 to 20 and 21 to 1000.
  contest.prizes = {{1, 25000}, {5, 10000}, {20, 1000}, {1000, 100}};
  ContestController::SetContestData(contest);
  ASSERT_EQ(display.PrizeEntries.size(), 4u);
  // The copy must hang under the same parent as the first row, not directly under the table.
  EXPECT_EQ(rows.ChildCount(), 4);
  const std::pair<const char*, const char*> expected[] = {
      {"1st", "25,000"}, {"2nd - 5th", "10,000"}, {"6th - 20th", "1,000"}, {"21st - 1,000th", "100"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(display.PrizeEntries[i]->LimitText->text, expected[i].first);
    EXPECT_EQ(display.PrizeEntries[i]->AwardText->text, expected[i].second);
    EXPECT_TRUE(display.PrizeEntries[i]->LimitText->Enabled());
  }
  // A shorter table hides the rows it does not use.
  contest.prizes = {{1, 500}};
  ContestController::SetContestData(contest);
  EXPECT_EQ(display.PrizeEntries[0]->LimitText->text, "1st");
  // Index 1 is a starting row and index 3 the copy; both stay in the list with their texts
  // switched off.
  EXPECT_FALSE(display.PrizeEntries[1]->LimitText->Enabled());
  EXPECT_FALSE(display.PrizeEntries[3]->AwardText->Enabled());
}

TEST_F(ContestWidgetsTest, TimeLeftCountsWholeDaysHoursAndMinutesToTheUtcEnd) {
  // The fixture fixes the clock, so this is the same moment TextFor reads and the boundaries are
  // exact.
  const engine::DateTime now = engine::DateTime::UtcNow();
  ContestData contest = Contest();
  EXPECT_EQ(ContestTimeRemainingText::TextFor(std::nullopt, "Ends in"), "Loading, please wait...");
  // The edges matter here: 59 seconds rounds down to zero minutes without counting as ended,
  // exactly zero does count, and an empty prefix leaves no leading space.
  const struct {
    engine::TimeSpan left;
    const char* prefix;
    const char* text;
  } cases[] = {
      {engine::TimeSpan::FromParts(2, 5, 13, 20), "Ends in", "Ends in 2d 5h 13m"},
      {engine::TimeSpan::FromSeconds(59), "Ends in", "Ends in 0d 0h 0m"},
      {engine::TimeSpan::FromHours(25), "", "1d 1h 0m"},
      {engine::TimeSpan::FromSeconds(0), "Ends in", "Contest has ended"},
      {engine::TimeSpan::FromSeconds(-30), "Ends in", "Contest has ended"},
  };
  for (const auto& c : cases) {
    contest.endTime = now + c.left;
    EXPECT_EQ(ContestTimeRemainingText::TextFor(contest, c.prefix), c.text);
  }
}

TEST_F(ContestWidgetsTest, ResultRowsShowOrdinalsAndNamesAsPlainText) {
  engine::SceneObject& row = engine::CreateObject("Row");
  auto& result = row.AddComponent<ContestResultDisplay>();
  result.RankText = &row.AddChild("Rank").AddComponent<engine::Text>();
  result.NameText = &row.AddChild("Name").AddComponent<engine::Text>();
  result.ScoreText = &row.AddChild("Score").AddComponent<engine::Text>();
  // 12 and 113 take "th" although they end in 2 and 3; 22 returns to "nd".
  const std::pair<int, const char*> ranks[] = {{1, "1st"}, {2, "2nd"}, {12, "12th"}, {22, "22nd"}, {113, "113th"}};
  for (const auto& [rank, text] : ranks) {
    ContestSubmitScoreLeaderboardData standing;
    standing.rank = rank;
    standing.score = 12500;
    standing.metadata.displayName = "<color=red>Ann</color>";
    result.Populate(&standing);
    EXPECT_EQ(result.RankText->text, text);
  }
  EXPECT_EQ(result.ScoreText->text, "12500");
  EXPECT_FALSE(result.NameText->supportRichText);
  // The tags must survive as visible characters instead of being taken for colour markup.
  EXPECT_EQ(result.NameText->PlainText(), "<color=red>Ann</color>");
  result.Populate(nullptr);
  // 113 was the last rank in the loop, and null must not clear it.
  EXPECT_EQ(result.RankText->text, "113th");
}

TEST_F(ContestWidgetsTest, CountersFollowTheCurrentSessionAndTheScoreShowsADashForNone) {
  engine::SceneObject& hud = engine::CreateObject("Hud");
  auto& counters = hud.AddComponent<CurrentContestSessionDisplay>();
  // HandsPlayedText stays unset to cover a missing text.
  counters.HandsRemainingText = &hud.AddChild("Remaining").AddComponent<engine::Text>();
  counters.TotalWinText = &hud.AddChild("Total").AddComponent<engine::Text>();
  auto session = std::make_shared<ContestSession>(Contest());
  ContestController::SetCurrentSession(session);
  // One of the contest's 5 hands is used up, so 4 remain.
  session->DecrementHandsPlayed();
  session->AddGameWin(40);
  EXPECT_EQ(counters.HandsRemainingText->text, "4");
  EXPECT_EQ(counters.TotalWinText->text, "40");
  // Disabling ends the subscription, so the 10 added next must not reach the text.
  hud.SetActive(false);
  session->AddGameWin(10);
  EXPECT_EQ(counters.TotalWinText->text, "40");

  engine::SceneObject& scoreObject = engine::CreateObject("Score");
  auto& text = scoreObject.AddComponent<engine::Text>();
  // NoScoreText can be set after adding because Start, which asks for the score, does not run
  // before the Step call.
  scoreObject.AddComponent<PlayerScoreText>().NoScoreText = "-";
  Step();
  EXPECT_EQ(text.text, "-");
  controls->score = 1234;
  // Changing the score field announces nothing; this event makes the widget ask again, and the
  // fake answers within the call.
  controls->OnCanPlayChange.Raise(true);
  EXPECT_EQ(text.text, "1234");
}

TEST_F(ContestWidgetsTest, MarkersHideObjectsByTheContestState) {
  controls->enabled = false;
  engine::SceneObject& off = engine::CreateObject("ContestsOnly");
  off.AddComponent<DisableIfContestDisabled>();
  // Turned back on before the check: the marker read the setting in Awake and must not switch the
  // object on again.
  controls->enabled = true;
  EXPECT_FALSE(off.ActiveSelf());

  engine::SceneObject& lobbyOnly = engine::CreateObject("LobbyOnly");
  lobbyOnly.AddComponent<DisableIfInContest>();
  EXPECT_TRUE(lobbyOnly.ActiveSelf());
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(Contest()));
  EXPECT_FALSE(lobbyOnly.ActiveSelf());
  // The marker has to hear this while its own object is inactive.
  ContestController::SetCurrentSession(nullptr);
  EXPECT_TRUE(lobbyOnly.ActiveSelf());
}

}  // namespace
