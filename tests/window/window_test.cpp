/*
 * Drives a real SDL window with pushed events and checks what reaches the engine behind it. The
 * fixture opens the window offscreen, finds its SDL handle and loads the demo scene before each
 * test. A test then queues SDL events, runs frames so the window can handle them, and reads the
 * outcome from the scene, the screen size or the frame profile. Events take effect only once
 * frames run, so the expectations follow a Frames call.
 */
#include "engine/sdl/window.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/component.h"
#include "engine/sdl/demo_scene.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"

namespace engine::sdl {
namespace {

// Notes each pause and focus callback in order, so a test can compare the whole sequence,
// including calls that should not have come.
class AppEvents : public Component {
public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

// A real window on SDL's offscreen display: no X server needed.
class WindowTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Both variables must be set before Open, because SDL reads them when it chooses its drivers.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowOptions options;
    options.vsync = false;
    // Needed by the profile test, which reads frame counts from this window.
    options.profile = true;
    ASSERT_TRUE(window_.Open(options)) << SDL_GetError();
    // SDL numbers windows from 1 and returns null for an unknown id, so the first id that answers
    // is the window just opened.
    for (Uint32 id = 1; id < 1000 && !sdlWindow_; ++id) sdlWindow_ = SDL_GetWindowFromID(id);
    ASSERT_NE(sdlWindow_, nullptr);
    Engine::Instance().Scenes().RegisterBuilder(kDemoSceneName, BuildDemoScene);
    Engine::Instance().Scenes().Load(kDemoSceneName);
    Frames(3);
  }

  // Window coordinates (y down) of an object's centre.
  SDL_Point WindowPoint(const std::string& name) const {
    // Scales from screen units to window units and flips y. With a screen 500 high and a window
    // 1000 high, a centre at y = 120 lands at (500 - 120) * 1000 / 500 = 760. The named object
    // must exist in the active scene.
    const Vector2 c = ActiveSceneObject(name)->Rect()->WorldRect().Center();
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow_, &w, &h);
    return {static_cast<int>(c.x * w / Screen::Width()), static_cast<int>((Screen::Height() - c.y) * h / Screen::Height())};
  }
  // Asks each root in turn and returns the first match, or null when no root holds the name.
  SceneObject* ActiveSceneObject(const std::string& name) const {
    for (SceneObject* root : Engine::Instance().Scenes().ActiveScene().GetRootObjects())
      if (SceneObject* found = root->FindInSubtree(name)) return found;
    return nullptr;
  }
  // SDL_PushEvent copies the event into its queue, so callers may pass a local one and let it go
  // before the frames run.
  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
  }
  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(sdlWindow_);
    event.window.event = id;
    Push(event);
  }

  Window window_;
  // Borrowed from SDL for pushing events and resizing; window_ owns the window, so this is never
  // destroyed here.
  SDL_Window* sdlWindow_ = nullptr;
};

TEST_F(WindowTest, MouseAndTouchPressesReachTheButtonUnderThem) {
  const Text* caption = ActiveSceneObject("Caption")->GetComponent<Text>();
  ASSERT_EQ(caption->text, "DEAL");
  EXPECT_GT(Screen::Width(), 0);
  const SDL_Point at = WindowPoint("DealButton");
  // Press and release go to the same point, which together make one click; the caption counts
  // clicks.
  for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(sdlWindow_);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = at.x;
    event.button.y = at.y;
    Push(event);
  }
  Frames(2);
  EXPECT_EQ(caption->text, "DEALT 1");

  int w = 0, h = 0;
  SDL_GetWindowSize(sdlWindow_, &w, &h);
  for (Uint32 type : {Uint32{SDL_FINGERDOWN}, Uint32{SDL_FINGERUP}}) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    // SDL gives touch positions as fractions of the window, so pixel 150 in a window 300 wide
    // becomes 0.5.
    event.tfinger.x = static_cast<float>(at.x) / static_cast<float>(w);
    event.tfinger.y = static_cast<float>(at.y) / static_cast<float>(h);
    Push(event);
  }
  Frames(2);
  // Exactly one more than after the mouse click, so the touch was counted once.
  EXPECT_EQ(caption->text, "DEALT 2");

  // A press away from the button does nothing.
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 1;
  down.button.y = 1;
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  Push(down);
  Push(up);
  Frames(2);
  EXPECT_EQ(caption->text, "DEALT 2");
}

TEST_F(WindowTest, FocusMinimiseAndResizeReachTheEngine) {
  AppEvents& events = ActiveSceneObject("DemoCanvas")->AddComponent<AppEvents>();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // once is enough
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frames(1);
  // Comparing the full list also proves that the second minimise brought no second pause.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  SDL_SetWindowSize(sdlWindow_, 300, 500);
  Frames(2);
  EXPECT_EQ(Screen::Width(), 300);
  EXPECT_EQ(Screen::Height(), 500);
  EXPECT_EQ(Screen::SafeArea(), (Rectangle{0, 0, 300, 500}));
}

TEST_F(WindowTest, ScreenshotWritesTheWindowsPixels) {
  // The process id in the name keeps test programs running side by side from overwriting each
  // other's picture.
  const auto path = std::filesystem::temp_directory_path() / ("window_test_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(window_.Screenshot(path.string(), error)) << error;
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, Screen::Width());
  EXPECT_EQ(shot->h, Screen::Height());
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);

  EXPECT_FALSE(window_.Screenshot("/nonexistent-folder/shot.png", error));
  // The message has to name the path, so that a failed screenshot can be traced to its file.
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

TEST_F(WindowTest, ProfileCountsChosenFramesUnderTheirLabels) {
  window_.CountFramesAs("spin");
  Frames(4);
  // An empty label ends the counting, so the next two frames belong to no label.
  window_.CountFramesAs("");
  Frames(2);
  // Labels a frame that has already run, unlike CountFramesAs, which applies to the frames that
  // follow it.
  window_.CountLastFrameAs("payout");
  const std::map<std::string, FrameProfile>& labelled = window_.LabelledProfiles();
  // Two entries, "spin" and "payout": the frames run under the empty label must not add a third.
  ASSERT_EQ(labelled.size(), 2u);
  EXPECT_EQ(labelled.at("spin").Count(), 4);
  // Asserted, not merely expected, because the next line reads the last frame of this profile.
  ASSERT_EQ(labelled.at("payout").Count(), 1);
  EXPECT_EQ(labelled.at("payout").Last(), window_.Profile().Last());
}

}  // namespace
}  // namespace engine::sdl
