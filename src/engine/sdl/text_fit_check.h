#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine::sdl {

// One thing the renderer would draw, in target pixels (y down): a text's block of lines inside its
// box, or a picture.
struct DrawnBox {
  std::string name;
  bool isText = false;
  Rectangle bounds;  // a text: where its lines land; a picture: where it shows
  // A text: its rectangle. A picture: the part of it a text on it may use, inside its frame.
  Rectangle box;
  bool clipped = false;  // a text under a mask, cut off at the mask's edge on purpose
  // A text drawn turned: bounds and box are the upright boxes round it, which two turned texts
  // standing side by side (the values round a wheel) share without touching.
  bool turned = false;
  // A picture: hides what was drawn before it (a see-through one only tints it).
  bool opaque = true;
  // The picture last drawn on the object or nearest one of its parents, as an index into the
  // boxes, or -1: what a text stands on, or a picture inside.
  int holder = -1;
};

// What a player would see as broken, one line each:
// - a text whose lines leave its box;
// - a text that leaves the frame of the picture it sits on: the nearest picture of its object or
//   its parents that holds the middle of its lines (a cell, a button, a row's strip);
// - a text that an opaque picture drawn after it covers in part (art over text), unless a
//   see-through picture laid over both, a dialog's dimmer, puts it behind;
// - two texts that print on top of each other where no opaque picture drawn between them hides
//   the first.
// Boxes come in drawing order; a text that a later opaque picture covers entirely does not show.
// A turned text is checked against its box but not against other texts or pictures.
// Without artOverText, pictures drawn over a text are not looked for.
std::vector<std::string> FindTextFaults(const std::vector<DrawnBox>& boxes, bool artOverText = true);

}  // namespace engine::sdl
