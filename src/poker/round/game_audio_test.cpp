/*
 * Tests GameAudio, its clip strategies and SpinAudio by what an audio test device records as
 * played and what the pool reports as still playing. The fixture sets up the pool before each
 * test, and Run lets time pass for the routines. Tests that depend on strategy components or scene
 * data build their object inactive and switch it on once it is complete.
 */
#include "poker/round/game_audio.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "poker/core/test_cards.h"
#include "poker/round/family_type_map_eval_strategy.h"
#include "poker/round/full_fast_draw_strategy.h"
#include "poker/round/incrementing_bet_audio.h"
#include "poker/round/incrementing_hand_eval_audio.h"
#include "poker/round/panel_test_fixture.h"

namespace {

// The pool is created after the base set-up and before the test body, because GameAudio plays
// through it.
class GameAudioTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    NewPool();
  }
  // Builds a controller with no strategies and only the two roll-up clips. The 0.4 s loop clip is
  // much shorter than the roll-ups in the tests, so it must repeat to last.
  GameAudio& NewAudio() {
    auto& audio = engine::CreateObject("GameAudio").AddComponent<GameAudio>();
    audio.rollup = Clip("rollup", 0.4f);
    audio.rollupComplete = Clip("rollupComplete", 0.5f);
    return audio;
  }
  // Counts how often a clip was started, by name, over the device's whole record.
  static int Count(const std::string& clip) {
    const auto played = Device().PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
};

TEST_F(GameAudioTest, OneRollupSoundAtATimeEndingWithItsCompletionClip) {
  GameAudio& audio = NewAudio();
  audio.PlayRollup(2.0f);
  // No time passes between the two calls, so the second one meets a running roll-up and must be
  // ignored.
  audio.PlayRollup(2.0f);
  EXPECT_EQ(Count("rollup"), 1);
  Run(1.0f);
  EXPECT_TRUE(AudioSourcePool::IsPlaying(audio.rollup)) << "the loop outlasts its clip";
  // This brings the total to 2.2 s, just past the 2 s roll-up, so the routine has finished by
  // itself.
  Run(1.2f);
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio.rollup));
  EXPECT_EQ(Count("rollupComplete"), 1);
  audio.PlayRollup(1.0f);
  EXPECT_EQ(Count("rollup"), 2) << "a finished roll-up lets the next one start";
}

TEST_F(GameAudioTest, SkippingARollupStopsTheLoopAndCompletesOnce) {
  GameAudio& audio = NewAudio();
  audio.PlayRollup(2.0f);
  Run(1.0f);
  // The call comes from outside the routine halfway through, which covers the path that stops a
  // routine still waiting.
  audio.FinishRollup();
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio.rollup));
  EXPECT_EQ(Count("rollupComplete"), 1);
  // The total is now 3 s, beyond the point where the routine would have ended at 2 s.
  Run(2.0f);
  EXPECT_EQ(Count("rollupComplete"), 1) << "the stopped routine does not complete again";
}

TEST_F(GameAudioTest, TheStrategiesOnTheObjectPickTheClips) {
  engine::SceneObject& object = engine::CreateObject("GameAudio");
  // The object is held inactive until both strategies are present, since GameAudio's Awake looks
  // them up only once.
  object.SetActive(false);
  auto& bets = object.AddComponent<IncrementingBetAudio>();
  for (int i = 0; i < 5; ++i) bets.bets.push_back(Clip("bet" + std::to_string(i)));
  bets.betMax = Clip("betMax");
  auto& evals = object.AddComponent<IncrementingHandEvalAudio>();
  evals.handEvals = {Clip("eval0"), Clip("eval1")};
  auto& audio = object.AddComponent<GameAudio>();
  object.SetActive(true);

  audio.PlayClipForBet(3);
  // Index 7 lies beyond the two evaluation clips, so the last one, eval1, is expected.
  audio.HandEvaluates(7, EvalType::Flush);
  audio.BetMax();
  EXPECT_TRUE(audio.IsPlayingBetMax());
  EXPECT_EQ(Device().PlayedClips(), (std::vector<std::string>{"bet2", "eval1", "betMax"}));

  // With a current session the controller counts as in a contest, so the bet change below must
  // leave the record at three clips.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(10));
  audio.OnBetChanged(2);
  EXPECT_EQ(Device().PlayedClips().size(), 3u) << "bet changes are silent in a contest";
}

TEST_F(GameAudioTest, BetClipsFollowTheBetClampedToTheList) {
  IncrementingBetAudio strategy;
  for (int i = 0; i < 5; ++i) strategy.bets.push_back(Clip("bet" + std::to_string(i)));
  strategy.handClips = {Clip("hands0"), Clip("hands1")};
  struct Case {
    int bet;
    const char* clip;
  };
  // Bets count from 1 and clips from 0: bet 3 takes index 2, while bets 0 and 6 are clamped to the
  // first and last of the five clips.
  for (const Case c : {Case{0, "bet0"}, Case{1, "bet0"}, Case{3, "bet2"}, Case{6, "bet4"}})
    EXPECT_EQ(strategy.GetClipFor(c.bet, c.bet == 6)->name, c.clip) << c.bet;
  EXPECT_EQ(strategy.GetHandClipFor(1)->name, "hands0");
  EXPECT_EQ(strategy.GetHandClipFor(9)->name, "hands1");
  // An empty list yields null instead of an index out of range.
  EXPECT_EQ(IncrementingBetAudio{}.GetClipFor(2, false), nullptr);
}

