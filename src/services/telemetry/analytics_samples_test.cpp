#include "services/telemetry/analytics_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "platform/social_network_sdk.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/velkrin.h"
#include "shell/demo_cube.h"
#include "shell/game_manager.h"
#include "shell/snapscreen.h"

namespace {

using engine::SceneObject;

class SampleToolsTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    // Installed before any sample runs, so the facade's events end up in this recorder; the shared
    // pointer keeps it readable throughout the test.
    analytics = Tolvane::RecordingVelkrinAdapter::Install();
    platform::SocialNetworkSdk::ResetForTests();
  }
  void TearDown() override {
    engine::Engine::Reset();
    // The sign-in test sets the global time scale to 0, and a test that failed halfway would
    // otherwise leave time stopped for the next.
    engine::Time::SetTimeScale(1.0f);
    platform::SocialNetworkSdk::ResetForTests();
    Velkrin::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
  // Each step advances by the given seconds, 0.02 by default, so 50 frames make one second.
  static void Frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(seconds);
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics->events) names.push_back(event.name);
    return names;
  }

  std::shared_ptr<Tolvane::RecordingVelkrinAdapter> analytics;
};

TEST_F(SampleToolsTest, TheEventTestScreenHasAButtonPerEventThatSendsItWithDefaults) {
  // The name must be registered before Prefab::Make asks for it below. The button carries its text
  // on a child, which is where the dialog looks for the label.
  engine::Prefab::Register("SampleEventButton", [](SceneObject& parent) -> SceneObject& {
    SceneObject& button = parent.AddChild("Button");
    button.AddComponent<engine::Button>();
    button.AddChild("Label").AddComponent<engine::Text>();
    return button;
  });
  SceneObject& screen = engine::CreateObject("EventTest");
  auto& dialog = screen.AddComponent<MerrovakEventTestDialog>();
  dialog.testButtonTemplate = engine::Prefab::Make("SampleEventButton");
  dialog.gridArea = &screen.AddChild("Grid");
  // The first frame runs the dialog's Start, which builds the buttons; template and grid are
  // already in place.
  Frames(1);

  // Init is in the map but not in the list, because the dialog records an operation before it
  // decides to leave it out.
  EXPECT_TRUE(dialog.eventMap.contains("Init"));
  std::vector<std::string> listed;
  for (const EventCountInfo& info : dialog.eventList) listed.push_back(info.eventName);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "Init"), 0);
  ASSERT_EQ(dialog.gridArea->ChildCount(), static_cast<int>(listed.size()));
  SceneObject* doubleUp = dialog.gridArea->FindChild("LogDoubleUpGame");
  ASSERT_NE(doubleUp, nullptr);
  EXPECT_EQ(doubleUp->GetComponentInChildren<engine::Text>()->text, "LogDoubleUpGame");

  engine::LogCapture log;
  // Raises the click directly, which runs the handler the dialog subscribed.
  doubleUp->GetComponent<engine::Button>()->onClick.Raise();
  ASSERT_EQ(EventNames(), std::vector<std::string>{"LogDoubleUpGame"});
  // Default values reach the event: a number left at its default is recorded as the text "0".
  EXPECT_EQ(analytics->events.front().parameters.at("CreditsWon"), "0");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "int32"));
  // Both counts start at zero and aren't raised by a click, so their sum stays 0 for each entry.
  for (const EventCountInfo& info : dialog.eventList) EXPECT_EQ(info.sessionEventCount + info.allTimeCount, 0);
}

TEST_F(SampleToolsTest, LogAllEventsSendsTheFirstFiveSamples) {
  SceneObject& object = engine::CreateObject("Example");
  auto& example = object.AddComponent<GameExampleTestDialog>();
  Frames(1);
  example.LogAllEvents();
  // The sample's start initialises the facade, which sends nothing.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"LogLevelUpPlayer", "LogAchievementComplete",
                                                    "LogDoubleUpGame", "LogDialogShow", "LogGame"}));
}

TEST_F(SampleToolsTest, TheSignInSampleStartsTheLibraryOnceAndStopsTimeUnderItsScreen) {
  // Two managers start in the same frame, yet the library is initialised once, so the second must
  // notice the first one's work.
  engine::CreateObject("First").AddComponent<GameManager>();
  engine::CreateObject("Second").AddComponent<GameManager>();
  Frames(1);
  auto& sdk = dynamic_cast<platform::SocialNetworkSdkStandIn&>(platform::SocialNetworkSdk::Current());
  EXPECT_EQ(sdk.initCalls, 1);
  sdk.ShowOwnScreen(true);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  sdk.ShowOwnScreen(false);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SampleToolsTest, SnapscreenHidesItsWindowAndSchedulesTheCaptureTwoFramesAhead) {
  SceneObject& object = engine::CreateObject("Snapscreen");
  auto& snapscreen = object.AddComponent<Snapscreen>();
  // Each field gets a value other than its default, so the checks after Reset can't pass on
  // untouched fields.
  snapscreen.name = "shot";
  snapscreen.factor = 3;
  snapscreen.dateStamp = true;
  snapscreen.Reset();
  EXPECT_EQ(snapscreen.name, "");
  EXPECT_EQ(snapscreen.path, engine::Paths::UserData().string());
  EXPECT_EQ(snapscreen.factor, 1);
  EXPECT_FALSE(snapscreen.dateStamp);
  EXPECT_EQ(snapscreen.button, "Submit");

  Frames(1);
  snapscreen.TakePressed();
  EXPECT_TRUE(snapscreen.hideGUI);
  EXPECT_TRUE(snapscreen.CaptureScheduled());
  // Three frames carry the engine past a capture scheduled two frames ahead. The window stays
  // hidden until UnhideGUI is called.
  Frames(3);
  EXPECT_FALSE(snapscreen.CaptureScheduled());
  snapscreen.UnhideGUI();
  EXPECT_FALSE(snapscreen.hideGUI);
}

TEST_F(SampleToolsTest, TheDemoCubeBobsWithTheSineOfTheTimeAndTurnsOnEveryAxis) {
  SceneObject& cube = engine::CreateObject("Cube");
  engine::RectTransform& rect = engine::UiRect(cube);
  cube.AddComponent<DemoCube>();
  Frames(50);
  // Takes the time from the engine's clock, the same source the cube's height is measured against:
  // twice the sine of t.
  const float t = static_cast<float>(engine::Time::Now());
  EXPECT_NEAR(rect.Position().y, 2.0f * std::sin(t), 1e-4f);
  // At 90 degrees a second, 50 frames of 0.02 seconds give 90 degrees; the tolerance covers
  // rounding summed over the frames.
  EXPECT_NEAR(rect.LocalEulerAngles().x, 90.0f * 50 * 0.02f, 1e-3f);
  EXPECT_EQ(rect.LocalEulerAngles().x, rect.LocalEulerAngles().z);
}

}  // namespace
