#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine::sdl {

// One thing the renderer would draw, in target pixels (y down): a text's block of lines inside its
// box, or an opaque picture that hides what was drawn before it.
struct DrawnBox {
  std::string name;
  bool isText = false;
  Rectangle bounds;  // a text: where its lines land; a picture: what it covers
  Rectangle box;     // a text: its rectangle
  bool clipped = false;  // a text under a mask, cut off at the mask's edge on purpose
  // A text drawn turned: bounds and box are the upright boxes round it, which two turned texts
  // standing side by side (the values round a wheel) share without touching.
  bool turned = false;
};

// What a player would see as broken, one line each: a text whose lines leave its box, and two
// texts that print on top of each other where no opaque picture drawn between them hides the
// first. Boxes come in drawing order; a text that a later opaque picture covers entirely does not
// show. A turned text is checked against its box but not against other texts.
std::vector<std::string> FindTextFaults(const std::vector<DrawnBox>& boxes);

}  // namespace engine::sdl
