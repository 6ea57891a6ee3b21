/*
 * Drives a hold button with simulated presses and fixed frame lengths, counting how often its
 * action fires. The button keeps its default hold time of 1 s except in the last test.
 */
#include "shell/hold_button.h"

#include "engine/event_system.h"
#include "engine/ui_test_fixture.h"

namespace {

class HoldButtonTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // The event system is shared, so it is reset before and after each test to keep a press from
    // carrying over.
    engine::EventSystem::Reset();
    engine::SceneObject& object = Panel(MakeCanvas(), "Hold", {100, 100, 200, 100});
    WithImage(object);
    button = &object.AddComponent<HoldButton>();
    button->OnHoldPressed = [this] { ++fired; };
    Frames(1);  // lays the button out for the pointer
  }
  void TearDown() override {
    engine::EventSystem::Reset();
    UiTest::TearDown();
  }
  static void Down() { engine::EventSystem::Current().PointerDown({150, 150}); }
  static void Up() { engine::EventSystem::Current().PointerUp({150, 150}); }

  HoldButton* button = nullptr;
  int fired = 0;
};

TEST_F(HoldButtonTest, AReleaseBeforeTheHoldTimeFiresNothing) {
  Down();
  // Nine frames of 0.1 s make 0.9 s, just short of the hold time.
  Frames(9, 0.1f);
  Up();
  // Two more seconds show that time no longer adds up after the release.
  Frames(20, 0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(HoldButtonTest, ALongHoldFiresOnceWhenTheHoldTimeIsReached) {
  Down();
  // 0.75 s so far. Steps of 0.25 are exact in binary, so the fourth lands on 1 with no rounding.
  Frames(3, 0.25f);
  EXPECT_EQ(fired, 0);
  Frames(1, 0.25f);  // 1 s: reaching the hold time counts
  EXPECT_EQ(fired, 1);
  Frames(8, 0.25f);  // held on to 3 s
  Up();
  Frames(2, 0.25f);
  EXPECT_EQ(fired, 1);

  // A new press is a new hold.
  Down();
  // The press set the timer back to zero, so a full second is needed again.
  Frames(4, 0.25f);
  EXPECT_EQ(fired, 2);
}

TEST_F(HoldButtonTest, AHoldWithoutAnActionJustEnds) {
  button->OnHoldPressed = nullptr;
  button->holdTime = 0.5f;
  Down();
  // 0.5 s reaches the shorter hold time; the pressed state is cleared even with no action to call.
  Frames(2, 0.25f);
  EXPECT_FALSE(button->IsPressed());
}

}  // namespace
