/*
 * Places each glyph of a text on a line, wrapping at spaces. Runs are walked one code point at a
 * time while lineWidth tracks the pen and wordStart and wordWidth track the word since the last
 * space. When a glyph would pass wrapWidth, that whole word moves to a new line; endLine closes a
 * line and resets this state.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>

#include "engine/rich_text.h"

namespace engine::sdl {

TextLayoutResult LayOutText(const Text& text, float size, float wrapWidth, const FontMetrics& metrics) {
  const std::vector<TextRun> runs =
      text.supportRichText ? ParseRichText(text.text) : std::vector<TextRun>{TextRun{text.text}};
  // Ratio of the drawn size to the text's own: size 10 for fontSize 20 gives 0.5. The divisor is
  // at least 1, so a fontSize of 0 cannot divide by zero.
  const float scale = size / static_cast<float>(std::max(text.fontSize, 1));

  TextLayoutResult result;
  TextLine line;
  float lineWidth = 0;
  // Glyphs since the last break opportunity, and their width.
  size_t wordStart = 0;
  float wordWidth = 0;
  bool lineHasBreak = false;
  auto trimmedWidth = [](const TextLine& l) {
    float width = 0;
    // Takes the right edge of the last visible glyph, so "aa " with advances of 10 measures 20,
    // not 30.
    for (const PlacedGlyph& g : l.glyphs)
      if (g.codePoint != U' ') width = std::max(width, g.x + g.advance);
    return width;
  };
  auto endLine = [&] {
    line.width = trimmedWidth(line);
    // A line without any glyph or newline still gets a height, from the base size.
    if (line.height <= 0) line.height = metrics.LineHeight(size, text.font) * text.lineSpacing;
    if (line.maxSize <= 0) line.maxSize = size;
    // Unlike line.width, this includes trailing spaces.
    result.width = std::max(result.width, lineWidth);
    result.height += line.height;
    result.lines.push_back(std::move(line));
    line = TextLine{};
    lineWidth = 0;
    wordWidth = 0;
    wordStart = 0;
    lineHasBreak = false;
  };
  for (const TextRun& run : runs) {
    const float runSize = run.SizeAt(size, scale);
    const float runLine = metrics.LineHeight(runSize, text.font) * text.lineSpacing;
    for (char32_t cp : DecodeUtf8(run.text)) {
      if (cp == U'\n') {
        // Gives an empty line between two breaks the height of the run that holds the newline.
        line.height = std::max(line.height, runLine);
        line.maxSize = std::max(line.maxSize, runSize);
        endLine();
        continue;
      }
      const float advance = metrics.Advance(cp, runSize, run.bold, text.font);
      line.height = std::max(line.height, runLine);
      line.maxSize = std::max(line.maxSize, runSize);
      PlacedGlyph glyph{cp, lineWidth, runSize, run.bold, run.italic, run.underline, advance, run.hasColor, run.color};
      // Spaces are placed before the wrap test, so they may run past wrapWidth but never start a
      // wrap.
      if (cp == U' ') {
        line.glyphs.push_back(glyph);
        lineWidth += advance;
        wordWidth = 0;
        wordStart = line.glyphs.size();
        lineHasBreak = true;
        continue;
      }
      // Without a space on the line there is nowhere to break, so a word longer than wrapWidth
      // stays whole.
      if (wrapWidth > 0 && lineWidth + advance > wrapWidth && lineHasBreak) {
        // The current word moves to a new line.
        std::vector<PlacedGlyph> word(line.glyphs.begin() + static_cast<std::ptrdiff_t>(wordStart), line.glyphs.end());
        line.glyphs.resize(wordStart);
        // Now the width of what stays behind, which is also where the word began. With 50 used and
        // a word of 20, 30 remains, and glyphs at 30 and 40 move to 0 and 10.
        lineWidth -= wordWidth;
        // Saved because endLine zeroes wordWidth.
        const float carried = wordWidth;
        float maxSize = 0;
        for (PlacedGlyph& g : word) {
          g.x -= lineWidth;
          maxSize = std::max(maxSize, g.size);
        }
        endLine();
        line.glyphs = std::move(word);
        line.height = runLine;
        line.maxSize = std::max(maxSize, runSize);
        lineWidth = carried;
        wordWidth = carried;
        // The glyph was built with its position on the old line.
        glyph.x = lineWidth;
      }
      line.glyphs.push_back(glyph);
      lineWidth += advance;
      wordWidth += advance;
    }
  }
  // Closes the last line, so even an empty text yields one line, and a trailing newline yields an
  // empty one.
  endLine();
  return result;
}

}  // namespace engine::sdl
