/*
 * Tests of the wheel bonus, from the pure rules up to whole bonuses. The first tests check how
 * marked hands become spins and what the message line says, with no scene behind them.
 * HundredWheelTest then resets the static configuration and bonus state and seeds the random
 * generator, so draws, drags and jams repeat exactly. Its two subclasses add sparkling badges and
 * a complete bonus screen. Waiting code runs as engine routines that set a flag at their end,
 * while the test advances frames and reads the flag.
 */
#include <climits>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/event_system.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"
#include "poker/games/multihand/drag_to_spin_wheel.h"
#include "poker/games/multihand/hundred_wheel_bonus_controller.h"
#include "poker/games/multihand/hundred_wheel_config.h"
#include "poker/games/multihand/hundred_wheel_multipliers.h"
#include "poker/games/multihand/hundred_wheel_overlay.h"
#include "poker/games/multihand/hundred_wheel_stage.h"

namespace {

using engine::SceneObject;

// Takes the number of marked hands straight to the queue: the controller is a bare local, and only
// NumActiveHands feeds the split. The queue is returned by value because the controller dies here.
std::deque<int> QueueFor(int marked) {
  HundredWheelBonusController controller;
  controller.NumActiveHands = marked;
  controller.ConsolidateAndQueueWheelSpins();
  return controller.wheelSpinQueue;
}

// Full tens come first and the remainder last, so 23 marks give 10, 10, 3. An exact multiple
// leaves no zero spin behind, and no marks give an empty queue.
TEST(HundredWheelSpinsTest, MarkedHandsArePooledIntoSpinsOfAtMostTen) {
  const std::vector<std::pair<int, std::deque<int>>> cases{
      {0, {}}, {1, {1}}, {7, {7}}, {10, {10}}, {11, {10, 1}}, {20, {10, 10}}, {23, {10, 10, 3}}, {100, std::deque<int>(10, 10)}};
  for (const auto& [marked, spins] : cases) EXPECT_EQ(QueueFor(marked), spins) << marked << " marked hands";
}

// The arguments are the multiplier, the spins still queued and a flag. With spins queued, the
// printed count is the queue's length: {10, 10, 4} gives 3. With an empty queue the flag decides
// between a count of 1 and the final-spin text.
TEST(HundredWheelSpinsTest, LaterSpinsNameTheSpinsLeftAtTheirMultiplier) {
  EXPECT_EQ(HundredWheelBonusController::SpinMessage(10, {3}, false), "1 MORE SPINS at 10X MULTIPLIER");
  EXPECT_EQ(HundredWheelBonusController::SpinMessage(3, {}, true), "1 MORE SPINS at 3X MULTIPLIER");
  EXPECT_EQ(HundredWheelBonusController::SpinMessage(10, {}, false), "FINAL SPIN!");
  EXPECT_EQ(HundredWheelBonusController::SpinMessage(10, {10, 10, 4}, false), "3 MORE SPINS at 10X MULTIPLIER");
  EXPECT_EQ(HundredWheelBonusController::SpinMessage(1, {}, true), "1 MORE SPINS at 1X MULTIPLIER");
}

class HundredWheelTest : public engine::UiTest {
protected:
  // The reset runs before and after each test because the configuration and the bonus keep static
  // state that would otherwise leak into the next test. The fixed seed makes the drawn segments
  // repeatable.
  void SetUp() override {
    UiTest::SetUp();
    HundredWheelConfig::ResetForTests();
    HundredWheelBonusController::ResetForTests();
    engine::Random::InitState(11);
  }
  void TearDown() override {
    HundredWheelConfig::ResetForTests();
    HundredWheelBonusController::ResetForTests();
    UiTest::TearDown();
  }

