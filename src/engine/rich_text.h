#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A stretch of text with one style.
struct TextRun {
  std::string text;  // UTF-8
  bool bold = false;
  bool italic = false;
  bool underline = false;
  float size = 0.0f;   // in the text's font size units; 0: the text's own size
  float share = 0.0f;  // a share of the text's own size (<size=N%>); 0: none
  bool hasColor = false;
  Color color{};

  // The size the run is drawn at when its text is drawn at textSize, scale being textSize / fontSize.
  float SizeAt(float textSize, float scale) const {
    if (share > 0) return share * textSize;
    return size > 0 ? size * scale : textSize;
  }
};

// Splits marked-up text into styled runs. Tags: <b>, <i>, <u>, <size=N>, <size=N%> (a share of the
// text's own size), <color=#RRGGBB[AA]> or a
// colour name, each closed by its </tag>. A malformed or unknown tag is kept as literal text.
std::vector<TextRun> ParseRichText(std::string_view markup);
// The text with the recognised tags removed.
std::string StripRichText(std::string_view markup);
// "#RRGGBB", "#RRGGBBAA" or a name (white, black, red, green, blue, yellow, cyan, magenta, grey,
// orange). False when not a colour.
bool ParseColor(std::string_view text, Color& out);
// Decodes UTF-8; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
