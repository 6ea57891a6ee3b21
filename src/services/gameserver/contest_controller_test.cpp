/*
 * Tests the contest controller against a scripted back end, a fixed clock and settings kept in
 * memory. Launch plays the part of an app start: it tears down the previous run, keeps the stored
 * settings and wakes a new controller on them, so calling it twice tests what survives a restart.
 * Answers come at once, or wait in a pending slot until the test gives them, which lets it act
 * while a request is on its way. Static state is reset around each test.
 */
#include "lobby/service_hooks.h"
#include "services/gameserver/contest_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <deque>

#include "economy/credit_manager.h"
#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "lobby/game_menu.h"
#include "services/gameserver/contest_entries.h"
#include "services/gameserver/scripted_contest_api.h"
#include "shell/loading.h"

namespace {

using engine::StoredSettings;
using std::chrono::hours;

// The clock stands still here, and contest times are offsets from it. The default contest runs
// from noon on 28 December to noon on 4 January.
const engine::DateTime kNow = *engine::DateTime::FromParts(2026, 12, 29, 12, 0, 0, 0, engine::DateTimeKind::Utc);

ContestData Contest(std::string id = "weekly") {
  ContestData contest;
  contest.id = std::move(id);
  contest.contestHands = 5;
  contest.numEntriesPerDay = 3;
  contest.contestEntryPrice = 500;
  contest.prizes = {{1, 10000}, {5, 2000}, {20, 100}};
  contest.startTime = kNow.AddDays(-1);
  contest.endTime = kNow.AddDays(6);
  return contest;
}

class ContestControllerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    // Keeps the tests off the real settings; Launch does not renew it, so records carry over from
    // one run to the next within a test.
    StoredSettings::UseInMemory();
    engine::Clock::SetFixed(kNow.ToSystemTime());
    Reset();
  }
  void TearDown() override {
    // Static state outlives a test, so it is cleared while the fixed clock and the engine are
    // still in place.
    Reset();
    engine::Clock::Reset();
    engine::EngineTest::TearDown();
  }
  static void Reset() {
    ContestController::ResetForTests();
    ContestEntries::ResetForTests();
    ContestEntryController::ResetForTests();
    CreditManager::ResetForTests();
    Loading::ResetForTests();
    GameMenu::ResetForTests();
    // Has to follow the controller's reset, which drops its hooks, and precede SetDialogs, which
    // empties any dialogs connected here.
    ConnectServiceHooks();
    // The controller on its own: tests that want the dialogs set their own.
    ContestController::SetDialogs({});
  }

  // A fresh run on the same stored settings; the back end answers contest requests with Contest()
  // at once unless configure says otherwise.
  ScriptedContestAPI& Launch(const std::function<void(ScriptedContestAPI&)>& configure = {}) {
    // Comes before Reset: destroying the old controller object writes a session that is still
    // running, and Reset would have dropped it first.
    engine::Engine::Reset();
    // The engine's reset puts the clock back on the system's.
    engine::Clock::SetFixed(kNow.ToSystemTime());
    engine::Clock::SetLocalOffset(localOffset);
    Reset();
    auto owned = std::make_unique<ScriptedContestAPI>();
    // The controller takes ownership below. The reference stays valid only until the next launch
    // or reset destroys that back end.
    ScriptedContestAPI& api = *owned;
    api.contestAnswer = std::optional<ContestData>(Contest());
    // Configured before ReInitialise, because the first requests already go out from there.
    if (configure) configure(api);
    // The game server answers in later frames, after the component woke; here it answers at once.
    ContestEntryController::Init();
    ContestController::ReInitialise(std::move(owned));
    controllerObject = &engine::CreateObject("Controller");
    controllerObject->AddComponent<ContestController>();
    return api;
  }
  ScriptedContestAPI& Launch(const ContestData& contest) {
    return Launch([&](ScriptedContestAPI& api) { api.contestAnswer = std::optional<ContestData>(contest); });
  }

  // Tells a missing entry record, -1, apart from a record with 0 entries left.
  static int Entries() { return ContestEntries::GetCurrent() ? ContestEntries::GetCurrent()->NumEntries : -1; }
  // Reads the settings rather than the controller's memory, so it shows what a killed run would
  // leave behind. With no record it gives default data.
  static ContestSession::SessionData StoredSessionData() {
    auto session = ContestSession::Load(ContestController::SessionKey, Contest());
    return session ? session->Data() : ContestSession::SessionData{};
  }
  // Plays one hand: hands remaining falls by one, hands played rises by one, and the win, 0 for a
  // lost hand, is added to the total.
  static void PlayHand(std::int32_t win) {
    ContestController::CurrentSession()->DecrementHandsPlayed();
    ContestController::CurrentSession()->AddGameWin(win);
  }

  engine::SceneObject* controllerObject = nullptr;
  // Takes effect at the next Launch, so a test sets it beforehand.
  std::chrono::seconds localOffset{0};
};

