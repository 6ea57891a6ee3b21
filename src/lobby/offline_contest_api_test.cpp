/*
 * Exercises the offline back end as a component on a scene object, with the settings held in
 * memory. The tests of delayed answers pass callbacks that record into locals, call Wait to let
 * the pause run out, and then check those locals. They cover a broken and an edited stored
 * contest, the award, initialising and score submission; a last test covers the editor form.
 */
#include "lobby/offline_contest_api.h"

#ifdef TRESMONTE_DEV_TOOLS

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"

namespace {

using engine::StoredSettings;

class ContestAPIDebugTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    StoredSettings::UseInMemory();
  }
  // Awake has run by the time this returns, so a stored contest must be in the settings beforehand
  // to be picked up.
  ContestAPIDebug& Create() { return engine::CreateObject("OfflineContests").AddComponent<ContestAPIDebug>(); }
  // The answers come after the short pause.
  static void Wait() {
    // 20 steps of 0.05 s make 1 s, well past the 0.2 s pause.
    for (int i = 0; i < 20; ++i) Step(0.05f);
  }
};

TEST_F(ContestAPIDebugTest, AStoredContestThatDoesNotParseGivesWayToTheDefault) {
  StoredSettings::SetString(ContestAPIDebug::ContestDataPlayerPrefsKey, "{not json");
  ContestAPIDebug& api = Create();
  EXPECT_FALSE(StoredSettings::HasKey(ContestAPIDebug::ContestDataPlayerPrefsKey));
  std::optional<ContestData> contest;
  api.GetCurrentContest([&](std::optional<ContestData> answer) { contest = answer; });
  EXPECT_FALSE(contest) << "not before the pause";
  Wait();
  ASSERT_TRUE(contest);
  EXPECT_EQ(contest->id, "DEBUG");
  EXPECT_EQ(contest->contestHands, 20);
  EXPECT_EQ(contest->prizes.size(), 10u);
  EXPECT_EQ(contest->endTime.Ticks(), engine::DateTime::MaxTicks);
}

TEST_F(ContestAPIDebugTest, AnEditedContestIsKeptAndStaysOpen) {
  // This first component puts the default into CurrentContest, so the edit below is saved along
  // with the default's other fields.
  Create();
  ContestAPIDebug::SetCurrentContest(Game::Trevane, 3, 1);
  // CurrentContest is static and outlives the component, but the next Awake first overwrites it
  // with the default. The edited values checked below can therefore come only from the stored
  // record.
  engine::Engine::Reset();
  ContestAPIDebug& api = Create();
  std::optional<ContestData> contest;
  api.GetCurrentContest([&](std::optional<ContestData> answer) { contest = answer; });
  Wait();
  ASSERT_TRUE(contest);
  EXPECT_EQ(contest->game, static_cast<int>(Game::Trevane));
  EXPECT_EQ(contest->numHands, 3);
  EXPECT_EQ(contest->familyType, 1);
  EXPECT_EQ(contest->startTime.Ticks(), 0);
}

TEST_F(ContestAPIDebugTest, TheStoredWinIsAwardedAndClaimedOnce) {
  ContestAPIDebug& api = Create();
  // Setting the win after Create is early enough, because the award is read from the settings when
  // each answer runs.
  ContestAPIDebug::SetContestWin(5000);
  std::vector<std::optional<ContestAwardedPrizeData>> answers;
  const auto record = [&](std::optional<ContestAwardedPrizeData> award) { answers.push_back(award); };
  api.CheckForContestAward(record);
  Wait();
  // The prize argument is ignored, so an empty one will do; the answer carries the stored award.
  api.ClaimContestReward({}, record);
  Wait();
  api.CheckForContestAward(record);
  Wait();
  ASSERT_EQ(answers.size(), 3u);
  ASSERT_TRUE(answers[0]);
  EXPECT_EQ(answers[0]->rank, 1);
  EXPECT_EQ(answers[0]->win, 5000);
  ASSERT_TRUE(answers[1]);
  EXPECT_FALSE(answers[2]) << "claimed once";
}

TEST_F(ContestAPIDebugTest, InitialisingAnnouncesAvailabilityAndAScoreGetsTheCannedStandings) {
  ContestAPIDebug& api = Create();
  // Both events feed one list, so the two expected entries count the raises of both together. The
  // subscriptions stay in locals to last through Wait.
  std::vector<bool> announced;
  auto available = api.OnAvailabilityChanged.Subscribe([&](bool value) { announced.push_back(value); });
  auto canPlay = api.OnCanPlayChanged.Subscribe([&](bool value) { announced.push_back(value); });
  bool ready = false;
  api.Initialise([&] { ready = true; });
  std::optional<ContestSubmitScoreResponse> response;
  api.SubmitScore({.score = 4321, .contestId = "DEBUG", .username = "me", .pictureData = {}},
                  [&](std::optional<ContestSubmitScoreResponse> answer) { response = answer; });
  Wait();
  EXPECT_TRUE(ready);
  EXPECT_TRUE(api.IsInitialised());
  EXPECT_EQ(announced, (std::vector<bool>{true, true}));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->score, 4321);
  EXPECT_EQ(response->rank, 1);
  ASSERT_EQ(response->leaderboard.size(), 3u);
  // The canned ranks run 1, 2, 2, so the third row shares its rank with the second.
  EXPECT_EQ(response->leaderboard[2].rank, 2);
}

TEST_F(ContestAPIDebugTest, TheEditorFormRemovesItself) {
  engine::SceneObject& object = engine::CreateObject("Editor");
  object.AddComponent<DebugContestEditorForm>();
  // The form calls Destroy from its Awake; a step passes before the check so that the removal can
  // finish.
  Step();
  EXPECT_EQ(object.GetComponent<DebugContestEditorForm>(), nullptr);
}

}  // namespace

#endif
