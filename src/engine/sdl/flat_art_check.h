#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine::sdl {

// Pixels as 0xAARRGGBB, rows from the top.
struct PixelGrid {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;

  std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// A picture the renderer draws from a file, where it lands in target pixels (y down): its whole
// rectangle, and the part of it a mask and the target's edges leave in view.
// A picture that keeps its shape shows centred at it inside its rectangle.
struct DrawnPicture {
  std::string name;
  Rectangle bounds;
  Rectangle visible;
  std::string file;
  bool preserveAspect = false;
};

// Pictures that hold detail (a card, a ball, a figure) but show on screen as one flat colour:
// something painted over them, or they never drew. One line each. Pictures smaller than a
// thumbnail, mostly transparent ones and plain ones (a flat fill by design) are left alone.
// source gives a file's pixels, or null when it cannot be read.
std::vector<std::string> FindFlatArt(const PixelGrid& frame, const std::vector<DrawnPicture>& pictures,
                                     const std::function<const PixelGrid*(const std::string&)>& source);

}  // namespace engine::sdl