TEST_F(ContestControllerTest, AFirstStartOnAFreshInstallFindsTheEntriesItWasJustGranted) {
  ScriptedContestAPI& api = Launch([](ScriptedContestAPI& api) {
    // An empty outer optional leaves the request pending. With availability off as well, start-up
    // asks for no contest, and the first request is the one that StartContestSession makes.
    api.contestAnswer.reset();
    api.available = false;
  });
  ContestController::StartContestSession();
  ScriptedContestAPI::Answer(api.pendingContest, std::optional<ContestData>(Contest()));
  ASSERT_TRUE(ContestController::InContest()) << "the day's entries come before the start decides";
  // The contest grants 3 entries on arrival and the start takes 1.
  EXPECT_EQ(Entries(), 2);
  EXPECT_EQ(ContestController::CurrentSession()->HandsRemaining(), 5);
}

TEST_F(ContestControllerTest, NoEntryIsTakenForAContestThatIsNotOpenOrWithNoneLeft) {
  struct Case {
    const char* name;
    engine::TimeSpan startFromNow;
    engine::TimeSpan endFromNow;
    int entries;
  };
  // The second case ends exactly at the current time, which checks that the end itself no longer
  // counts as open.
  const Case cases[] = {
      {"not started", engine::TimeSpan::FromHours(1), engine::TimeSpan::FromDays(2), 3},
      {"ended", -engine::TimeSpan::FromDays(2), engine::TimeSpan{0}, 3},
      {"no entries left", -engine::TimeSpan::FromDays(1), engine::TimeSpan::FromDays(2), 0},
  };
  for (const Case& c : cases) {
    ContestData contest = Contest();
    contest.startTime = kNow + c.startFromNow;
    contest.endTime = kNow + c.endFromNow;
    // Each case gets empty settings; otherwise the next launch would find the previous case's
    // contest instead of its own.
    StoredSettings::UseInMemory();
    Launch(contest);
    // Set after the launch, which has granted entries of its own, so the case decides the number.
    ContestEntries::SetCurrent({c.entries, kNow.Ticks(), contest.id});
    ContestController::StartContestSession();
    EXPECT_FALSE(ContestController::InContest()) << c.name;
    EXPECT_EQ(Entries(), c.entries) << c.name;
  }
}

TEST_F(ContestControllerTest, AContestThatCannotBePlayedIsRefusedBeforeItsEntryIsTaken) {
  ContestData contest = Contest();
  contest.game = 999;
  Launch(contest);
  // The contest is open and three entries are there, so only the check of the contest itself can
  // stop this start.
  ContestEntries::SetCurrent({3, kNow.Ticks(), contest.id});
  engine::LogCapture log;
  ContestController::StartContestSession();
  EXPECT_FALSE(ContestController::InContest());
  EXPECT_EQ(Entries(), 3);
}

TEST_F(ContestControllerTest, APausedSessionResumesWithItsHandsAndScoreAndTakesNoEntry) {
  Launch();
  ContestController::StartContestSession();
  ContestSession* session = ContestController::CurrentSession();
  ASSERT_TRUE(session);
  PlayHand(40);
  PlayHand(0);
  ContestController::PauseSession();
  EXPECT_FALSE(ContestController::InContest());
  // Pausing moves the same object and makes no copy, so the pointer taken earlier still compares
  // equal.
  EXPECT_EQ(ContestController::StoredSession(), session);

  // This second run loads the session from the settings, as the objects of the first run are gone.
  Launch();
  ASSERT_TRUE(ContestController::StoredSession()) << "the next run finds the paused session";
  ContestController::StartContestSession();
  ASSERT_TRUE(ContestController::InContest());
  // 5 hands less the 2 played leave 3, and the total is still the 40 from the first hand.
  EXPECT_EQ(ContestController::CurrentSession()->HandsRemaining(), 3);
  EXPECT_EQ(ContestController::CurrentSession()->TotalWin(), 40);
  EXPECT_EQ(ContestController::CurrentSession(), ContestController::StoredSession());
  // The first start took one of 3 entries; the resume took none.
  EXPECT_EQ(Entries(), 2);
}

