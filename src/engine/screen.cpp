/*
 * Keeps the screen's properties in one function-local static that the getters read and the setters
 * change. The safe area and the orientation stay empty until set, and their getters derive a value
 * from the current size meanwhile.
 */
#include "engine/screen.h"

#include <optional>

namespace engine {
namespace {

struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 160.0f;
  std::optional<Rectangle> safeArea;
  std::optional<ScreenOrientation> orientation;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

Rectangle Screen::SafeArea() {
  const auto& s = State();
  return s.safeArea.value_or(Rectangle{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}

ScreenOrientation Screen::Orientation() {
  const auto& s = State();
  if (s.orientation) return *s.orientation;
  // A square screen counts as portrait, since only a width above the height gives landscape.
  return s.width > s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
  State().width = width;
  State().height = height;
  // An area set for the old size might not fit the new one.
  State().safeArea.reset();
}
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::SetSafeArea(Rectangle area) { State().safeArea = area; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
