/*
 * Opens the SDL window, turns its events into engine input and shows the UI. Open makes the window
 * and renderer first, then the fonts, UI renderer and audio, and last hands process-wide services
 * callbacks that hold this window; the destructor takes them out before it frees what they use.
 * Run steps the engine with a clamped time, while Present, registered as the engine's present
 * pass, polls events, updates audio and draws only on change. Screenshots, captures and art checks
 * share ReadFrame, which redraws the frame and reads it back.
 */
#include "engine/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/clipboard.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/font_metrics.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/picture_preload.h"
#include "engine/screen.h"
#include "engine/screen_capture.h"
#include "engine/sprite.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/mixer_audio_device.h"
#include "engine/sdl/ui_renderer.h"

namespace engine::sdl {
namespace {

// A key without a case here becomes Unknown, and PumpEvents still passes that on as a press, so a
// new key needs an entry before the engine can tell it apart.
KeyCode ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_d: return KeyCode::D;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    default: return KeyCode::Unknown;
  }
}

// Run caps its step at this, so after a stall of two seconds the engine is told that 0.1 s passed
// and motion does not leap.
constexpr float kMaxFrameSeconds = 0.1f;
// The least length of a frame that no display wait paces: 1000 / 16 allows about 62 frames a
// second.
constexpr Uint32 kFrameMilliseconds = 16;

// The largest size of the wanted shape that fits the display's usable area.
SDL_Point FitToDisplay(int width, int height) {
  SDL_Rect usable{};
  // Without usable bounds the wanted size goes through unshrunk.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
  // One factor for both sides keeps the shape, and the 1.0 keeps a small window from growing. For
  // 720x1280 on a usable 1920x1040 the candidates are 1.0, 2.53 and 0.7475, so the window becomes
  // 538x956.
  const double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

// SDL falls back to a display that shows nothing when there is none; only a run that asked
// for such a driver by name (tests) gets it.
bool DisplayChosen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string current = driver;
  if (current != "offscreen" && current != "dummy") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && current == wanted;
}

