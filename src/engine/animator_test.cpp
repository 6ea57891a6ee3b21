/*
 * Runs an Animator through a small three-state controller and checks what game code sees of it:
 * the current state, the events along a clip, the completion signal and the warnings for unknown
 * names. FlyController builds a fresh copy of the data both tests share. Time moves through
 * Frames, so the expectations depend on how many frames have run since the state began.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

std::shared_ptr<AnimatorController> FlyController() {
  auto controller = std::make_shared<AnimatorController>();
  using P = AnimatorController::ParameterType;
  using M = AnimatorController::ConditionMode;
  controller->parameters = {{"Fly", P::Trigger, 0}, {"looping", P::Bool, 0}, {"Speed", P::Float, 0}};
  // The second Fly event sits at 2.0, the very end of the 2 s clip, so the test also covers an
  // event on the last instant.
  controller->states = {
      {"Idle", 1.0f, true, 1, {}},
      {"Fly", 2.0f, false, 1, {{0.5f, "Whoosh", ""}, {2.0f, "Landed", "left"}}},
      {"Rest", 1.0f, false, 1, {}},
  };
  controller->transitions = {
      {"Idle", "Fly", {{"Fly", M::If, 0}}, false, 1},
      {"Fly", "Rest", {{"looping", M::IfNot, 0}}, true, 1},
  };
  return controller;
}

class AnimatorTest : public UiTest {};

TEST_F(AnimatorTest, TriggerStartsAStateWhoseEventsAndEndDriveGameCode) {
  struct Receiver : Component, AnimationEventReceiver {
    std::vector<std::string>* log;
    explicit Receiver(std::vector<std::string>* l) : log(l) {}
    void OnAnimationEvent(const std::string& function, const std::string& argument) override {
      log->push_back(function + argument);
    }
  };
  std::vector<std::string> log, completed;
  SceneObject& bird = ActiveScene().CreateObject("Bird");
  bird.AddComponent<Receiver>(&log);
  auto& animator = bird.AddComponent<Animator>();
  animator.SetController(FlyController());
  auto sub = animator.stateCompleted.Subscribe([&](const std::string& s) { completed.push_back(s); });
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_FLOAT_EQ(animator.ClipLength("Fly"), 2);

  animator.SetTrigger("Fly");
  animator.SetBool("looping", true);  // holds the last frame of Fly
  Frames(60);                          // 1 s
  EXPECT_TRUE(animator.IsInState("Fly"));
  EXPECT_EQ(log, (std::vector<std::string>{"Whoosh"}));
  // Now 150 frames, 2.5 s in total, which is past the 2 s clip. The bool still blocks the move to
  // Rest, so Fly completes and is reported once.
  Frames(90);
  EXPECT_TRUE(animator.HasCompleted());
  EXPECT_EQ(log, (std::vector<std::string>{"Whoosh", "Landedleft"}));
  EXPECT_EQ(completed, (std::vector<std::string>{"Fly"}));
  // The trigger was used up; clearing the bool lets the exit-time transition run.
  animator.SetBool("looping", false);
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Rest"));
  // Fly is a trigger but is read like a bool; false shows that the transition consumed it.
  EXPECT_FALSE(animator.GetBool("Fly"));
}

TEST_F(AnimatorTest, UnknownNamesAreWarningsNotFailures) {
  LogCapture capture;
  SceneObject& object = ActiveScene().CreateObject("Object");
  auto& animator = object.AddComponent<Animator>();
  animator.SetController(FlyController());
  animator.SetTrigger("Nope");
  animator.Play("Missing");
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Nope"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Missing"));
}

}  // namespace
}  // namespace engine
