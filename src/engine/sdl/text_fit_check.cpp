#include "engine/sdl/text_fit_check.h"

#include <algorithm>
#include <cstdio>

namespace engine::sdl {
namespace {

// Anti-aliased edges and rounding: less than this many pixels does not count.
constexpr float kTolerance = 1.5f;

bool Contains(const Rectangle& outer, const Rectangle& inner) {
  return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
         inner.XMax() <= outer.XMax() + kTolerance && inner.YMax() <= outer.YMax() + kTolerance;
}

bool Overlap(const Rectangle& a, const Rectangle& b) {
  const float width = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
  const float height = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
  return width > kTolerance && height > kTolerance;
}

Rectangle Intersection(const Rectangle& a, const Rectangle& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.XMax(), b.XMax()) - x, std::min(a.YMax(), b.YMax()) - y};
}

// An opaque picture drawn after `from` and before `to` that covers all of `area`.
bool CoveredBetween(const std::vector<DrawnBox>& boxes, std::size_t from, std::size_t to, const Rectangle& area) {
  for (std::size_t i = from + 1; i < to; ++i)
    if (!boxes[i].isText && Contains(boxes[i].bounds, area)) return true;
  return false;
}

std::string Describe(const Rectangle& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return buffer;
}

bool Hidden(const std::vector<DrawnBox>& boxes, std::size_t text) {
  return CoveredBetween(boxes, text, boxes.size(), boxes[text].bounds);
}

}  // namespace

std::vector<std::string> FindTextFaults(const std::vector<DrawnBox>& boxes) {
  std::vector<std::string> faults;
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const DrawnBox& box = boxes[i];
    if (!box.isText || Hidden(boxes, i)) continue;
    shown.push_back(i);
    if (!box.clipped && !Contains(box.box, box.bounds))
      faults.push_back("'" + box.name + "' leaves its box: text " + Describe(box.bounds) + " in " + Describe(box.box));
  }
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      const DrawnBox& first = boxes[shown[a]];
      const DrawnBox& second = boxes[shown[b]];
      if (first.turned || second.turned) continue;
      // Where a picture between the two hides the first, they do not meet on screen.
      if (Overlap(first.bounds, second.bounds) &&
          !CoveredBetween(boxes, shown[a], shown[b], Intersection(first.bounds, second.bounds)))
        faults.push_back("'" + first.name + "' " + Describe(first.bounds) + " overlaps '" + second.name + "' " +
                         Describe(second.bounds));
    }
  return faults;
}

}  // namespace engine::sdl