// An OpenGL renderer whose driver draws in software (no GPU: llvmpipe and its kin).
bool RasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  // Position 0 makes this a test of the start only, which also takes in the OpenGL ES renderers.
  // Others leave here, since they have no OpenGL context to question.
  if (std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time through SDL; the call below needs the context that the OpenGL renderer
  // has made current.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string text = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software"})
    if (text.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

Window::Window() = default;

Window::~Window() {
  // The installed callbacks capture this window, so they go before the members they reach into.
  // This also runs after an Open that failed half way, which is why the pointers below are tested.
  Engine::Instance().SetPresentPass(nullptr);
  Clipboard::Install(nullptr);
  ScreenCapture::Install(nullptr);
  PicturePreload::Install(nullptr);
  FontMetrics::Install(nullptr);
  if (audio_) AudioDevice::Install(nullptr);
  audio_.reset();
  // Built on both the renderer and the fonts, so it goes before them; the renderer in turn goes
  // before its window.
  ui_.reset();
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

bool Window::Open(const WindowOptions& options) {
  options_ = options;
  // Touch and mouse each arrive once: no synthesised copies of the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Linear filtering. SDL reads this hint when a texture is created, so it is set before any
  // exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return false;
  }
  // Set at once, so that the destructor shuts SDL's video down even when a later step here returns
  // false.
  videoStarted_ = true;
  // The driver is known only once video has started, so this cannot be asked earlier.
  if (!DisplayChosen()) {
    Log::Error("Cannot open the window: no display (SDL fell back to its '" +
               std::string(SDL_GetCurrentVideoDriver()) + "' driver)");
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  const SDL_Point size = FitToDisplay(options.width, options.height);
  if (size.x != options.width || size.y != options.height)
    Log::Warning("The window opens at " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", the " +
                 std::to_string(options.width) + "x" + std::to_string(options.height) +
                 " asked for shrunk to fit the display");
  // With high DPI allowed, the drawable can have more pixels than the window has points;
  // UpdateScreenSize and ToScreen therefore ask for both sizes.
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return false;
  }
  // Vsync is only a request at this point; what the renderer grants is read back into vsync_
  // below.
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  // OpenGL rasterised on the CPU costs several times what SDL's own software renderer does,
  // unless SDL_RENDER_DRIVER asks for it by name.
  if (renderer_ && !SDL_getenv("SDL_RENDER_DRIVER") && RasterisesOnCpu(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    // Null leads into the software fallback below, the same path as when no accelerated renderer
    // could be made.
    renderer_ = nullptr;
    // The window's own surface goes straight to the display, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
  // Run leaves pacing to the display on the strength of this flag, so it comes from the renderer
  // and not from the options.
  vsync_ = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // The software renderer draws into the window's own surface, which keeps its pixels.
  retainedTarget_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  fonts_ = std::make_shared<FontLibrary>();
  // Metrics are installed only when the fonts are usable, while the UI renderer gets the library
  // either way.
  if (fonts_->Ok()) FontMetrics::Install(std::make_shared<TtfFontMetrics>(fonts_));
  ui_ = std::make_unique<UiRenderer>(renderer_, fonts_);
  audio_ = InstallAudio();
  // Gives Screen its size before the first frame; later changes arrive as window events.
  UpdateScreenSize();
  // This and the capture and preload hooks hold the bare this pointer until the destructor
  // replaces them. The window must stay at its address, which the deleted copy operations ensure.
  Engine::Instance().SetPresentPass([this] { Present(); });
  Clipboard::Install([](const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error(std::string("Copy failed: ") + SDL_GetError());
  });
  ScreenCapture::Install([this] { return Capture(); });
  PicturePreload::Install([this](const std::vector<std::shared_ptr<const Sprite>>& sprites) { ui_->QueueDecode(sprites); });
  return true;
}

void Window::UpdateScreenSize() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // An empty output, as a hidden window may report, leaves the last good size in place and avoids
  // a zero-sized screen.
  if (width <= 0 || height <= 0) return;
  if (width != Screen::Width() || height != Screen::Height()) Screen::SetSize(width, height);
  int windowWidth = 0;
  SDL_GetWindowSize(window_, &windowWidth, nullptr);
  // Treats 96 as the density of a display with one pixel per point: 1440 pixels across 720 points
  // give 192.
  if (windowWidth > 0) Screen::SetDpi(96.0f * static_cast<float>(width) / static_cast<float>(windowWidth));
}

// Scales points to pixels, then flips y. In a 720x1280 window with a 1440x2560 screen, (100, 200)
// becomes (200, 2160). The lower bound of 1 keeps an empty window from dividing by zero.
Vector2 Window::ToScreen(float x, float y) const {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const float sx = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(windowWidth, 1));
  const float sy = static_cast<float>(Screen::Height()) / static_cast<float>(std::max(windowHeight, 1));
  return {x * sx, static_cast<float>(Screen::Height()) - y * sy};
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
  Engine& engine = Engine::Instance();
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenSize();
      redrawNeeded_ = true;
      break;
    // Present skips unchanged frames, so without this flag contents lost while the window was
    // covered would not be drawn again.
    case SDL_WINDOWEVENT_EXPOSED:
      redrawNeeded_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.SendApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine.SendApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimized_) engine.SendApplicationPause(true);
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // SHOWN also arrives when the window first appears. The flag keeps that from sending a
      // resume that no pause came before, and keeps a RESTORED followed by SHOWN from sending two.
      if (minimized_) engine.SendApplicationPause(false);
      minimized_ = false;
      break;
    default:
      break;
  }
}

