/*
 * Checks the development tools end to end on a stepped engine: objects are built by hand, frames
 * are run, then clicks or input handlers are triggered directly. Results are read back from the
 * stored settings, the labels and the bonus systems, which share process-wide state. That is why
 * the fixture resets this state on both sides of a test. Some cases depend on the build: one test
 * adapts to it and another is compiled only with the development tools.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/bonus_set_valid_tests.h"
#include "economy/daily_bonus_system.h"
#include "economy/economy_test_fixture.h"
#include "economy/hourly_bonus_system.h"
#include "economy/input_field_tests.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/formats.h"
#include "engine/input_field.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/debug_canvas.h"
#include "lobby/game_menu.h"
#include "platform/forced_crash.h"
#include "services/telemetry/kx_notification_manager.h"
#include "shell/dev_menu.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
#include "shell/crash_button.h"
#endif

namespace {

using engine::SceneObject;
using engine::StoredSettings;

// The moment at which the fixed clock starts; expected timestamps below are written relative to
// it.
constexpr std::int64_t kNowUnixSeconds = 1'798'000'000;

// A running engine over an in-memory store and a fixed clock.
class DevToolsTest : public EconomyTest {
protected:
  // The base fixture is set up first and torn down last, so its state is there for as long as this
  // fixture's own resets run.
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    // A fixed clock makes stored timestamps exact, so the tests can compare them with equality.
    engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(kNowUnixSeconds)));
    DailyBonusSystem::ResetForTests();
    HourlyBonusSystem::ResetForTests();
    KxNotificationManager::ResetForTests();
    platform::ForcedCrash::ResetForTests();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Clock::Reset();
    platform::ForcedCrash::ResetForTests();
    // The event is static, so a handler left by one test would otherwise still be subscribed in
    // the next.
    GameMenu::OnStateChanged().Clear();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }
  // Runs whole engine frames of 0.02 s by default. A test that needs a later wall-clock time calls
  // Clock::Advance instead.
  static void Frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(seconds);
  }
  // An object counts as gone once it is marked destroyed, even if the weak handle can still reach
  // it.
  static bool Gone(const engine::Weak<SceneObject>& object) { return !object || object->IsDestroyed(); }
};

// One test serves both builds: KeptOnScreen says which outcome to expect, and the stored "session"
// key shows whether a wipe took place.
TEST_F(DevToolsTest, TheDevelopmentMenuStaysAndWipesTheSettingsOnlyInADevelopmentBuild) {
  StoredSettings::SetInt("session", 4);
  SceneObject& menu = engine::CreateObject("DevMenu");
  auto& button = engine::AddUiChild(menu, "Reset").AddComponent<engine::Button>();
  menu.AddComponent<DevMenu>().resetSettingsButton = &button;
  const engine::Weak<SceneObject> handle = menu.Handle();
  Frames(2);
  EXPECT_EQ(Gone(handle), !DevMenu::KeptOnScreen);
  if (!Gone(handle)) {
    // The button is a child of the menu, so it may be touched only in the branch where the menu is
    // still there.
    button.onClick.Raise();
    EXPECT_FALSE(StoredSettings::HasKey("session"));
  } else {
    EXPECT_TRUE(StoredSettings::HasKey("session"));
  }
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
TEST_F(DevToolsTest, TheCrashButtonCrashesThroughThePlatformsForcedCrash) {
  auto recording = std::make_unique<platform::RecordingForcedCrash>();
  // The raw pointer is taken before the move, which hands ownership to ForcedCrash and leaves
  // recording empty.
  platform::RecordingForcedCrash* crashes = recording.get();
  platform::ForcedCrash::Set(std::move(recording));
  SceneObject& object = engine::CreateObject("Crash");
  auto& button = object.AddComponent<engine::Button>();
  object.AddComponent<CrashButton>();
  // No frame has been stepped, so the crash button must have bound its click as soon as it was
  // added.
  button.onClick.Raise();
  EXPECT_EQ(crashes->crashes, 1);
}
#endif

TEST_F(DevToolsTest, TheDebugCanvasIsGoneInTheFrameItStartsAndLeavesNothingRunning) {
  SceneObject& canvas = engine::CreateObject("DebugCanvas");
  auto& debug = canvas.AddComponent<DebugCanvas>();
  debug.versionNumber = &engine::AddUiChild(canvas, "Version").AddComponent<engine::Text>();
  const engine::Weak<SceneObject> handle = canvas.Handle();
  Frames(1);
  EXPECT_TRUE(Gone(handle));
  // A handler left behind would be called for a canvas that no longer exists.
  EXPECT_FALSE(GameMenu::OnStateChanged().HasSubscribers());
}

TEST_F(DevToolsTest, TheDailyBonusButtonWorksOnceAndMakesTheBonusDueInAMinute) {
  SceneObject& object = engine::CreateObject("DailyBonusSetValid");
  auto& button = object.AddComponent<engine::Button>();
  auto& tool = object.AddComponent<DailyBonusSetValidTest>();
  // The label is assigned before the first frame, because the tool writes its opening text during
  // that frame.
  tool.label = &engine::AddUiChild(object, "Label").AddComponent<engine::Text>();
  Frames(1);
  EXPECT_EQ(tool.label->text, "Set Daily Bonus Valid In 20 seconds.");

  button.onClick.Raise();
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(tool.label->text, "Daily Bonus scheduled. Close the app now.");
  // The press stores a start time of 1,798,000,060, so the bonus is not ready at 1,798,000,000 but
  // is once the clock has moved 60 seconds, the exact boundary included.
  EXPECT_EQ(StoredSettings::GetInt(DailyBonusSystem::StartTimeKey), kNowUnixSeconds + 60);
  EXPECT_FALSE(DailyBonusSystem::IsBonusReady());
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 1);
  engine::Clock::Advance(std::chrono::seconds(60));
  EXPECT_TRUE(DailyBonusSystem::IsBonusReady());
  EXPECT_FALSE(button.IsInteractable());
}

TEST_F(DevToolsTest, TheHourlyBonusButtonMakesTheBonusReadyNow) {
  SceneObject& object = engine::CreateObject("HourlyBonusSetValid");
  auto& button = object.AddComponent<engine::Button>();
  auto& tool = object.AddComponent<HourlyBonusSetValidTest>();
  tool.label = &engine::AddUiChild(object, "Label").AddComponent<engine::Text>();
  Frames(1);
  EXPECT_EQ(tool.label->text, "Set Hourly Bonus Valid in 20 seconds");
  EXPECT_FALSE(HourlyBonusSystem::IsBonusReady());
  button.onClick.Raise();
  EXPECT_TRUE(HourlyBonusSystem::IsBonusReady());
  // Here the stored time is the present moment itself, so the bonus is ready without moving the
  // clock.
  EXPECT_EQ(StoredSettings::GetInt(HourlyBonusSystem::UnixTimestampKey), kNowUnixSeconds);
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(tool.label->text, "Hourly Bonus scheduled. Close the app now.");
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 1);
}

TEST_F(DevToolsTest, InputFieldToolsRemoveTheirObjectsAsTheyAreCreated) {
  SceneObject& object = engine::CreateObject("AddExperienceTest");
  object.AddComponent<AddExperienceTest>();
  const engine::Weak<SceneObject> handle = object.Handle();
  // One frame is enough for the tool to remove the object that carries it.
  Frames(1);
  EXPECT_TRUE(Gone(handle));
}

TEST_F(DevToolsTest, TheExperienceHandlerAddsOnlyNumbers) {
  SceneObject& object = engine::CreateObject("AddExperienceTest");
  auto& tool = object.AddComponent<AddExperienceTest>();
  const int start = XPManager::UserXP();
  // The handler is called directly, with no frame stepped, so the object still exists. "12x"
  // checks that a number with trailing text is rejected whole, not read as 12.
  for (const char* text : {"", "abc", "12x"}) tool.OnSetInputValue(text);
  EXPECT_EQ(XPManager::UserXP(), start);
  tool.OnSetInputValue("40");
  EXPECT_EQ(XPManager::UserXP(), start + 40);
}

TEST_F(DevToolsTest, TheStreakAndTicksHandlersStoreWhatParsesAndShowIt) {
  SceneObject& object = engine::CreateObject("Tools");
  auto& streak = object.AddComponent<DailyBonusStreakTest>();
  streak.currentSetting = &engine::AddUiChild(object, "Streak").AddComponent<engine::Text>();
  streak.OnSetInputValue("seven");
  // Text that does not parse must leave the key absent, not store a zero.
  EXPECT_FALSE(StoredSettings::HasKey(DailyBonusSystem::DailyStreakKey));
  streak.OnSetInputValue("7");
  EXPECT_EQ(StoredSettings::GetInt(DailyBonusSystem::DailyStreakKey), 7);
  // Read through the bonus system as well, so the tool and the system must agree on the key.
  EXPECT_EQ(DailyBonusSystem::DailyStreak(), 7);
  EXPECT_EQ(streak.currentSetting->text, "Set Daily Bonus Streak (7)");

  auto& ticks = object.AddComponent<DailyBonusTicksTest>();
  ticks.currentSetting = &engine::AddUiChild(object, "Ticks").AddComponent<engine::Text>();
  ticks.OnSetInputValue("1.5");
  EXPECT_FALSE(StoredSettings::HasKey(DailyBonusTicksTest::LastRewardKey()));
  const engine::DateTime last = engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5).value();
  ticks.OnSetInputValue(std::to_string(last.Ticks()));
  // The key is spelled out here, so a change to the stored name makes the test fail.
  EXPECT_EQ(StoredSettings::GetString("lastRewardDateTimeTicks_Singular"), std::to_string(last.Ticks()));
  // The first 48 characters end right after "AM"; whatever the label shows after that is not
  // compared.
  EXPECT_EQ(ticks.currentSetting->text.substr(0, 48), "Set Daily Bonus Ticks:\nLast: 1/2/2026 3:04:05 AM");
}

}  // namespace