  // A canvas with the wheel at its centre, ready to be armed.
  DraggableWheel& MakeWheel(SceneObject& canvas) {
    SceneObject& stage = Panel(canvas, "Stage", {200, 200, 400, 400});
    SceneObject& wheelObject = engine::AddUiChild(stage, "Wheel");
    wheelObject.Rect()->SetSizeDelta({300, 300});
    WithImage(wheelObject);
    auto& wheel = wheelObject.AddComponent<DraggableWheel>();
    // Half a segment: eleven segments span 360 / 11 = 32.73 degrees each, and 360 / 22 = 16.36.
    wheel.segmentAngleOffset = -360.0f / 22.0f;
    SceneObject& ticker = engine::AddUiChild(stage, "Ticker");
    wheel.ticker = &ticker;
    // The wheel needs a frame after its ticker is set before it can be used; the drag test asserts
    // SegmentsBuilt straight after this call.
    Frames(1);
    return wheel;
  }
};

TEST_F(HundredWheelTest, TablesWithoutAUsableWeightAreRefusedSoNoSpinCanFail) {
  SceneObject& root = ActiveScene().CreateObject("Config");
  auto& config = root.AddComponent<HundredWheelConfig>();
  Paytable paytable;
  // Eleven segments but a total weight of 0, so a weighted draw would have no range to pick from.
  const HundredWheelConfig::SegmentTable allZero(11, {0, 100});
  HundredWheelConfig::SegmentTable negative = HundredWheelConfig::DefaultTable();
  negative[3].weight = -50;
  const HundredWheelConfig::SegmentTable tooShort(10, {5, 100});
  // Each weight fits an int32, but eleven of them add up to about 2.75 times INT32_MAX, so the
  // total does not.
  const HundredWheelConfig::SegmentTable overflowing(11, {INT32_MAX / 4, 100});
  for (const auto& bad : {allZero, negative, tooShort, overflowing}) {
    // The override is keyed by the paytable's family and takes effect only through
    // OnPaytableChanged, so each round sets it and then raises the change by hand.
    config.configsOverrides[paytable.family] = bad;
    config.OnPaytableChanged(&paytable);
    EXPECT_EQ(HundredWheelConfig::CurrentWheelConfig().size(), 11u);
    EXPECT_TRUE(HundredWheelConfig::IsUsableTable(HundredWheelConfig::CurrentWheelConfig()));
    HundredWheelBonusController controller;
    EXPECT_NO_THROW(controller.GetWheelWin(1));
  }
  // A usable override is taken; the draw then only lands where there is weight.
  HundredWheelConfig::SegmentTable onlySeven(11, {0, 1});
  // Weight 3 and value 275, with weight 0 everywhere else: index 7 is the only possible draw, and
  // at multiplier 3 it pays 3 * 275 = 825.
  onlySeven[7] = {3, 275};
  config.configsOverrides[paytable.family] = onlySeven;
  config.OnPaytableChanged(&paytable);
  HundredWheelBonusController controller;
  for (int i = 0; i < 20; ++i) {
    const auto win = controller.GetWheelWin(3);
    EXPECT_EQ(win.index, 7);
    EXPECT_EQ(win.value, 825);
  }
}

TEST_F(HundredWheelTest, TheDefaultDrawFollowsTheWeights) {
  HundredWheelBonusController controller;
  std::vector<int> counts(11, 0);
  // A count of weight * 1000 per segment is expected because the default weights add up to 116.
  // Whoever changes the default table must change this number with it.
  constexpr int kDraws = 116000;
  for (int i = 0; i < kDraws; ++i) {
    const auto win = controller.GetWheelWin(2);
    ASSERT_EQ(win.value, 2 * HundredWheelConfig::DefaultTable()[static_cast<std::size_t>(win.index)].value);
    ++counts[static_cast<std::size_t>(win.index)];
  }
  // The margin of 400 is a little over twice the largest standard deviation a segment can have
  // here, about 170. With the seed fixed, the outcome does not vary between runs.
  for (std::size_t i = 0; i < counts.size(); ++i)
    EXPECT_NEAR(counts[i], HundredWheelConfig::DefaultTable()[i].weight * 1000, 400) << "segment " << i;
}

TEST_F(HundredWheelTest, TheWheelRestsOnItsTargetWhateverTheDrag) {
  SceneObject& canvas = MakeCanvas();
  DraggableWheel& wheel = MakeWheel(canvas);
  ASSERT_TRUE(wheel.SegmentsBuilt());
  // Dragging is off until SpinTo arms the wheel, and off again once the wheel is let go.
  EXPECT_FALSE(wheel.DraggingEnabled());
  // The same wheel serves all three targets, so the second and third spins also start from
  // wherever the one before came to rest.
  for (const int target : {0, 4, 10}) {
    bool started = false;
    bool ended = false;
    engine::Component& runner = wheel;
    // The lambda captures nothing and gets everything as parameters: the closure is a temporary
    // that dies after this statement, while the coroutine lives on and keeps only its parameters
    // in its frame. The references stay valid because the locals outlive the wait.
    runner.StartRoutine([](DraggableWheel& w, int t, bool& s, bool& e) -> engine::Routine {
      co_await w.SpinTo(t, [&s] { s = true; });
      e = true;
    }(wheel, target, started, ended));
    Frames(1);
    // Drag a quarter turn counter-clockwise round the centre, then let go.
    const engine::Vector3 centre = wheel.Object().Rect()->Position();
    auto& events = engine::EventSystem::Current();
    events.PointerDown({centre.x + 100, centre.y});
    Frames(1);
    // Six steps of 0.26 radians reach 1.56, just short of a quarter turn, on a circle of radius
    // 100. A frame after each move lets the wheel follow the pointer step by step.
    for (int step = 1; step <= 6; ++step) {
      const float angle = 0.26f * static_cast<float>(step);
      events.PointerMove({centre.x + 100 * std::cos(angle), centre.y + 100 * std::sin(angle)});
      Frames(1);
    }
    EXPECT_EQ(wheel.LastSpinDirection(), -1) << "the drag turned the wheel counter-clockwise";
    events.PointerUp({centre.x, centre.y + 100});
    Frames(1);
    EXPECT_TRUE(started);
    EXPECT_FALSE(wheel.DraggingEnabled());
    Frames(60 * 12);
    EXPECT_TRUE(ended);
    const float rest = wheel.TargetPositions()[static_cast<std::size_t>(target)];
    // Both angles are brought into 0 to 360 before they are compared, and the shorter way round
    // counts. A wheel at 359.995 with a target of 0 gives off = 359.995, but the distance tested
    // is 0.005.
    const float off = std::fmod(std::fabs(wheel.WheelAngle() - std::fmod(rest + 360.0f, 360.0f)), 360.0f);
    EXPECT_LT(std::min(off, 360.0f - off), 0.01f) << "segment " << target;
  }
}

// The wheel waits for a swipe and starts on its own somewhere between frame 540 and frame 660. The
// start callback is null here, which SpinTo has to accept.
TEST_F(HundredWheelTest, AnUntouchedWheelSpinsClockwiseByItselfAndAJamStopsItOnTarget) {
  SceneObject& canvas = MakeCanvas();
  DraggableWheel& wheel = MakeWheel(canvas);
  bool ended = false;
  wheel.StartRoutine([](DraggableWheel& w, bool& e) -> engine::Routine {
    co_await w.SpinTo(2, nullptr);
    e = true;
  }(wheel, ended));
  Frames(60 * 9);
  EXPECT_TRUE(wheel.DraggingEnabled()) << "still waiting for a swipe";
  Frames(60 * 2);
  EXPECT_FALSE(wheel.DraggingEnabled());
  Frames(30);
  EXPECT_EQ(wheel.LastSpinDirection(), 1);
  // The jam comes in mid-spin; two frames later the routine must have ended with the wheel on
  // segment 2, so cutting a spin short cannot change its result.
  wheel.Jam();
  Frames(2);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(wheel.WheelAngle(), std::fmod(wheel.TargetPositions()[2] + 360.0f, 360.0f), 0.01f);
  wheel.Jam();  // nothing runs: nothing happens
  EXPECT_FALSE(wheel.IsSpinning());
}

// Badges with sparkles whose animation ends after a second.
class HundredWheelBadgesTest : public HundredWheelTest {
protected:
  HundredWheelHandMultipliers& MakeBadges(SceneObject& canvas, int rows) {
    SceneObject& column = Panel(canvas, "Badges", {0, 0, 60, 600});
    auto& badges = column.AddComponent<HundredWheelHandMultipliers>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The event at 1.0 carries the name of the callback that reports the sparkle's end. Without it
    // a shown sparkle would never tell the waiting routine that it is done.
    controller->states.push_back({"Sparkle", 1.0f, false, 1.0f, {{1.0f, "OnAnimationCompleteExternal", ""}}});
    for (int r = 0; r < rows; ++r) {
      SceneObject& badge = Panel(column, "Badge" + std::to_string(r), {0, 60.0f * static_cast<float>(r), 50, 50});
      badges.multipliers.push_back(&WithImage(badge));
      SceneObject& sparkle = engine::AddUiChild(badge, "Sparkle");
      sparkle.AddComponent<HundredWheelSparkleAnimation>();
      sparkle.AddComponent<engine::Animator>().SetController(controller);
      // Sparkles start hidden; the test can then tell that playing is what activates them.
      sparkle.SetActive(false);
    }
    return badges;
  }
};

TEST_F(HundredWheelBadgesTest, SparklesEndWithTheFirstAndNeverWaitWhenNoBadgeShows) {
  SceneObject& canvas = MakeCanvas();
  auto& badges = MakeBadges(canvas, 10);
  Frames(1);
  bool done = false;
  auto play = [&] {
    done = false;
    badges.StartRoutine([](HundredWheelHandMultipliers& b, bool& d) -> engine::Routine {
      co_await b.PlaySparkleAnimations();
      d = true;
    }(badges, done));
  };
  // Every marked hand in a partial last row: no badge, and the round must not freeze.
  play();
  // Nothing is in ShowingMultipliers yet, so the routine has no sparkle to wait for and must
  // finish at once.
  Frames(2);
  EXPECT_TRUE(done);

  // Only row 3 shows a badge. Its sparkle must still be running after 30 frames and be over and
  // hidden again after 70, on either side of the one-second clip.
  badges.ShowingMultipliers[3] = 4;
  badges.UpdateMultipliersDisplay();
  play();
  Frames(30);
  EXPECT_FALSE(done);
  EXPECT_TRUE(badges.sparkleAnimations[3]->Object().ActiveSelf());
  Frames(40);
  EXPECT_TRUE(done);
  EXPECT_FALSE(badges.sparkleAnimations[3]->Object().ActiveSelf());
}

// The controller with a wheel stage, an overlay and a message line, and no dealer.
class HundredWheelBonusTest : public HundredWheelTest {
protected:
  // Builds the smallest screen PlayBonus can run on. The wheel and the configuration come first,
  // then the controller gets its stage, overlay and message line, and the last frame runs only
  // when every pointer is set.
  void SetUp() override {
    HundredWheelTest::SetUp();
    SceneObject& canvas = MakeCanvas();
    SceneObject& root = Panel(canvas, "Bonus", {0, 0, 720, 1280});
    root.AddComponent<HundredWheelConfig>();
    wheel = &MakeWheel(canvas);
    stage = &root.AddComponent<HundredWheelController>();
    stage->wheel = wheel;
    SceneObject& overlayObject = engine::AddUiChild(root, "Overlay");
    overlay = &overlayObject.AddComponent<HundredWheelOverlay>();
    SceneObject& line = engine::AddUiChild(root, "Message");
    message = &line.AddComponent<engine::Text>();
    line.AddComponent<HundredWheelMessage>().Text = message;
    bonus = &root.AddComponent<HundredWheelBonusController>();
    bonus->wheelController = stage;
    bonus->wheelOverlay = overlay;
    bonus->messageController = line.GetComponent<HundredWheelMessage>();
    // Records each announced win, so the tests can check the path of the counter as well as its
    // final value.
    subscriptions.push_back(HundredWheelBonusController::OnWheelWinChange.Subscribe([this](int w) { wins.push_back(w); }));
    Frames(1);
  }