void Window::PumpEvents() {
  EventSystem& pointer = EventSystem::Current();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_KEYDOWN:
        // A held key sends repeated KEYDOWN events; only the first counts as a press.
        if (!event.key.repeat) Input::KeyPressed(ToKeyCode(event.key.keysym.sym));
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Fingers have their own events below. Mouse events that SDL derives from touch are
        // dropped here too, or one tap would press twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
          pointer.PointerDown(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
          pointer.PointerUp(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          pointer.PointerMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // The first finger down is the pointer until it lifts; others are ignored.
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // A second finger fails this test and then leaves through the id check, so it can neither
        // move nor release the first one's press. If it still rests there after the first lifts,
        // it stays ignored until it touches down anew.
        if (event.type == SDL_FINGERDOWN && !fingerDown_) {
          fingerDown_ = true;
          finger_ = finger.fingerId;
        } else if (!fingerDown_ || finger.fingerId != finger_) {
          break;
        }
        // Finger positions are fractions of the window with y down, so they scale by the screen
        // size without ToScreen: (0.5, 0.25) on 720x1280 becomes (360, 960).
        const Vector2 at{finger.x * static_cast<float>(Screen::Width()),
                         (1.0f - finger.y) * static_cast<float>(Screen::Height())};
        if (event.type == SDL_FINGERDOWN) pointer.PointerDown(at);
        else if (event.type == SDL_FINGERMOTION) pointer.PointerMove(at);
        else {
          pointer.PointerUp(at);
          fingerDown_ = false;
        }
        break;
      }
      default:
        break;
    }
  }
}

void Window::Present() {
  // Polled before drawing, so a resize or exposure found now still forces a redraw in this same
  // frame.
  PumpEvents();
  if (audio_) audio_->Update();
  // An unchanged screen is not drawn again; the window system keeps showing the last frame.
  if (redrawNeeded_) ui_->Invalidate();
  redrawNeeded_ = false;
  // The answer also steers Run, which sleeps by itself after a frame that was not presented.
  presented_ = ui_->DrawIfChanged(retainedTarget_);
  if (presented_) SDL_RenderPresent(renderer_);
  // Comes after the present, so decoding pictures queued through PicturePreload does not delay the
  // frame just drawn.
  ui_->DecodeQueuedPictures();
  if (options_.profile) {
    const double now = FrameProfile::ThreadCpuMilliseconds();
    const double process = FrameProfile::ProcessCpuMilliseconds();
    // A sample runs from the end of one Present to the end of the next and so takes in the
    // engine's work between them. The first frame has no earlier mark (-1) and only sets it.
    if (lastFrameCpu_ >= 0) {
      profile_.Add(now - lastFrameCpu_);
      if (!countingAs_.empty()) labelledProfiles_[countingAs_].Add(now - lastFrameCpu_);
      processProfile_.Add(process - lastProcessCpu_);
      (presented_ ? drawnProcessProfile_ : unchangedProcessProfile_).Add(process - lastProcessCpu_);
    }
    lastFrameCpu_ = now;
    lastProcessCpu_ = process;
  }
}

void Window::CountLastFrameAs(const std::string& label) {
  // Reuses the sample that Present took; without profiling there is none, and the label gets no
  // entry.
  if (profile_.Count() > 0) labelledProfiles_[label].Add(profile_.Last());
}

int Window::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  // Quitting is noticed between frames only, so a step under way runs to its end.
  while (!quit_ && !Engine::Instance().QuitRequested()) {
    const auto start = Clock::now();
    // Measured from start to start, so the sleep at the end of the previous frame is included.
    const float dt = std::clamp(std::chrono::duration<float>(start - last).count(), 0.0f, kMaxFrameSeconds);
    last = start;
    Engine::Instance().Step(dt);
    // A skipped frame has no display wait to pace it.
    if (!vsync_ || !presented_) {
      // Whole milliseconds, rounded down: 5.9 ms of work counts as 5 and is followed by a delay of
      // 11.
      const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
      if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - static_cast<Uint32>(spent));
    }
  }
  return 0;
}

// Works from the UI renderer's boxes and reads no pixels, so unlike ArtFaults it has no frame to
// present afterwards.
std::vector<std::string> Window::TextFaults(bool artOverText) const {
  return FindTextFaults(ui_->DrawnBoxes(), artOverText);
}

