/*
 * Steps small animated widgets frame by frame on a test canvas and checks the pose, text or
 * enabled state they show. Each test builds its widget on a new panel, advances time with Frames
 * or Seconds, and reads the result straight from the transform, text or image. Many of them also
 * switch the component or its object off part-way, to pin down what an interrupted animation
 * leaves behind. Some finish by checking that no tween is still active.
 */
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/ui_test_fixture.h"
#include "shell/bouncy_graphic.h"
#include "shell/button_sheen.h"
#include "shell/cta_button.h"
#include "shell/flash_sprite.h"
#include "shell/loading_spinner.h"
#include "shell/rollup_text.h"
#include "shell/sparkle_animation.h"
#include "shell/zor_text_animate.h"

namespace {

using engine::SceneObject;

class AnimatedWidgetsTest : public engine::UiTest {
protected:
  void SetUp() override {
    // The base fixture is set up first because MakeCanvas comes from it.
    UiTest::SetUp();
    canvas_ = &MakeCanvas();
  }
  // Time runs at 60 frames a second. Adding 0.5 rounds to the nearest frame, so a float product
  // just under a whole number does not lose one: 0.45 s is 27 frames.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  SceneObject& Child(const std::string& name) { return Panel(*canvas_, name, {400, 200, 100, 50}); }

  SceneObject* canvas_ = nullptr;
};

float LocalX(const SceneObject& object) { return object.Rect()->LocalPosition().x; }
float LocalY(const SceneObject& object) { return object.Rect()->LocalPosition().y; }

// How the sheen's button goes away: its component switched off, or the whole object.
enum class Hide { Component, Object };

// The base fixture is already a test class, so only the parameter interface is mixed in; each
// TEST_P body then runs once for each Hide value.
class ButtonSheenTest : public AnimatedWidgetsTest, public ::testing::WithParamInterface<Hide> {};

TEST_P(ButtonSheenTest, DoesNotSweepWhileDisabledAndSweepsAgainWhenBack) {
  SceneObject& button = Child("Button");
  SceneObject& sheenObject = engine::AddUiChild(button, "Sheen");
  sheenObject.Rect()->SetLocalPosition({-120, 30, 0});
  auto& sheen = button.AddComponent<ButtonSheen>();
  sheen.sheen = &sheenObject.AddComponent<engine::Image>();

  Frames(30);  // the first sweep starts at once
  EXPECT_GT(LocalX(sheenObject), -120);
  // The sweep runs at height 0, not at the 30 set above, so the full-vector checks below also
  // prove that the height is put back.
  EXPECT_EQ(LocalY(sheenObject), 0);

  // Hidden mid-sweep: the sheen goes back and stays there through several repeat periods.
  if (GetParam() == Hide::Component) sheen.SetEnabled(false);
  else button.SetActive(false);
  // Checked with no frame in between: hiding must itself restore the position, not a later update.
  EXPECT_EQ(sheenObject.Rect()->LocalPosition(), (engine::Vector3{-120, 30, 0}));
  for (int i = 0; i < 4; ++i) {
    Seconds(3);
    EXPECT_EQ(sheenObject.Rect()->LocalPosition(), (engine::Vector3{-120, 30, 0})) << i;
  }

  if (GetParam() == Hide::Component) sheen.SetEnabled(true);
  else button.SetActive(true);
  // The sheen is expected to be mid-sweep 5.5 s after coming back, and at rest again at 7 s.
  Seconds(5.5f);
  EXPECT_GT(LocalX(sheenObject), -120);
  Seconds(1.5f);  // a sweep ends where it started
  EXPECT_EQ(sheenObject.Rect()->LocalPosition(), (engine::Vector3{-120, 30, 0}));
}

INSTANTIATE_TEST_SUITE_P(Hidden, ButtonSheenTest, ::testing::Values(Hide::Component, Hide::Object));

TEST_F(AnimatedWidgetsTest, SheenSweepsToTheMirroredPositionEveryRepeat) {
  SceneObject& button = Child("Button");
  SceneObject& sheenObject = engine::AddUiChild(button, "Sheen");
  sheenObject.Rect()->SetLocalPosition({-120, 30, 0});
  auto& sheen = button.AddComponent<ButtonSheen>();
  sheen.sheen = &sheenObject.AddComponent<engine::Image>();
  float furthest = -120;
  // Ten seconds are sampled on every frame because the far point is passed only briefly. Starting
  // at -120, the mirrored position is 120; the tolerance of 2 allows for a peak that falls between
  // two frames.
  for (int frame = 0; frame < 60 * 10; ++frame) {
    Frames(1);
    furthest = std::max(furthest, LocalX(sheenObject));
  }
  EXPECT_NEAR(furthest, 120, 2);
  button.Destroy();
  // One frame is run after Destroy so that the removal is done before the active tweens are
  // counted.
  Frames(1);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

TEST_F(AnimatedWidgetsTest, SheenRestsWhileDisabledAndSweepsAgainOnceEnabled) {
  SceneObject& button = Child("Button");
  SceneObject& sheenObject = engine::AddUiChild(button, "Sheen");
  sheenObject.Rect()->SetLocalPosition({-120, 30, 0});
  auto& sheen = button.AddComponent<ButtonSheen>();
  sheen.sheen = &sheenObject.AddComponent<engine::Image>();
  // Into the first sweep, then switched off mid-way.
  for (int frame = 0; frame < 60 * 10 && LocalX(sheenObject) <= -100; ++frame) Frames(1);
  // The loop above also ends after 600 frames without movement. This stops the test there, since
  // the resting checks would pass for a sheen that had never moved.
  ASSERT_GT(LocalX(sheenObject), -100);
  sheen.SetEnabled(false);
  Frames(1);
  EXPECT_FLOAT_EQ(LocalX(sheenObject), -120);
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Frames(1);
    // ASSERT ends the test at the first frame that moves, rather than reporting up to 720
    // failures.
    ASSERT_FLOAT_EQ(LocalX(sheenObject), -120) << "frame " << frame;
  }
  sheen.SetEnabled(true);
  float furthest = -120;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    Frames(1);
    furthest = std::max(furthest, LocalX(sheenObject));
  }
  EXPECT_NEAR(furthest, 120, 2);
}