  // Runs the bonus for marked hands; jams every spin and roll-up when skip is set.
  void Play(int marked, bool skip) {
    // The flags and NumActiveHands describe the same marks and have to be set together: the count
    // decides the spins, the flags say which hands are marked.
    bonus->activatingHands.assign(100, false);
    for (int i = 0; i < marked; ++i) bonus->activatingHands[static_cast<std::size_t>(i)] = true;
    bonus->NumActiveHands = marked;
    bool done = false;
    bonus->StartRoutine([](HundredWheelBonusController& b, bool& d) -> engine::Routine {
      co_await b.PlayBonus();
      d = true;
    }(*bonus, done));
    // The limit of 24000 frames turns a bonus that hangs into a failed assertion instead of an
    // endless test.
    for (int frame = 0; frame < 60 * 400 && !done; ++frame) {
      Frames(1);
      // Only changes are stored, so a text that stays up for many frames appears once in the list.
      if (messages.empty() || messages.back() != message->text) messages.push_back(message->text);
      // The jam is raised only while a roll-up or a spin is running, and again on each such frame,
      // so every stage that can be skipped is skipped.
      if (skip && (overlay->rollupTween.IsActive() || wheel->IsSpinning())) HundredWheelJammable::OnJamPressed.Raise();
    }
    // A failed ASSERT leaves only this helper; the test that called Play carries on with its own
    // checks.
    ASSERT_TRUE(done);
  }