// The caller owns the surface and frees it with SDL_FreeSurface. Nothing is presented here, so the
// caller must also deal with the drawing left in the back buffer, by AfterReadingFrame or by
// asking for a redraw.
SDL_Surface* Window::ReadFrame(std::string& error) {
  // The whole frame: a back buffer may have lost its pixels after the last present.
  ui_->Draw();
  int width = 0, height = 0;
  // Counted in pixels, so on a dense display the picture is larger than the window's size in
  // points.
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // The window is opaque whatever alpha the back buffer keeps.
  for (int y = 0; y < height; ++y) {
    // Rows are found by pitch because SDL may pad them beyond width * 4 bytes.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
  }
  return surface;
}

// Shows what ReadFrame drew, then moves the profiling marks to now so that the next sample leaves
// this work out. A mark still at -1 stays, since no frame has been profiled yet.
void Window::AfterReadingFrame() {
  SDL_RenderPresent(renderer_);
  // Encoding or checking the picture is not part of any frame's cost.
  if (lastFrameCpu_ >= 0) {
    lastFrameCpu_ = FrameProfile::ThreadCpuMilliseconds();
    lastProcessCpu_ = FrameProfile::ProcessCpuMilliseconds();
  }
}

// Presents nothing, unlike Screenshot; the next Present redraws instead. The redraw is asked for
// even on failure, because ReadFrame draws before it can fail.
std::shared_ptr<Texture> Window::Capture() {
  std::string error;
  SDL_Surface* surface = ReadFrame(error);
  // The frame's own drawing starts afresh over what the capture drew.
  redrawNeeded_ = true;
  if (!surface) {
    Log::Error("screen capture: " + error);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = "screen";
  texture->width = surface->w;
  texture->height = surface->h;
  texture->pixels.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 argb = row[x];
      // Unpacks each ARGB word into bytes in the order R, G, B, A: 0xFF204060 is stored as 20 40
      // 60 FF. Each cast keeps only the low eight bits.
      texture->pixels.insert(texture->pixels.end(), {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                                     static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
    }
  }
  SDL_FreeSurface(surface);
  return texture;
}

bool Window::Screenshot(const std::string& path, std::string& error) {
  SDL_Surface* surface = ReadFrame(error);
  if (!surface) {
    error = "screenshot: " + error;
    return false;
  }
  bool ok = true;
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    ok = false;
    error = "screenshot: cannot write '" + path + "': " + IMG_GetError();
  }
  SDL_FreeSurface(surface);
  // Needed even when the file could not be written, as the frame has been drawn by then.
  AfterReadingFrame();
  return ok;
}

namespace {

// Takes only surfaces with 32-bit pixels; both callers pass ARGB8888. Row padding is dropped, so
// in a grid 3 wide, row 2 begins at index 6.
PixelGrid ToGrid(SDL_Surface* surface) {
  PixelGrid grid{surface->w, surface->h, std::vector<std::uint32_t>(static_cast<std::size_t>(surface->w) * surface->h)};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    std::copy(row, row + surface->w, grid.argb.begin() + static_cast<std::ptrdiff_t>(y) * surface->w);
  }
  return grid;
}

}  // namespace

std::optional<std::vector<std::string>> Window::ArtFaults(const SceneObject* within, std::string& error) {
  SDL_Surface* surface = ReadFrame(error);
  if (!surface) return std::nullopt;
  const PixelGrid frame = ToGrid(surface);
  SDL_FreeSurface(surface);
  // Asked for right after ReadFrame's drawing, so that the list and the pixels describe the same
  // frame.
  const std::vector<DrawnPicture> pictures = ui_->DrawnPictures(within);
  AfterReadingFrame();
  // Keeps each decoded file for the length of this call, so pictures that share a file load it
  // once.
  std::map<std::string, std::optional<PixelGrid>> files;
  return FindFlatArt(frame, pictures, [&files](const std::string& file) -> const PixelGrid* {
    // The entry is made empty before loading, so a file that cannot be read or converted is
    // remembered as such and not tried again.
    auto [at, added] = files.try_emplace(file);
    if (added) {
      if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)) {
          at->second = ToGrid(converted);
          SDL_FreeSurface(converted);
        }
        SDL_FreeSurface(loaded);
      }
    }
    // The pointer leads into the map, whose entries do not move when further files are added, so
    // it holds until this call returns.
    return at->second ? &*at->second : nullptr;
  });
}

}  // namespace engine::sdl