TEST_F(ContestControllerTest, EveryHandIsStoredSoAKilledRunResumesWhereItStood) {
  Launch();
  ContestController::StartContestSession();
  EXPECT_EQ(Entries(), 2);
  EXPECT_EQ(StoredSessionData().HandsRemaining, 5) << "stored with the entry it took";
  PlayHand(25);
  PlayHand(15);
  PlayHand(0);
  EXPECT_EQ(StoredSessionData().HandsPlayed, 3);
  // Three hands bring 25 + 15 + 0 = 40, read back from the settings while the session is still
  // running.
  EXPECT_EQ(StoredSessionData().TotalWin, 40);

  // Killed: no pause and no shutdown save, so the next run has only what each hand stored.
  ContestController::ResetForTests();
  // The state was emptied first, so the engine reset in here finds no current session for the
  // controller's OnDestroy to save.
  Launch();
  ContestController::StartContestSession();
  ASSERT_TRUE(ContestController::InContest());
  EXPECT_EQ(ContestController::CurrentSession()->HandsPlayed(), 3);
  EXPECT_EQ(ContestController::CurrentSession()->TotalWin(), 40);
  EXPECT_EQ(Entries(), 2);
}

TEST_F(ContestControllerTest, ASessionEndsByUtcWhateverTheDevicesTimeZone) {
  // At +14 hours the local clock reads 02:00 the next day, past an end at 12:00:01 UTC, yet the
  // session must resume. At -11 it reads 01:00, short of an end at 11:59:59 UTC, yet the session
  // must be over.
  struct Case {
    std::chrono::hours localOffset;
    engine::TimeSpan endFromNow;
    bool resumes;
  };
  // East of UTC the local reading is past an end still ahead; west of it, short of one passed.
  const Case cases[] = {
      {hours(14), engine::TimeSpan::FromSeconds(1), true},
      {hours(14), -engine::TimeSpan::FromSeconds(1), false},
      {hours(-11), engine::TimeSpan::FromSeconds(1), true},
      {hours(-11), -engine::TimeSpan::FromSeconds(1), false},
  };
  for (const Case& c : cases) {
    ContestController::ResetForTests();
    StoredSettings::UseInMemory();
    localOffset = c.localOffset;
    // The contest on record runs for six more days, so only the session's own end can make the
    // difference between the cases.
    StoredSettings::SetString(ContestController::ContestDataKey, nlohmann::ordered_json(Contest()).dump());
    const ContestSession paused(Contest(), {3, 2, 40, false, "weekly", (kNow + c.endFromNow).Ticks()});
    ContestSession::Save(ContestController::SessionKey, &paused);
    Launch();
    ASSERT_TRUE(ContestController::StoredSession());
    ContestController::StartContestSession();
    const ContestSession* session = ContestController::CurrentSession();
    // A resumed session has 2 hands played. An ended one is replaced by a new session with 0, so
    // checking for a current session alone would not tell them apart.
    EXPECT_EQ(session && session->HandsPlayed() == 2, c.resumes) << "local offset " << c.localOffset.count() << " h";
  }
}

TEST_F(ContestControllerTest, CashOutSubmitsTheScoreOnceAndEndsTheSessionOnlyWhenTheServerTookIt) {
  ScriptedContestAPI& api = Launch();
  ContestController::StartContestSession();
  PlayHand(30);
  PlayHand(12);
  int cashOuts = 0;
  int failures = 0;
  auto cashed = ContestController::OnCashOut().Subscribe([&] { ++cashOuts; });
  auto failed = ContestController::OnCashOutFailed().Subscribe([&] { ++failures; });

  ContestController::CashOut();
  ContestController::CashOut();
  ASSERT_EQ(api.submitted.size(), 1u) << "a second press while the first is on its way sends nothing";
  EXPECT_EQ(api.submitted[0].score, 42);
  EXPECT_EQ(api.submitted[0].contestId, "weekly");

  // An empty response stands for a submission that failed.
  ScriptedContestAPI::Answer(api.pendingSubmit, std::optional<ContestSubmitScoreResponse>());
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(cashOuts, 0);
  ASSERT_TRUE(ContestController::InContest()) << "a failed submission keeps the session";
  EXPECT_FALSE(ContestController::CurrentSession()->HasCashedOut());
  EXPECT_TRUE(StoredSettings::HasKey(ContestController::SessionKey));

  // The failed answer cleared the submitting flag, so this press gets through with the same
  // session.
  ContestController::CashOut();
  ASSERT_EQ(api.submitted.size(), 2u) << "the next cash-out submits again";
  ScriptedContestAPI::Answer(api.pendingSubmit, std::optional<ContestSubmitScoreResponse>(ContestSubmitScoreResponse{42, 1, "p", {}}));
  EXPECT_FALSE(ContestController::InContest());
  EXPECT_EQ(ContestController::StoredSession(), nullptr);
  EXPECT_FALSE(StoredSettings::HasKey(ContestController::SessionKey));
  EXPECT_EQ(cashOuts, 1);

  // No session is current any more, so the count of announcements goes up while the back end
  // receives nothing.
  ContestController::CashOut();
  EXPECT_EQ(cashOuts, 2) << "nothing left to submit only announces the cash-out";
  EXPECT_EQ(api.submitted.size(), 2u);
}