  DraggableWheel* wheel = nullptr;
  HundredWheelController* stage = nullptr;
  HundredWheelOverlay* overlay = nullptr;
  engine::Text* message = nullptr;
  HundredWheelBonusController* bonus = nullptr;
  std::vector<int> wins;
  std::vector<std::string> messages;
  // Declared after wins and therefore destroyed before it, so the callback does not outlast the
  // vector it writes to.
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(HundredWheelBonusTest, TwentyThreeMarksSpinTenTenAndThreeAndPayTheExactSum) {
  Play(23, false);
  const std::vector<std::string> spins{"SWIPE TO SPIN!", "1 MORE SPINS at 10X MULTIPLIER", "1 MORE SPINS at 3X MULTIPLIER"};
  // Keeps just the texts that announce a spin, dropping the trigger and win messages between them.
  std::vector<std::string> armed;
  for (const std::string& text : messages)
    if (text == spins[0] || text.find("MORE SPINS") != std::string::npos || text == "FINAL SPIN!") armed.push_back(text);
  EXPECT_EQ(armed, spins);
  // The last text must carry the same total that WheelWin reports.
  EXPECT_EQ(messages.back(), "Wheel Win: " + std::to_string(bonus->WheelWin()));
  EXPECT_EQ(messages.front(), "WHEEL BONUS TRIGGERED!");
  EXPECT_GT(bonus->WheelWin(), 0);
  EXPECT_EQ(bonus->NumActiveHands, 0) << "the marks are consumed";
  EXPECT_FALSE(bonus->HandHasActivatedBonus(0));
  // The counter only ever counts up to the final sum.
  EXPECT_EQ(wins.back(), bonus->WheelWin());
  for (std::size_t i = 1; i < wins.size(); ++i) EXPECT_GE(wins[i], wins[i - 1] == 0 ? 0 : wins[i - 1]) << i;
}

TEST_F(HundredWheelBonusTest, SkippedSpinsAndRollupsStillPayEachSpinOnce) {
  // The same seed draws the same segments whether or not the player skips.
  engine::Random::InitState(5);
  Play(12, false);
  const int watched = bonus->WheelWin();
  // Seeding again right before the second bonus gives it the same draws as the first.
  engine::Random::InitState(5);
  // The recordings of the first run are dropped, or the searches below could find its messages
  // instead of those of the skipped run.
  wins.clear();
  messages.clear();
  Play(12, true);
  // A spin paid twice, or a win carried over from the first bonus, would make this total larger
  // than the watched one.
  EXPECT_EQ(bonus->WheelWin(), watched);
  EXPECT_EQ(messages.back(), "Wheel Win: " + std::to_string(watched));
  // Spins of 10x and 2x: the 2x spin names itself, nothing is left for a final spin.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "1 MORE SPINS at 2X MULTIPLIER"), messages.end());
  EXPECT_EQ(std::find(messages.begin(), messages.end(), "FINAL SPIN!"), messages.end());
}

TEST_F(HundredWheelBonusTest, ClearingEmptiesTheWinAndHidesTheMessageLine) {
  // One marked hand gives a single spin at 1X, the shortest bonus that leaves a win to clear.
  Play(1, true);
  ASSERT_GT(bonus->WheelWin(), 0);
  bonus->Clear();
  EXPECT_EQ(bonus->WheelWin(), 0);
  EXPECT_EQ(wins.back(), 0);
  EXPECT_EQ(message->text, "");
  EXPECT_FALSE(message->Object().ActiveSelf());
}

}  // namespace