TEST_F(AnimatedWidgetsTest, BouncyGraphicIsBackAtItsStartHeightWhenDisabledMidBounce) {
  SceneObject& graphic = Child("Bouncy");
  graphic.Rect()->SetLocalPosition({5, 10, 0});
  auto& bouncy = graphic.AddComponent<BouncyGraphic>();
  // 16 frames is about 0.27 s, a little over half of the 0.5 s up leg. From a start of 10 the
  // graphic should be past 30 and no higher than 60.
  Frames(16);
  EXPECT_GT(LocalY(graphic), 30);
  EXPECT_LE(LocalY(graphic), 60);

  bouncy.SetEnabled(false);
  // No frame has run since the disable, so the start height has to be restored by the disable
  // itself.
  EXPECT_EQ(LocalY(graphic), 10);
  EXPECT_EQ(LocalX(graphic), 5);
  Seconds(1);
  EXPECT_EQ(LocalY(graphic), 10);

  // Enabled again it bounces from the same start, 50 up at the top of each up leg.
  bouncy.SetEnabled(true);
  Seconds(0.5f);
  // The first 30 frames are one up leg, 10 + 50 = 60; the next 30 bring it back to 10.
  EXPECT_NEAR(LocalY(graphic), 60, 0.5f);
  Seconds(0.5f);
  EXPECT_NEAR(LocalY(graphic), 10, 0.5f);
}

TEST_F(AnimatedWidgetsTest, BouncyGraphicStopsAtItsStartAfterItsLegs) {
  SceneObject& graphic = Child("Bouncy");
  graphic.Rect()->SetLocalPosition({0, 10, 0});
  // The object is inactive while the component is added, so loops is set before the bounce begins.
  graphic.SetActive(false);
  auto& bouncy = graphic.AddComponent<BouncyGraphic>();
  bouncy.loops = 4;
  graphic.SetActive(true);
  Frames(1);
  // Four legs of 0.5 s take 2 s, and 2.2 s leaves a margin. An even number of legs ends at the
  // start height.
  Seconds(2.2f);
  EXPECT_FALSE(bouncy.tween.IsActive());
  EXPECT_NEAR(LocalY(graphic), 10, 0.01f);
}