TEST_F(ContestControllerTest, TheResultIsShownBeforeTheCashOutIsAnnounced) {
  ScriptedContestAPI& api = Launch();
  std::vector<std::string> order;
  ContestController::Dialogs dialogs;
  // Records the order of events and calls shown at once, as a dialog that has taken the result
  // would.
  dialogs.showResult = [&](const ContestSubmitScoreResponse& response, std::function<void()> shown) {
    order.push_back("result rank " + std::to_string(response.rank));
    shown();
  };
  ContestController::SetDialogs(dialogs);
  auto cashed = ContestController::OnCashOut().Subscribe([&] { order.push_back("cash-out"); });
  ContestController::StartContestSession();
  ContestController::CashOut();
  ScriptedContestAPI::Answer(api.pendingSubmit, std::optional<ContestSubmitScoreResponse>(ContestSubmitScoreResponse{0, 2, "p", {}}));
  EXPECT_EQ(order, (std::vector<std::string>{"result rank 2", "cash-out"}));
}

TEST_F(ContestControllerTest, APrizeIsShownByRankFromRankOne) {
  Launch();
  // Without the lower bound, ranks of 0 and below would match the first row and show 10000. Ranks
  // 2 and 6 lie just past a row's limit and fall to the next row; 21 lies past the last.
  const std::pair<std::int32_t, std::int64_t> cases[] = {{INT_MIN, 0}, {-1, 0}, {0, 0},  {1, 10000}, {2, 2000},
                                                         {5, 2000},    {6, 100}, {20, 100}, {21, 0}};
  for (const auto& [rank, coins] : cases) EXPECT_EQ(ContestController::GetPrizeForPosition(rank), coins) << rank;
  EXPECT_EQ(CreditManager::Credits(), 0) << "showing a prize pays nothing";
}

