/*
 * Turns wheels on the engine test fixture and checks their angles, events and end segments.
 * MakeWheel puts a wheel on its own scene object and Run steps frames, so a turn ends only after a
 * test has run enough of them or raised a skip. Angles are compared without reducing them to one
 * turn, so extra whole turns count as well as the resting place.
 */
#include "economy/wheel.h"

#include <gtest/gtest.h>

#include "economy/daily_bonus_wheel.h"
#include "economy/skip_button.h"
#include "engine/engine_test_fixture.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace {

class WheelTest : public engine::EngineTest {
protected:
  // T needs a wheel pointer and a numberSegments field, so the base wheel and the daily wheel can
  // share this set-up.
  template <typename T>
  T& MakeWheel(int segments) {
    engine::SceneObject& object = engine::CreateObject("Wheel");
    auto& rect = object.AddComponent<engine::RectTransform>();
    T& made = object.AddComponent<T>();
    made.wheel = &rect;
    made.numberSegments = segments;
    return made;
  }
  static void Run(float seconds) {
    // Counts 60 steps to a second. The two spare steps cover rounding in the product, so 5.1
    // seconds gives at least 307.
    for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) Step();
  }
};

TEST_F(WheelTest, TurnAnglesFollowTheStepFromTheLastSegment) {
  Wheel& wheel = MakeWheel<Wheel>(10);
  wheel.lastSegment = 7;
  // The argument is a step, not a segment: 5 of 10 is half a turn, plus four whole ones, so -4.5 *
  // 360 = -1620.
  EXPECT_FLOAT_EQ(wheel.GetRotationAngle(5), -1620.0f);
  EXPECT_FLOAT_EQ(wheel.GetRotationAngle(0), -(1 + 4) * 360.0f) << "same segment: a full extra turn";
  EXPECT_FLOAT_EQ(wheel.GetReverseRotationAngle(0), 4 * 360.0f);
  // With no segments there is no share of a turn to divide out, and the expected angle is zero.
  wheel.numberSegments = 0;
  EXPECT_FLOAT_EQ(wheel.GetRotationAngle(3), 0.0f);
}

TEST_F(WheelTest, ABaseTurnEndsAtItsAngleWithStartAndCompleteEvents) {
  Wheel& wheel = MakeWheel<Wheel>(10);
  wheel.lastSegment = 7;
  int starts = 0, completes = 0;
  auto a = wheel.OnSpinStart.Subscribe([&] { ++starts; });
  auto b = wheel.OnSpinComplete.Subscribe([&] { ++completes; });
  wheel.RotateWheel(2);
  EXPECT_EQ(starts, 1);
  // The new segment is recorded when the turn begins, not when it ends.
  EXPECT_EQ(wheel.lastSegment, 2);
  Run(4.9f);
  EXPECT_EQ(completes, 0);
  Run(0.3f);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(wheel.wheel->LocalEulerAngles().z, -1620.0f, 0.01f) << "whole turns are travelled, not shortened";
  wheel.ResetWheel();
  EXPECT_EQ(wheel.lastSegment, 0);
  EXPECT_FLOAT_EQ(wheel.wheel->LocalEulerAngles().z, 0.0f);
}

TEST_F(WheelTest, TheDailyWheelTurnsEitherWayToTheSameSegment) {
  struct Case {
    DailyBonusWheel::Direction direction;
    float angle;
  };
  // -6/11 and 5/11 of a turn are one whole turn apart, so both directions rest at the same place
  // after their three extra turns.
  for (const Case& c : {Case{DailyBonusWheel::Direction::Clockwise, (-6.0f / 11 - 3) * 360},
                        Case{DailyBonusWheel::Direction::AntiClockwise, (5.0f / 11 + 3) * 360}}) {
    DailyBonusWheel& wheel = MakeWheel<DailyBonusWheel>(11);
    wheel.SetDirection(c.direction);
    wheel.RotateWheel(5);
    Run(5.1f);
    EXPECT_NEAR(wheel.wheel->LocalEulerAngles().z, c.angle, 0.01f);
  }
}

TEST_F(WheelTest, ThePointerFlicksOncePerBoundaryPassed) {
  DailyBonusWheel& wheel = MakeWheel<DailyBonusWheel>(11);
  engine::SceneObject& pointer = engine::CreateObject("Pointer");
  wheel.pointer = &pointer.AddComponent<engine::RectTransform>();
  // 360 / 11 is about 32.7, and the expected increment is its whole part.
  EXPECT_EQ(wheel.PointerTriggerAngleIncrement(), 32);
  wheel.SetDirection(DailyBonusWheel::Direction::AntiClockwise);
  wheel.RotateWheel(0);  // exactly three turns
  Run(5.1f);
  // Three whole turns pass every boundary three times: the pointer ends where it started.
  EXPECT_EQ(wheel.CurrentSegment(), 0);
  EXPECT_FLOAT_EQ(wheel.pointer->LocalEulerAngles().z, 0.0f);
}

TEST_F(WheelTest, SkippingEndsARunningTurnAtOnceWithItsEndEvent) {
  DailyBonusWheel& wheel = MakeWheel<DailyBonusWheel>(11);
  int completes = 0;
  auto sub = wheel.OnSpinComplete.Subscribe([&] { ++completes; });
  wheel.RotateWheel(5);
  Run(1.0f);
  // No frame is stepped between the skip and the checks, so the end event and the final angle must
  // come from within Raise.
  SkipButton::OnSkipPressed().Raise();
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(wheel.wheel->LocalEulerAngles().z, (-6.0f / 11 - 3) * 360, 0.01f);
  Run(5.0f);
  EXPECT_EQ(completes, 1) << "a skipped turn does not end twice";
}

TEST_F(WheelTest, ValueLabelsAreOneWordEach) {
  EXPECT_EQ(DailyBonusWheel::ValueLabel(4000), "4,000");
  EXPECT_EQ(DailyBonusWheel::ValueLabel(200), "200");
}

}  // namespace
