/*
 * Picks the canvas scaler's match value and reference resolution from the screen's shape. Awake
 * and each Update go through Refresh, which compares the current safe area with the last one
 * handled and retunes only on a difference. The safe area serves as the trigger, while the values
 * come from the screen's width and height.
 */
#include "shell/screen_safe_area.h"

#include "engine/canvas_scaler.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "shell/log_manager.h"

namespace {

constexpr float kReferenceHeight = 1080.0f;
constexpr engine::Vector2 kPortraitReference{1920.0f, 1080.0f};
constexpr float kWideScaleRatio = 1.72f;

}  // namespace

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
ScreenSafeArea::SimDevice ScreenSafeArea::Sim = ScreenSafeArea::SimDevice::None;
#endif

// The height test precedes the division, so a height of 0 answers false. 1510 x 1000 is exactly
// 1.51 and does not count as wide.
bool ScreenSafeArea::IsWidescreen() {
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  return width > height && height > 0 && static_cast<float>(width) / static_cast<float>(height) > 1.51f;
}

// Compares widths only: insets at the top or bottom alone leave this false.
bool ScreenSafeArea::IsUsingScreenSafeArea() {
  return engine::Screen::SafeArea().width != static_cast<float>(engine::Screen::Width());
}

void ScreenSafeArea::ResetForTests() {
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  Sim = SimDevice::None;
#endif
}

void ScreenSafeArea::Awake() {
  panel = Object().Rect();
  if (!panel) {
    LogManager::LogError("Cannot apply safe area - no RectTransform found on " + Object().Name());
    Object().Destroy();
    return;
  }
  Refresh();
}

void ScreenSafeArea::Update() { Refresh(); }

void ScreenSafeArea::Refresh() {
  const engine::Rectangle area = GetSafeArea();
  if (area == LastSafeArea) return;
  // Remembered so that match values set elsewhere survive until the area changes again.
  LastSafeArea = area;
  ResizeContentArea(area);
}

engine::Rectangle ScreenSafeArea::GetSafeArea() const {
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  if (Sim != SimDevice::None) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const auto& device = Sim == SimDevice::iPhoneX ? NSA_iPhoneX : NSA_iPhoneXsMax;
    // The first entry is portrait; a square screen takes the landscape one.
    const engine::Rectangle n = device[width < height ? 0 : 1];
    return {n.x * width, n.y * height, n.width * width, n.height * height};
  }
#endif
  return engine::Screen::SafeArea();
}

void ScreenSafeArea::ResizeContentArea(engine::Rectangle /*safeArea*/) {
  if (!scaler) return;
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  // A screen without a size yet has no shape to tune for.
  if (width <= 0 || height <= 0) return;
  if (height > width) {
    // Whole-number division: 2160 / 1080 gives 2 and takes tabletSetting, while 2100 / 1080 gives
    // 1 and takes 1.0.
    scaler->matchWidthOrHeight = height / width >= 2 ? tabletSetting : 1.0f;
    scaler->referenceResolution = kPortraitReference;
  } else {
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // 1920 x 1080 is about 1.78 and matches 1.0; 1600 x 1000 is 1.6 and takes tabletSetting. Only
    // the reference height is written below, so its width keeps the value it had.
    scaler->matchWidthOrHeight = ratio > kWideScaleRatio ? 1.0f : tabletSetting;
    scaler->referenceResolution.y = kReferenceHeight;
  }
}
