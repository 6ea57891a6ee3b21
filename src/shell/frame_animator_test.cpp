/*
 * Runs the animator on a four-sprite image in simulated frames of 1/60 s and reads the sprite name
 * shown. The cases cover a single run, a loop with a rest, stopping, and a loop without sprites.
 */
#include "shell/frame_animator.h"

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/ui_test_fixture.h"

namespace {

class FrameAnimatorTest : public engine::UiTest {
protected:
  FrameAnimator& Make(bool loop, float loopDelay) {
    engine::SceneObject& object = Panel(MakeCanvas(), "Frames", {0, 0, 50, 50});
    // Inactive while it is built, so OnEnable runs only after the fields and sprites are set; with
    // enablingStartsAnimator still false it would start nothing.
    object.SetActive(false);
    object.AddComponent<engine::Image>();
    auto& animator = object.AddComponent<FrameAnimator>();
    animator.enablingStartsAnimator = true;
    animator.loop = loop;
    animator.loopDelay = loopDelay;
    animator.FrameTime = 0.1f;
    for (int i = 0; i < 4; ++i) animator.Frames.push_back(engine::Sprite::Named("f" + std::to_string(i)));
    object.SetActive(true);
    return animator;
  }
  static std::string Shown(const FrameAnimator& animator) {
    return animator.Object().GetComponent<engine::Image>()->SpriteName();
  }
};

TEST_F(FrameAnimatorTest, WithoutLoopPlaysEachFrameOnceThenStops) {
  FrameAnimator& animator = Make(false, 0);
  EXPECT_FLOAT_EQ(animator.Length(), 0.4f);
  EXPECT_TRUE(animator.IsPlaying());
  EXPECT_EQ(Shown(animator), "f0");
  std::vector<std::string> seen{"f0"};
  // Sixty frames are 1 s, well past the 0.4 s length, so an animation that never ended would fail
  // the test and not hang it.
  for (int frame = 0; frame < 60 && animator.IsPlaying(); ++frame) {
    Frames(1);
    // Records changes only, since each sprite stays up for several frames.
    if (seen.back() != Shown(animator)) seen.push_back(Shown(animator));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
  EXPECT_FALSE(animator.IsPlaying());
  Frames(60);
  EXPECT_EQ(Shown(animator), "f3");
  EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(FrameAnimatorTest, WithLoopRestsOnTheFirstFrameBetweenCycles) {
  FrameAnimator& animator = Make(true, 1);
  Frames(27);  // 0.45 s: the cycle has ended at 0.4 s and the rest begun
  EXPECT_EQ(Shown(animator), "f3");
  EXPECT_TRUE(animator.IsPlaying());
  Frames(54);
  EXPECT_EQ(Shown(animator), "f3");  // still resting at 1.35 s
  // 87 frames are 1.45 s: the 1 s rest that began at about 0.4 s is over.
  Frames(6);
  EXPECT_EQ(Shown(animator), "f0");
  // This brings the second cycle to between 0.1 and 0.2 s, which is frame 1.
  Frames(8);
  EXPECT_EQ(Shown(animator), "f1");
  EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(FrameAnimatorTest, StopAndDisablingEndTheAnimation) {
  FrameAnimator& animator = Make(true, 0);
  Frames(3);
  animator.Stop();
  EXPECT_FALSE(animator.IsPlaying());
  // Stop leaves the current sprite in place, whichever it is.
  const std::string frozen = Shown(animator);
  Frames(30);
  EXPECT_EQ(Shown(animator), frozen);

  // Stop left the component enabled, so it must be disabled first for OnEnable to run again.
  animator.SetEnabled(false);
  animator.SetEnabled(true);  // enabling starts it again
  EXPECT_TRUE(animator.IsPlaying());
  // Deactivating the object reaches Stop through OnDisable as well.
  animator.Object().SetActive(false);
  EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(FrameAnimatorTest, AnEmptyLoopWaitsInsteadOfSpinning) {
  FrameAnimator& animator = Make(true, 0);
  animator.Frames.clear();
  // Restarts the routine with the list now empty. Index 0 is already past the end, so every pass
  // finishes a cycle; without the one-frame wait between cycles, the first step would never
  // return.
  animator.SetEnabled(false);
  animator.SetEnabled(true);
  Frames(5);
  EXPECT_TRUE(animator.IsPlaying());
}

}  // namespace
