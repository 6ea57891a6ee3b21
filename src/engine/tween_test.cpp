#include "engine/tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas_group.h"
#include "engine/shake.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class TweenTest : public UiTest {
protected:
  // Steps of 0.1 s keep the arithmetic readable.
  static void Run(float seconds) { Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
};

TEST_F(TweenTest, ValueTweensReachTheirEndOnGameTime) {
  std::int64_t coins = 100;
  int completions = 0;
  Tweens::To([&] { return coins; }, [&](std::int64_t v) { coins = v; }, std::int64_t{5'000'000'000}, 1.0f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { ++completions; });
  Run(0.5f);
  EXPECT_EQ(coins, 100 + (5'000'000'000 - 100) / 2);
  Run(0.6f);
  EXPECT_EQ(coins, 5'000'000'000);
  EXPECT_EQ(completions, 1);

  // Time scale 0 freezes a scaled tween; an unscaled one goes on.
  float scaled = 0, unscaled = 0;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetUpdate(true);
  Time::SetTimeScale(0);
  Run(2);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  Time::SetTimeScale(1);
}

TEST_F(TweenTest, EasesMatchTheirCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutBack, 1, 1},
      {Ease::OutElastic, 0, 0},        {Ease::OutElastic, 1, 1},         {Ease::InOutQuad, 0.25f, 0.125f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
  // Back overshoots past the end before settling.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(TweenTest, KillWithCompletionLandsOnTheEndValueOnce) {
  int value = 0, completions = 0;
  Tween tween = Tweens::To([&] { return value; }, [&](int v) { value = v; }, 500, 2.0f).OnComplete([&] {
    ++completions;
  });
  Run(0.5f);
  ASSERT_GT(value, 0);
  ASSERT_LT(value, 500);
  tween.Kill(true);
  EXPECT_EQ(value, 500);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  tween.Kill(true);
  Run(3);
  EXPECT_EQ(completions, 1);

  // Without completion the value stays where it was and no callback runs.
  value = 0;
  Tween other = Tweens::To([&] { return value; }, [&](int v) { value = v; }, 500, 2.0f).OnComplete([&] {
    ++completions;
  });
  Run(0.5f);
  const int reached = value;
  other.Kill();
  Run(3);
  EXPECT_EQ(value, reached);
  EXPECT_EQ(completions, 1);

  // Completing a tween that has not started yet still lands on the end.
  value = 7;
  Tweens::To([&] { return value; }, [&](int v) { value = v; }, 42, 1.0f).SetDelay(5).Kill(true);
  EXPECT_EQ(value, 42);
}

TEST_F(TweenTest, SequencePlacesAppendedJoinedAndInsertedTweensOnItsTimeline) {
  std::vector<std::string> log;
  float a = 0, b = 0, c = 0, d = 0;
  auto tween = [&](float& target, const char* name) {
    return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnStart([&log, name] { log.push_back(std::string("start ") + name); });
  };
  Sequence sequence;
  sequence.Append(tween(a, "a"))            // 0..1
      .AppendInterval(0.5f)                 // 1..1.5
      .Append(tween(b, "b"))                // 1.5..2.5
      .Join(tween(c, "c"))                  // 1.5..2.5
      .Insert(0.3f, tween(d, "d"))          // 0.3..1.3
      .InsertCallback(2.0f, [&] { log.push_back("callback"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

  Run(0.2f);
  EXPECT_EQ(d, 0);  // inserted at 0.3: not yet
  Run(0.3f);
  EXPECT_NEAR(d, 0.2f, 1e-4);
  EXPECT_NEAR(a, 0.5f, 1e-4);
  Run(1.1f);  // t = 1.6
  EXPECT_EQ(a, 1);
  EXPECT_EQ(d, 1);
  EXPECT_NEAR(b, 0.1f, 1e-4);
  EXPECT_NEAR(c, 0.1f, 1e-4);
  Run(1.0f);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"start a", "start d", "start b", "start c", "callback"}));
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
  float y = 0;
  int completions = 0;
  Tweens::To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Yoyo)
      .OnComplete([&] { ++completions; });
  Run(1.5f);
  EXPECT_NEAR(y, 5, 1e-3);  // on the way back
  Run(1.0f);
  EXPECT_NEAR(y, 5, 1e-3);  // on the way out again
  Run(1.0f);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(completions, 1);

  // A looping sequence restarts its tweens from their start values.
  float x = 0;
  Sequence pulse;
  pulse.AppendInterval(1).Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)).SetLoops(-1);
  Run(2.5f);
  EXPECT_EQ(x, 0);
  Run(1.0f);
  EXPECT_GT(x, 0);
  pulse.Kill();

  // Two legs of one value, out and back: a new loop starts from the first leg's start, not the
  // second's.
  float scale = 1;
  Sequence dip;
  dip.AppendInterval(1)
      .Append(Tweens::To([&] { return scale; }, [&](float v) { scale = v; }, 0.5f, 1.0f).SetEase(Ease::Linear))
      .Append(Tweens::To([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 1.0f).SetEase(Ease::Linear))
      .SetLoops(-1);
  Run(3.0f);
  EXPECT_NEAR(scale, 1, 1e-3);
  Run(0.5f);  // into the second loop's interval
  EXPECT_NEAR(scale, 1, 1e-3);
  Run(1.0f);
  EXPECT_NEAR(scale, 0.75f, 1e-3);
  dip.Kill();
}

TEST_F(TweenTest, TweenOfADestroyedObjectStopsQuietly) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& panel = AddUiChild(canvas, "Panel");
  auto& group = panel.AddComponent<CanvasGroup>();
  int completions = 0;
  Tween fade = Tweens::Fade(group, 0, 1).OnComplete([&] { ++completions; });
  EXPECT_TRUE(TweenManager::IsTweening(&group));
  Run(0.5f);
  panel.Destroy();
  Run(1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
  // A shake too: it neither moves nor puts back a transform that is gone.
  SceneObject& shaken = AddUiChild(canvas, "Shaken");
  Tween shake = ShakeAnchorPos(*shaken.Rect(), 2.0f, {0, 4, 0}, 3, 0, false, true);
  Run(0.5f);
  shaken.Destroy();
  Run(1);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

// A tween that reaches its object through a plain pointer, as a ball's flight does: it ends when
// the object it targets (the object itself or one of its components) is destroyed, also inside a
// sequence, where the sequence plays on without it.
TEST_F(TweenTest, TweensOnAnObjectEndWhenTheObjectIsDestroyed) {
  SceneObject& canvas = MakeCanvas();
  struct Case {
    const char* name;
    bool targetsTheObject;
    bool inSequence;
  };
  for (const Case& c : {Case{"component", false, false}, Case{"object", true, false}, Case{"in a sequence", false, true}}) {
    SceneObject& ball = AddUiChild(canvas, "Ball");
    RectTransform* rect = ball.Rect();
    const void* target = c.targetsTheObject ? static_cast<const void*>(&ball) : static_cast<const void*>(rect);
    int moves = 0, kills = 0, laterSteps = 0;
    Tween flight = Tweens::To([] { return 0.0f; },
                              [rect, &moves](float x) {
                                ++moves;
                                rect->SetLocalPosition({x, 0, 0});
                              },
                              100.0f, 1.0f)
                       .SetTarget(target)
                       .OnKill([&kills] { ++kills; });
    Sequence sequence;
    if (c.inSequence) {
      sequence.Append(flight).Join(Tweens::To([] { return 0; }, [&laterSteps](int) { ++laterSteps; }, 10, 2.0f));
    }
    Run(0.3f);
    ASSERT_GT(moves, 0) << c.name;
    ball.Destroy();
    Run(0.1f);
    const int movesAtDestruction = moves;
    const int stepsAtDestruction = laterSteps;
    Run(1.0f);
    EXPECT_EQ(moves, movesAtDestruction) << c.name;
    EXPECT_FALSE(flight.IsActive()) << c.name;
    EXPECT_EQ(kills, 1) << c.name;
    if (c.inSequence) {
      EXPECT_GT(laterSteps, stepsAtDestruction) << "the sequence plays on";
      EXPECT_TRUE(sequence.IsActive());
      sequence.Kill();
    }
  }
  Run(0.1f);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, AnEngineResetDropsTheTweensOfTheOldWorld) {
  int stale = 0, fresh = 0;
  Tweens::To([&] { return stale; }, [&](int v) { stale = v; }, 10, 1.0f);
  Run(0.5f);
  const int before = stale;
  Engine::Reset();  // without the UI reset, as other tests do
  Tweens::To([&] { return fresh; }, [&](int v) { fresh = v; }, 10, 1.0f);
  Run(2);
  EXPECT_EQ(stale, before);
  EXPECT_EQ(fresh, 10);
}

TEST_F(TweenTest, RotationGoesTheShortWayUnlessAskedForTheLongWay) {
  SceneObject& canvas = MakeCanvas();
  RectTransform& rect = *AddUiChild(canvas, "Wheel").Rect();
  rect.SetLocalEulerAngles({0, 0, 350});
  Tweens::Rotate(rect, {0, 0, 10}, 1).Kill(true);
  EXPECT_FLOAT_EQ(rect.LocalEulerAngles().z, 370);
  rect.SetLocalEulerAngles({0, 0, 0});
  Tweens::Rotate(rect, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(rect.LocalEulerAngles().z, 360, 1e-3);
}

}  // namespace
}  // namespace engine