TEST_F(GameAudioTest, FastDrawClipsGrowWithTheCardsLeftToDraw) {
  FullFastDrawStrategy six;
  for (int i = 0; i < 6; ++i) six.FastDrawSounds.push_back(Clip("fast" + std::to_string(i)));
  FullFastDrawStrategy two;
  two.FastDrawSounds = {Clip("slow0"), Clip("slow1")};
  struct Case {
    FullFastDrawStrategy* strategy;
    int cards, hands;
    const char* clip;
  };
  // The cases touch the edges of the steps: 8 cards change step with the number of hands, 16 is
  // the first count of step 2 and 40 the last of step 4. With two clips, 30 cards give step 3,
  // which is clamped to index 1.
  for (const Case c : {Case{&six, 8, 3, "fast0"}, Case{&six, 8, 10, "fast1"}, Case{&six, 16, 3, "fast2"},
                       Case{&six, 30, 10, "fast3"}, Case{&six, 40, 10, "fast4"},
                       Case{&six, 250, 100, "fast5"}, Case{&two, 30, 10, "slow1"}}) {
    // Clearing the record lets each case expect exactly one clip.
    Device().Clear();
    c.strategy->PlayFastDraw(c.cards, c.hands);
    EXPECT_EQ(Device().PlayedClips(), std::vector<std::string>{c.clip}) << c.cards << " " << c.hands;
  }
}

TEST_F(GameAudioTest, FamilyMapsAreSilentWithoutAPaytableOrAMapping) {
  engine::SceneObject& object = engine::CreateObject("Evals");
  object.SetActive(false);
  auto& strategy = object.AddComponent<FamilyTypeMapEvalStrategy>();
  strategy.Evals = {Clip("e0"), Clip("e1")};
  // Mapping has to be filled before the object is switched on, because Awake copies it into the
  // lookup. The second JacksBetter record replaces the first, so index 0 leads to clip 1.
  strategy.Mapping = {{Paytable::JacksBetter, {1, 0}}, {Paytable::JacksBetter, {1, 5}},
                      {Paytable::DeucesWild, {0}}};
  object.SetActive(true);
  EXPECT_EQ(strategy.GetClip(0, EvalType::Flush), nullptr) << "no active paytable";

  auto jacks = test_cards::FromSchedule(Paytable::F0SF0);
  PaytableController controller;
  controller.gameConfigs = {{Paytable::JacksBetter, {jacks.get()}}};
  controller.Awake();
  controller.SetDefault();
  ASSERT_NE(PaytableController::Active(), nullptr);
  EXPECT_EQ(strategy.GetClip(0, EvalType::Flush)->name, "e1");
  EXPECT_EQ(strategy.GetClip(1, EvalType::Flush), nullptr) << "the later record holds; 5 is no clip";
  // The JacksBetter list has two entries, so index 2 is already outside it.
  EXPECT_EQ(strategy.GetClip(2, EvalType::Flush), nullptr);
  // The controller is a local object, so the shared instance is reset before it goes out of scope
  // and later tests start without it.
  PaytableController::ResetInstance();
}

}  // namespace

#include "poker/round/deal.h"
#include "poker/round/draw.h"
#include "poker/round/hold.h"
#include "poker/round/spin_audio.h"

namespace {

// Reuses the pool set-up and helpers under a separate suite name.
class SpinAudioTest : public GameAudioTest {};

TEST_F(SpinAudioTest, SpinLoopsFollowTheStatesAndGiveWayToBetMax) {
  engine::SceneObject& object = engine::CreateObject("Spin");
  object.SetActive(false);
  auto& strategy = object.AddComponent<IncrementingBetAudio>();
  strategy.betMax = Clip("betMax", 2.0f);
  auto& audio = object.AddComponent<SpinAudio>();
  audio.dealSpin = Clip("dealSpin", 0.5f);
  audio.drawSpin = Clip("drawSpin", 0.5f);
  object.SetActive(true);
  engine::SceneObject& states = engine::CreateObject("States");
  // The state components serve only as arguments to the event; the test raises it by hand and runs
  // no state machine.
  auto& deal = states.AddChild("Deal").AddComponent<States::Deal>();
  auto& hold = states.AddChild("Hold").AddComponent<Hold>();
  auto& draw = states.AddChild("Draw").AddComponent<States::Draw>();

  StateManager::stateBegins.Raise(&deal);
  EXPECT_TRUE(AudioSourcePool::IsPlaying(audio.dealSpin));
  StateManager::stateBegins.Raise(&hold);
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio.dealSpin));
  StateManager::stateBegins.Raise(&draw);
  EXPECT_TRUE(AudioSourcePool::IsPlaying(audio.drawSpin));
  // Ends the draw loop so that the bet-max checks start with no spin playing.
  audio.StopSpin();

  audio.BetMax();
  // No time has passed since BetMax, so its 2 s clip is still playing when the deal begins.
  StateManager::stateBegins.Raise(&deal);
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio.dealSpin)) << "the bet-max clip is left to finish";
  // With the flag set, the same deal event starts the spin although the bet-max clip has not
  // ended.
  audio.PlayBetMaxAndSpinConcurrently = true;
  StateManager::stateBegins.Raise(&deal);
  EXPECT_TRUE(AudioSourcePool::IsPlaying(audio.dealSpin));

  object.SetActive(false);
  // Silences the loop left from the step above, so that only a newly handled event could start a
  // spin.
  audio.StopSpin();
  StateManager::stateBegins.Raise(&draw);
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio.drawSpin)) << "a disabled controller stops listening";
}

}  // namespace