TEST_F(ContestControllerTest, AClaimPaysWhatTheServerConfirmsOnce) {
  ScriptedContestAPI& api =
      Launch([](ScriptedContestAPI& api) { api.award = ContestAwardedPrizeData{2, 10000, 900, Contest()}; });
  // Set after the launch, whose reset also clears the credits.
  CreditManager::SetCredits(1000);
  ASSERT_TRUE(ContestController::AwardedPrizeData());
  using Prize = std::optional<ContestAwardedPrizeData>;
  std::vector<bool> answers;
  const auto record = [&](Prize prize) { answers.push_back(prize.has_value()); };

  ContestController::ClaimReward(record);
  // Refused on the spot, so this call's empty answer is recorded before the first call's.
  ContestController::ClaimReward(record);
  EXPECT_EQ(api.claims, 1) << "one claim at a time";
  ScriptedContestAPI::Answer(api.pendingClaim, Prize());
  EXPECT_EQ(CreditManager::Credits(), 1000) << "a failed claim pays nothing";
  ASSERT_TRUE(ContestController::AwardedPrizeData()) << "and keeps the award";

  ContestController::ClaimReward(record);
  // The reply is a confirmed one with a negative win, which takes a different path from the empty
  // reply above but must leave the same result.
  ScriptedContestAPI::Answer(api.pendingClaim, Prize(ContestAwardedPrizeData{2, -5000, 900, Contest()}));
  EXPECT_EQ(CreditManager::Credits(), 1000) << "a negative prize is refused";
  ASSERT_TRUE(ContestController::AwardedPrizeData());

  ContestController::ClaimReward(record);
  ScriptedContestAPI::Answer(api.pendingClaim, Prize(ContestAwardedPrizeData{2, 9000, 900, Contest()}));
  // 1000 + 9000 = 10000; paying the 10000 that was offered would have made 11000.
  EXPECT_EQ(CreditManager::Credits(), 10000) << "the reply's win, not the offer's";
  EXPECT_FALSE(ContestController::AwardedPrizeData());
  ContestController::ClaimReward(record);
  EXPECT_EQ(api.claims, 3) << "nothing left to claim";
  // In order: the refused second call, the failed first, the negative prize, the paid claim and
  // the last call with nothing to claim. Only three of the five calls reached the back end.
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(ContestControllerTest, TheRewardIsOfferedOnlyOverTheOpenGameMenuAndNotOverTheDailyBonus) {
  Launch([](ScriptedContestAPI& api) { api.award = ContestAwardedPrizeData{2, 10000, 900, Contest()}; });
  int offers = 0;
  bool rewardOpen = false;
  ContestController::Dialogs dialogs;
  dialogs.showReward = [&] { ++offers; };
  dialogs.isRewardOpen = [&] { return rewardOpen; };
  // Comes after Launch, which empties the dialogs.
  ContestController::SetDialogs(dialogs);
  GameMenu& menu = engine::CreateObject("Menu").AddComponent<GameMenu>();
  // Fetches the award again now that a dialog is connected, so only the closed menu holds the
  // offer back.
  ContestController::CheckForContestWin();
  EXPECT_EQ(offers, 0) << "the menu is closed";
  Loading::SetShowingDailyBonus(true);
  menu.Open();
  EXPECT_EQ(offers, 0) << "not over the daily bonus";
  Loading::SetShowingDailyBonus(false);
  // The end of the bonus flag alone triggers nothing here; the offer is tried again when the menu
  // reports that it has opened, so it is closed and reopened.
  menu.Close();
  menu.Open();
  EXPECT_EQ(offers, 1);
  rewardOpen = true;
  ContestController::TryOpenRewardDialog();
  EXPECT_EQ(offers, 1) << "one reward dialog at a time";
}

TEST_F(ContestControllerTest, CachedContestDataIsReusedUntilItEndsAndAStoredRecordIsChecked) {
  ScriptedContestAPI& api = Launch();
  EXPECT_EQ(api.contestRequests, 1);
  ASSERT_TRUE(StoredSettings::HasKey(ContestController::ContestDataKey));
  ScriptedContestAPI& second = Launch();
  // The second run announces the contest from the settings left by the first and sends no request.
  EXPECT_EQ(second.contestRequests, 0) << "the stored contest still runs";
  ASSERT_TRUE(ContestController::CurrentContest());

  ContestData refused = Contest();
  refused.contestHands = 0;
  StoredSettings::SetString(ContestController::ContestDataKey, nlohmann::ordered_json(refused).dump());
  engine::LogCapture log;
  // Here the outer optional is set and the inner one is empty: the back end answers at once that
  // there is no contest. Any contest found afterwards could only come from the refused record.
  ScriptedContestAPI& third = Launch([](ScriptedContestAPI& api) { api.contestAnswer = std::optional<ContestData>(); });
  EXPECT_EQ(third.contestRequests, 1) << "a stored record that is not a playable contest is not used";
  EXPECT_FALSE(ContestController::CurrentContest());
}

TEST_F(ContestControllerTest, AStartWithAnExpiredSessionStillLearnsTheContest) {
  ScriptedContestAPI& api = Launch([](ScriptedContestAPI& api) {
    // Start-up finds the back end unavailable and asks for no contest; the award check then renews
    // the session, and its callback has to make the one request counted below.
    api.available = false;
    api.awardCheckRenewsSession = true;
  });
  EXPECT_EQ(api.contestRequests, 1);
  ASSERT_TRUE(ContestController::CurrentContest());
  EXPECT_EQ(Entries(), 3) << "the day's entries are granted at start-up";
}

TEST_F(ContestControllerTest, WithoutABackEndTheComponentRemovesItself) {
  engine::LogCapture log;
  // ReInitialise is left out on purpose, so the state holds no back end when the component wakes.
  auto& object = engine::CreateObject("Controller");
  object.AddComponent<ContestController>();
  Step();
  EXPECT_EQ(object.GetComponent<ContestController>(), nullptr);
  EXPECT_FALSE(ContestController::IsInitialised());
  bool sawError = false;
  for (const auto& entry : log.Entries()) sawError |= entry.message == "{ContestController] No valid api";
  EXPECT_TRUE(sawError);
}

TEST_F(ContestControllerTest, ClosingTheAppKeepsTheRunningSessionForTheNextStart) {
  Launch();
  ContestController::StartContestSession();
  PlayHand(10);
  int changes = 0;
  auto changed = ContestController::OnCurrentSessionChange().Subscribe([&](ContestSession*) { ++changes; });
  // Destroys the controller object but not the static state, so the stored session can still be
  // read from both memory and settings. No change is announced, since OnDestroy moves the session
  // without raising the event.
  engine::Engine::Reset();
  EXPECT_FALSE(ContestController::InContest());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(StoredSessionData().TotalWin, 10);
  EXPECT_EQ(ContestController::StoredSession()->HandsPlayed(), 1);
}

}  // namespace
