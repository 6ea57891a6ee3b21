/*
 * Finds text that would look broken on screen by comparing rectangles of what is drawn, in drawing
 * order. FindTextFaults first drops texts hidden entirely by a later opaque picture, checks each
 * remaining text against its own box, its picture's frame and later pictures, then compares the
 * remaining texts in pairs. A box's index is its place in the drawing order, so a larger index
 * means drawn later, on top.
 */
#include "engine/sdl/text_fit_check.h"

#include <algorithm>
#include <cstdio>

namespace engine::sdl {
namespace {

// Anti-aliased edges and rounding: less than this many pixels does not count.
constexpr float kTolerance = 1.5f;

// The slack applies to each side separately: with outer x = 0, an inner x of -1 still counts as
// inside, and -20 does not.
bool Contains(const Rectangle& outer, const Rectangle& inner) {
  return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
         inner.XMax() <= outer.XMax() + kTolerance && inner.YMax() <= outer.YMax() + kTolerance;
}

bool Overlap(const Rectangle& a, const Rectangle& b) {
  // Negative when the two lie apart. A text spanning x 10..90 and a picture starting at 70 share
  // 20 pixels; a picture starting at 91 gives -1, no overlap.
  const float width = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
  const float height = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
  return width > kTolerance && height > kTolerance;
}

// Only meaningful for rectangles that overlap; otherwise the width or height comes out negative.
// FindTextFaults tests Overlap first.
Rectangle Intersection(const Rectangle& a, const Rectangle& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.XMax(), b.XMax()) - x, std::min(a.YMax(), b.YMax()) - y};
}

bool IsOpaquePicture(const DrawnBox& box) { return !box.isText && box.opaque; }

// An opaque picture drawn after `from` and before `to` that covers all of `area`.
bool CoveredBetween(const std::vector<DrawnBox>& boxes, std::size_t from, std::size_t to, const Rectangle& area) {
  for (std::size_t i = from + 1; i < to; ++i)
    if (IsOpaquePicture(boxes[i]) && Contains(boxes[i].bounds, area)) return true;
  return false;
}

// A see-through picture drawn after `text` and no later than `cover` that lies over both.
bool VeiledBetween(const std::vector<DrawnBox>& boxes, std::size_t text, std::size_t cover) {
  for (std::size_t i = text + 1; i <= cover; ++i)
    if (!boxes[i].isText && !boxes[i].opaque && Contains(boxes[i].bounds, boxes[text].bounds) &&
        Contains(boxes[i].bounds, boxes[cover].bounds))
      return true;
  return false;
}

std::string Describe(const Rectangle& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return buffer;
}

std::string Quoted(const DrawnBox& box) { return "'" + box.name + "'"; }

// One picture must cover the whole text; several that hide it only together do not count.
bool Hidden(const std::vector<DrawnBox>& boxes, std::size_t text) {
  return CoveredBetween(boxes, text, boxes.size(), boxes[text].bounds);
}

// The picture the text stands on: the nearest of its holders whose frame holds its middle.
const DrawnBox* PictureUnder(const std::vector<DrawnBox>& boxes, const DrawnBox& text) {
  const Vector2 middle = text.bounds.Center();
  // Climbs from holder to holder until -1 or an index out of range. A caption hanging below its
  // button has its middle outside the button, so the climb goes on to the panel behind.
  for (int at = text.holder; at >= 0 && static_cast<std::size_t>(at) < boxes.size(); at = boxes[at].holder)
    if (!boxes[at].isText && boxes[at].box.Contains(middle)) return &boxes[at];
  return nullptr;
}

void CheckOwnPlace(const std::vector<DrawnBox>& boxes, const DrawnBox& text, std::vector<std::string>& faults) {
  // A text cut off by a mask may exceed its box, so neither the box nor the frame is checked.
  if (text.clipped) return;
  if (!Contains(text.box, text.bounds)) {
    faults.push_back(Quoted(text) + " leaves its box: text " + Describe(text.bounds) + " in " + Describe(text.box));
    // One fault is enough: a text outside its box is not also reported against the frame.
    return;
  }
  if (text.turned) return;
  if (const DrawnBox* picture = PictureUnder(boxes, text); picture && !Contains(picture->box, text.bounds))
    faults.push_back(Quoted(text) + " leaves the frame of " + Quoted(*picture) + ": text " + Describe(text.bounds) +
                     " in " + Describe(picture->box));
}

void CheckCovers(const std::vector<DrawnBox>& boxes, std::size_t text, std::vector<std::string>& faults) {
  const DrawnBox& shown = boxes[text];
  if (shown.turned) return;
  // Starts after the text, as pictures drawn earlier lie beneath it. Each covering picture adds
  // its own fault.
  for (std::size_t i = text + 1; i < boxes.size(); ++i)
    if (IsOpaquePicture(boxes[i]) && Overlap(boxes[i].bounds, shown.bounds) && !VeiledBetween(boxes, text, i))
      faults.push_back(Quoted(shown) + " " + Describe(shown.bounds) + " is covered by " + Quoted(boxes[i]) + " " +
                       Describe(boxes[i].bounds));
}

}  // namespace

std::vector<std::string> FindTextFaults(const std::vector<DrawnBox>& boxes, bool artOverText) {
  std::vector<std::string> faults;
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A hidden text is left out of the pair check below too.
    if (!boxes[i].isText || Hidden(boxes, i)) continue;
    shown.push_back(i);
    CheckOwnPlace(boxes, boxes[i], faults);
    if (artOverText) CheckCovers(boxes, i, faults);
  }
  // shown is in ascending order, so first is always drawn before second and only first can be
  // hidden by a picture between them.
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      const DrawnBox& first = boxes[shown[a]];
      const DrawnBox& second = boxes[shown[b]];
      if (first.turned || second.turned) continue;
      // Where a picture between the two hides the first, they do not meet on screen.
      if (Overlap(first.bounds, second.bounds) &&
          !CoveredBetween(boxes, shown[a], shown[b], Intersection(first.bounds, second.bounds)))
        faults.push_back(Quoted(first) + " " + Describe(first.bounds) + " overlaps " + Quoted(second) + " " +
                         Describe(second.bounds));
    }
  return faults;
}

}  // namespace engine::sdl
