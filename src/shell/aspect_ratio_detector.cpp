#include "shell/aspect_ratio_detector.h"

#include <algorithm>

#include "engine/screen.h"

namespace {

AspectRatioDetector::ScreenLayoutSource& Source() {
  static AspectRatioDetector::ScreenLayoutSource source;
  return source;
}

}  // namespace

bool AspectRatioDetector::IsTablet() {
  // A failing query falls back to the screen's shape without a word.
  if (const ScreenLayoutSource& source = Source()) {
    if (const std::optional<std::int32_t> layout = source())
      return (*layout & SCREENLAYOUT_SIZE_MASK) >= SCREENLAYOUT_SIZE_LARGE;
  }
  return IsTabletAspect(engine::Screen::Width(), engine::Screen::Height());
}

bool AspectRatioDetector::IsTabletAspect(int width, int height) {
  const float shorter = static_cast<float>(std::min(width, height));
  const float longer = static_cast<float>(std::max(width, height));
  if (longer <= 0.0f) return false;
  return shorter / longer >= ASPECT_THRESHOLD;
}

void AspectRatioDetector::SetScreenLayoutSource(ScreenLayoutSource source) { Source() = std::move(source); }

void AspectRatioDetector::Reset() { Source() = nullptr; }