TEST_F(AnimatedWidgetsTest, RollupTextEndsOnItsValueAndCallsBackOnce) {
  SceneObject& label = Child("Rollup");
  label.AddComponent<engine::Text>();
  auto& rollup = label.AddComponent<RollupText>();
  rollup.SetText(0);
  EXPECT_EQ(label.GetComponent<engine::Text>()->text, "0 COINS");
  int calls = 0;
  rollup.StartRollup(0, 1234567, 1.0f, [&calls] { ++calls; });
  // Half-way through the 1 s rollup the end value must not be showing yet; the next wait brings
  // the total to 1.1 s, past the end.
  Seconds(0.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(label.GetComponent<engine::Text>()->text, "1,234,567 COINS");
  Seconds(0.6f);
  EXPECT_EQ(label.GetComponent<engine::Text>()->text, "1,234,567 COINS");
  EXPECT_EQ(calls, 1);
  Seconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatedWidgetsTest, RollupCutShortByDisablingShowsItsEndAndCallsBackOnce) {
  SceneObject& label = Child("Rollup");
  label.AddComponent<engine::Text>();
  auto& rollup = label.AddComponent<RollupText>();
  int calls = 0;
  rollup.StartRollup(100, 2500, 2.0f, [&calls] { ++calls; });
  Seconds(0.5f);
  // Only 0.5 s of the 2 s rollup has run. Deactivating must show the end value and call back at
  // once, as no frame runs before the checks; activating again must not call back a second time.
  label.SetActive(false);
  EXPECT_EQ(label.GetComponent<engine::Text>()->text, "2,500 COINS");
  EXPECT_EQ(calls, 1);
  label.SetActive(true);
  Seconds(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatedWidgetsTest, SparkleGrowsTurnsAndShrinksAndStopsWhenDisabled) {
  SceneObject& host = Child("Sparkle");
  SceneObject& star = engine::AddUiChild(host, "Star");
  star.Rect()->SetLocalEulerAngles({0, 0, 10});
  auto& sparkle = host.AddComponent<SparkleAnimation>();
  sparkle.image = &star.AddComponent<engine::Image>();
  // The component was enabled before it had an image. Switching it off and on runs its enable step
  // again with the image in place.
  sparkle.SetEnabled(false);
  sparkle.SetEnabled(true);  // enabled once the image is set
  EXPECT_EQ(star.Rect()->LocalScale(), (engine::Vector3{0, 0, 0}));
  Seconds(3.5f);  // first sparkle at 3 s; growing for its first second
  EXPECT_GT(star.Rect()->LocalScale().x, 0.5f);
  EXPECT_GT(star.Rect()->LocalEulerAngles().z, 10);
  // 5.1 s after enabling: the sparkle starts at 3 s, grows for one second and shrinks for the
  // next, so it is over at 5 s.
  Seconds(1.6f);  // done: shrunk away, turned back
  EXPECT_NEAR(star.Rect()->LocalScale().x, 0, 0.001f);
  EXPECT_NEAR(star.Rect()->LocalEulerAngles().z, 10, 0.001f);

  Seconds(1.5f);  // the second sparkle is under way
  EXPECT_TRUE(sparkle.tween.IsActive());
  sparkle.SetEnabled(false);

  EXPECT_FALSE(sparkle.tween.IsActive());
  // The scale is taken as found, since disabling mid-sparkle leaves the star at its current size
  // instead of resetting it. The 7 s wait is longer than the gap between sparkles, so a new one
  // would be noticed.
  const engine::Vector3 frozen = star.Rect()->LocalScale();
  Seconds(7);
  EXPECT_EQ(star.Rect()->LocalScale(), frozen);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

TEST_F(AnimatedWidgetsTest, FlashSpriteBlinksFromItsStartStateOnEachEnable) {
  SceneObject& object = Child("Flash");
  auto& image = object.AddComponent<engine::Image>();
  auto& flash = object.AddComponent<FlashSprite>();
  flash.startState = true;
  Frames(1);
  EXPECT_TRUE(image.Enabled());
  // The extra 0.05 s places this check, and the two that follow at one-second steps, just after a
  // toggle rather than on its edge.
  Seconds(1.05f);
  EXPECT_FALSE(image.Enabled());
  Seconds(1);
  EXPECT_TRUE(image.Enabled());
  Seconds(1);
  EXPECT_FALSE(image.Enabled());
  flash.SetEnabled(false);
  Seconds(3);
  EXPECT_FALSE(image.Enabled());  // no blinking while disabled
  // The image was left hidden by the disable, so being visible at once shows that enabling applies
  // startState again.
  flash.SetEnabled(true);
  EXPECT_TRUE(image.Enabled());
}

TEST_F(AnimatedWidgetsTest, FlashTextBlinksAfterItsDelayAndRestoresItsFirstStateOnEnable) {
  SceneObject& object = Child("Flash");
  auto& text = object.AddComponent<engine::Text>();
  // Inactive while the component is added, so delay and interval are set before it first starts.
  object.SetActive(false);
  auto& flash = object.AddComponent<FlashText>();
  flash.delay = 2;
  flash.interval = 0.5f;
  object.SetActive(true);
  // 1.9 s and then 2.1 s lie on either side of the 2 s delay; the later checks at 2.6 s and 3.1 s
  // each follow one more 0.5 s interval.
  Seconds(1.9f);
  EXPECT_TRUE(text.Enabled());
  Seconds(0.2f);
  EXPECT_FALSE(text.Enabled());
  Seconds(0.5f);
  EXPECT_TRUE(text.Enabled());
  Seconds(0.5f);
  EXPECT_FALSE(text.Enabled());
  // The text is off at this point, so finding it on proves the first state was restored. The delay
  // starts over too, which keeps it on for the next 1.9 s.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_TRUE(text.Enabled());
  Seconds(1.9f);
  EXPECT_TRUE(text.Enabled());
}

TEST_F(AnimatedWidgetsTest, ZorTextPulsesOnlyItsWidth) {
  SceneObject& object = Child("Zor");
  auto& zor = object.AddComponent<ZorTextAnimate>();
  Frames(1);
  EXPECT_EQ(zor.bigScale, (engine::Vector3{1.5f, 1, 1}));
  EXPECT_NEAR(zor.smallScale.x, 1 / 1.5f, 1e-6f);
  // Each half pulse blends linearly from where the last one left off.
  Seconds(0.45f);
  // 0.45 s is 0.9 of a half pulse of 0.5 s: 1 + 0.5 * 0.9 = 1.45.
  EXPECT_NEAR(object.Rect()->LocalScale().x, 1.45f, 0.03f);
  Seconds(0.5f);
  // The second half pulse goes from 1.5 towards 0.667, and 0.9 of the way gives about 0.75.
  EXPECT_NEAR(object.Rect()->LocalScale().x, 1.5f + (1 / 1.5f - 1.5f) * 0.9f, 0.03f);
  EXPECT_EQ(object.Rect()->LocalScale().y, 1);
  zor.SetEnabled(false);
  const float frozen = object.Rect()->LocalScale().x;
  Seconds(1);
  EXPECT_EQ(object.Rect()->LocalScale().x, frozen);
}

TEST_F(AnimatedWidgetsTest, SpinnerTurnsClockwiseAtItsSpeed) {
  SceneObject& object = Child("Spinner");
  object.AddComponent<LoadingSpinner>();
  Frames(60);
  // 60 frames is one second. Clockwise is negative z, and the angle is read as -250, not wrapped
  // to 110.
  EXPECT_NEAR(object.Rect()->LocalEulerAngles().z, -250, 0.1f);
}

TEST_F(AnimatedWidgetsTest, CallToActionDipsAfterItsIntervalAndSpringsBack) {
  SceneObject& object = Child("Cta");
  auto& button = object.AddComponent<engine::Button>();
  auto& cta = object.AddComponent<CTAButton>();
  cta.button = &button;
  Frames(1);
  // Just short of the 5 s interval, so the button must still be at full size; at 5.4 s it is near
  // the bottom of its dip.
  Seconds(4.9f);
  EXPECT_EQ(object.Rect()->LocalScale(), engine::Vector3::One());
  Seconds(0.5f);
  EXPECT_NEAR(object.Rect()->LocalScale().x, 0.98f, 0.005f);
  Seconds(0.9f);  // back at rest: the cycle is 6.2 s
  EXPECT_NEAR(object.Rect()->LocalScale().x, 1, 0.001f);
  cta.SetEnabled(false);
  Seconds(6);
  EXPECT_NEAR(object.Rect()->LocalScale().x, 1, 0.001f);
  object.Destroy();
  Frames(1);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

}  // namespace
