#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Whether the device gets the tablet layouts. Asks the platform for the screen's size class
// first and falls back to the shape of the screen where the platform cannot say (this desktop
// build has no size class, so the shape decides unless a source is installed). Main thread.
class AspectRatioDetector {
public:
  // Shorter side over longer side at or above which a screen is a tablet.
  static constexpr float ASPECT_THRESHOLD = 0.625f;
  static constexpr std::int32_t SCREENLAYOUT_SIZE_MASK = 15;
  static constexpr std::int32_t SCREENLAYOUT_SIZE_LARGE = 3;

  // Answers the platform's screen-layout field, or nullopt when the query fails.
  using ScreenLayoutSource = std::function<std::optional<std::int32_t>()>;

  // Asks again on every call, so a device that changes size class gets the new answer.
  static bool IsTablet();
  // The shape rule alone, in single precision; equality counts as a tablet.
  static bool IsTabletAspect(int width, int height);

  // The platform's query; none installed means the query is unavailable.
  static void SetScreenLayoutSource(ScreenLayoutSource source);
  static void Reset();
};
