/*
 * Runs the draw controllers against a stepped clock and checks what they announce and when, along
 * with the rollup sound and the volume levels. The KenoDrawTest fixture gives the game a known
 * draw and records the two draw events; the ball test builds its own small scene and looks at the
 * balls themselves.
 */
#include "keno/engine/keno_draw_controller.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio_clip.h"
#include "engine/audio_device.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "keno/engine/common_audio_source_pool.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

class KenoDrawTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    game = &engine::CreateObject("Game").AddComponent<KenoGame>();
    // Numbers 61 to 80 differ from the draw positions 0 to 19, so presenting an index in place of
    // its number would show.
    std::iota(game->CurrentDrawBag.begin(), game->CurrentDrawBag.end(), 61);
    drawObject = &engine::CreateObject("Draw");
    draw = &drawObject->AddComponent<KenoDrawController>();
    drawn = KenoDrawController::OnDraw.Subscribe([this](int n) { numbers.push_back(n); });
    complete = KenoDrawController::OnDrawComplete.Subscribe([this] { ++completions; });
  }
  KenoGame* game = nullptr;
  engine::SceneObject* drawObject = nullptr;
  KenoDrawController* draw = nullptr;
  std::vector<int> numbers;
  int completions = 0;
  // The handles are members so that the subscriptions last through the whole test.
  engine::Subscription drawn, complete;
};

TEST_F(KenoDrawTest, TheStoredSpeedSetsThePauseClampedToTheThreeSpeeds) {
  const std::pair<int, float> cases[] = {{0, 0.3f}, {1, 0.2f}, {2, 0.1f}, {5, 0.1f}, {-1, 0.3f}};
  for (auto [index, seconds] : cases) {
    KenoGameInterface::OnGameSpeedIndexChanged.Raise(index);
    EXPECT_FLOAT_EQ(draw->GameSpeed, seconds) << index;
  }
}

TEST_F(KenoDrawTest, TwentyNumbersInOrderWithAPauseBeforeEachAndOneAfterTheLast) {
  KenoGameInterface::OnGameSpeedIndexChanged.Raise(2);
  draw->BeginDraw();
  // The second call must change nothing: a second routine would bring 20 numbers in the first
  // second instead of 10.
  draw->BeginDraw();
  StepSeconds(1.0);
  EXPECT_EQ(numbers.size(), 10u);
  // Now at 2.05 s: the twentieth number came at 2.0 s, and the closing pause runs until 2.1 s, so
  // completion is still to come. The steps stop between the marks to keep clear of rounding.
  StepSeconds(1.05);
  EXPECT_EQ(numbers.size(), 20u);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(draw->isDrawing);
  EXPECT_EQ(numbers.front(), 61);
  EXPECT_EQ(numbers.back(), 80);
}

TEST_F(KenoDrawTest, ReversedTargetsPresentTheLastNumberFirst) {
  draw->reverseDrawTargets = true;
  draw->BeginDraw();
  // No speed has been announced, so GameSpeed is 0 and a single step carries the whole
  // presentation.
  Step();
  ASSERT_EQ(numbers.size(), 20u);
  EXPECT_EQ(numbers.front(), 80);
  EXPECT_EQ(completions, 1);
}

TEST_F(KenoDrawTest, TheInstanceGoesWithItsObject) {
  EXPECT_EQ(KenoDrawController::Instance(), draw);
  drawObject->Destroy();
  Step();
  EXPECT_EQ(KenoDrawController::Instance(), nullptr);
}

TEST_F(KenoDrawTest, OneRollupSoundAtATimeThenTheClosingClip) {
  engine::CreateObject("Pool").AddComponent<AudioSourcePool>();
  auto& audio = engine::CreateObject("KenoAudio").AddComponent<KenoGameAudio>();
  audio.rollup = engine::AudioClip::Create("rollup", 0.4f);
  audio.rollupComplete = engine::AudioClip::Create("rollupComplete", 0.5f);
  auto* device = engine::HeadlessAudioDevice::Installed();
  ASSERT_NE(device, nullptr);
  device->Clear();
  audio.PlayRollup(2.0f);
  StepSeconds(0.5);
  // This call falls inside the first rollup and must not extend it. Restarted at 0.5 s it would
  // last until 2.5 s, yet the check at 2.1 s expects silence.
  audio.PlayRollup(2.0f);
  StepSeconds(1.0);
  // At 1.5 s the 0.4 s clip has long run out once, so it has to repeat to fill the 2 s asked for.
  EXPECT_TRUE(AudioSourcePool::IsPlaying(audio.rollup));
  StepSeconds(0.6);
  EXPECT_FALSE(AudioSourcePool::IsPlaying(audio.rollup));
  EXPECT_EQ(device->PlayedClips(), (std::vector<std::string>{"rollup", "rollupComplete"}));
}

TEST(CommonAudioSourcePool, VolumeLevels) {
  // Levels outside 0 to 3 get 0.4, the same as level 2, rather than the nearest end.
  const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.3f}, {2, 0.4f}, {3, 0.5f}, {7, 0.4f}, {-1, 0.4f}};
  for (auto [level, volume] : cases) EXPECT_FLOAT_EQ(Common::AudioSourcePool::GetActualVolume(level), volume) << level;
}

}  // namespace

namespace {

class KenoBallDrawTest : public KenoTest {};

// Each ball is a copy of one template: it must show its own number, and go with the next game.
TEST_F(KenoBallDrawTest, EveryBallShowsItsOwnNumberUntilTheNextGameClearsThem) {
  auto& game = engine::CreateObject("Game").AddComponent<KenoGame>();
  std::iota(game.CurrentDrawBag.begin(), game.CurrentDrawBag.end(), 1);
  engine::SceneObject& layer = engine::CreateObject("Balls");
  engine::UiRect(layer);
  engine::SceneObject& start = engine::AddUiChild(layer, "Start");
  engine::SceneObject& ball = engine::AddUiChild(layer, "Ball");
  auto& image = ball.AddComponent<engine::Image>();
  engine::Text& label = engine::AddUiChild(ball, "Number").AddComponent<engine::Text>();
  auto& template_ = ball.AddComponent<KenoDrawBall>();
  template_.img = &image;
  template_.valueText = &label;
  // The template itself stays hidden; AddBall activates each copy.
  ball.SetActive(false);
  engine::SceneObject& object = engine::CreateObject("Draw");
  auto& draw = object.AddComponent<KenoBallDrawController>();
  draw.drawBallStartPos = start.Rect();
  draw.ballTemplate = &ball;
  draw.drawBallParent = &layer;
  draw.BeginDraw();
  // GameSpeed is 0 here, so only the 0.2 s release delay takes time and half a second covers the
  // whole draw. With no targets set, the balls rest at the start position.
  StepSeconds(0.5);
  ASSERT_EQ(draw.drawBallInstances.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    const KenoDrawBall* drawn = draw.drawBallInstances[static_cast<std::size_t>(i)];
    // A copy must have found its own label, not kept the pointer to the template's.
    ASSERT_NE(drawn->valueText, &label);
    EXPECT_EQ(drawn->valueText->text, std::to_string(i + 1));
  }
  EXPECT_EQ(label.text, "");
  draw.ClearLastGame();
  Step();
  EXPECT_TRUE(draw.drawBallInstances.empty());
  // What remains is Start and the template; the 20 copies are gone from the layer.
  EXPECT_EQ(layer.ChildCount(), 2u);
}

}  // namespace
