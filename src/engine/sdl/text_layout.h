#pragma once

#include <vector>

#include "engine/font_metrics.h"
#include "engine/geometry.h"
#include "engine/text.h"

namespace engine::sdl {

struct PlacedGlyph {
  char32_t codePoint = 0;
  float x = 0;     // pen position from the line's start, in text units
  float size = 0;  // font size of the glyph's run
  bool bold = false;
  bool italic = false;
  bool underline = false;
  float advance = 0;
  bool hasColor = false;
  Color color{};
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;    // without trailing spaces, for alignment
  float height = 0;
  float maxSize = 0;  // the largest run size on the line, for its baseline
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
};

// Breaks a text into lines exactly as Text measures it (same metrics, same word wrapping), so what is
// drawn has the size the layout pass gave it. wrapWidth <= 0: no wrapping.
TextLayoutResult LayOutText(const Text& text, float size, float wrapWidth, const FontMetrics& metrics);

}  // namespace engine::sdl
