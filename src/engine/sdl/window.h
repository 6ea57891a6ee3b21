#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/frame_profile.h"

namespace engine {
class SceneObject;
struct Texture;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;
class MixerAudioDevice;
class UiRenderer;

struct WindowOptions {
  std::string title = "Tresmonte";
  // The shape of the device being shown; the window is this size scaled down to fit the display.
  int width = 720;
  int height = 1280;
  // Wait for the display between frames (interactive runs); scripted runs go as fast as they can.
  bool vsync = true;
  bool profile = false;
};

// The desktop window: draws the UI after every engine frame that changed what is shown, feeds mouse and touch into the
// pointer dispatch, reports size, focus and minimising to the engine, and plays sound.
// One per process; main thread only.
class Window {
public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and hooks it into the engine. False (logged) when there is no display; SDL's
  // offscreen and dummy displays count only when SDL_VIDEODRIVER names them.
  bool Open(const WindowOptions& options);
  // Runs frames until the window is closed. Answers the exit code.
  int Run();
  // Draws the current frame and writes it to a PNG file.
  bool Screenshot(const std::string& path, std::string& error);
  // Texts of the current frame that leave their box or print over another (see FindTextFaults).
  std::vector<std::string> TextFaults(bool artOverText = true) const;
  // Pictures of the current frame (those inside within, when given) that hold detail but show
  // as one flat colour (see FindFlatArt); nullopt with error when the frame cannot be read.
  std::optional<std::vector<std::string>> ArtFaults(const SceneObject* within, std::string& error);
  bool QuitRequested() const { return quit_; }
  // CPU per frame of the main thread, and of the whole process; the last two split the whole
  // process's frames into those that drew and those left unchanged.
  const FrameProfile& Profile() const { return profile_; }
  const FrameProfile& ProcessProfile() const { return processProfile_; }
  const FrameProfile& DrawnProcessProfile() const { return drawnProcessProfile_; }
  const FrameProfile& UnchangedProcessProfile() const { return unchangedProcessProfile_; }
  // Main-thread CPU of chosen frames, by label: the frames after CountFramesAs(label) until it is
  // called again (an empty label counts none), and the frame just run through CountLastFrameAs.
  void CountFramesAs(std::string label) { countingAs_ = std::move(label); }
  void CountLastFrameAs(const std::string& label);
  const std::map<std::string, FrameProfile>& LabelledProfiles() const { return labelledProfiles_; }

private:
  // Draws the whole frame and reads its pixels (opaque ARGB); null with error when it cannot.
  SDL_Surface* ReadFrame(std::string& error);
  void AfterReadingFrame();
  void Present();
  std::shared_ptr<Texture> Capture();
  void PumpEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void UpdateScreenSize();
  // Window coordinates (points, y down) to screen pixels (y up).
  Vector2 ToScreen(float x, float y) const;

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<FontLibrary> fonts_;
  std::unique_ptr<UiRenderer> ui_;
  std::shared_ptr<MixerAudioDevice> audio_;
  bool quit_ = false;
  bool minimized_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  FrameProfile profile_;
  FrameProfile processProfile_;
  FrameProfile drawnProcessProfile_;
  FrameProfile unchangedProcessProfile_;
  std::map<std::string, FrameProfile> labelledProfiles_;
  std::string countingAs_;
  double lastFrameCpu_ = -1;
  double lastProcessCpu_ = -1;
  bool videoStarted_ = false;
  bool vsync_ = false;  // the renderer really waits for the display
  bool retainedTarget_ = false;  // the target keeps its pixels between frames
  bool redrawNeeded_ = true;
  bool presented_ = false;  // the last frame was drawn (not skipped as unchanged)
};

}  // namespace engine::sdl
