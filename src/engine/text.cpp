/*
 * Measures text with the current font metrics and derives the preferred sizes and the best-fit
 * font size from the result. Measure is the shared core: it splits the text into styled runs,
 * walks them one code point at a time, and breaks lines at newlines and, when given a wrap width,
 * at spaces. The public queries differ in the size and wrap width they pass and in what they read
 * from the extent.
 */
#include "engine/text.h"

#include <algorithm>

#include "engine/font_metrics.h"
#include "engine/rich_text.h"
#include "engine/scene_object.h"

namespace engine {

Text::Text() = default;
Text::Text(const Text&) = default;
Text::~Text() = default;
std::unique_ptr<Component> Text::Clone() const { return CloneAs<Text>(); }

std::string Text::PlainText() const { return supportRichText ? StripRichText(text) : text; }

Text::Extent Text::Measure(float size, float wrapWidth) const {
  const FontMetrics& metrics = FontMetrics::Current();
  std::vector<TextRun> runs = supportRichText ? ParseRichText(text) : std::vector<TextRun>{TextRun{text}};
  // Ratio of the trial size to fontSize, handed to each run's SizeAt: a trial of 28 at fontSize 14
  // gives 2. The max keeps a fontSize of 0 from dividing by zero.
  const float scale = size / static_cast<float>(std::max(fontSize, 1));

  Extent extent;
  float lineWidth = 0, lineHeight = 0;
  // Since the last break opportunity: the width of the word and whether a break exists in the line.
  float wordWidth = 0;
  bool lineHasBreak = false;
  auto endLine = [&] {
    extent.width = std::max(extent.width, lineWidth);
    // A line without characters, as in empty text or after a final newline, has no height yet and
    // takes one line at the base size.
    extent.height += lineHeight > 0 ? lineHeight : metrics.LineHeight(size, font) * lineSpacing;
    lineWidth = 0;
    lineHeight = 0;
    wordWidth = 0;
    lineHasBreak = false;
  };
  for (const TextRun& run : runs) {
    const float runSize = run.SizeAt(size, scale);
    const float runLine = metrics.LineHeight(runSize, font) * lineSpacing;
    for (char32_t cp : DecodeUtf8(run.text)) {
      if (cp == U'\n') {
        lineHeight = std::max(lineHeight, runLine);
        endLine();
        continue;
      }
      const float advance = metrics.Advance(cp, runSize, run.bold, font);
      lineHeight = std::max(lineHeight, runLine);
      if (cp == U' ') {
        lineWidth += advance;
        wordWidth = 0;
        lineHasBreak = true;
        continue;
      }
      // With wrap 50 and advances of 10, "aaa bbb" overflows at the second b (50 + 10). The line
      // closes at 40, trailing space included, and the first b carries its 10 over. A line without
      // a space is not broken, so a long word runs past the width.
      if (wrapWidth > 0 && lineWidth + advance > wrapWidth && lineHasBreak) {
        // Move the current word to a new line.
        lineWidth -= wordWidth;
        const float carried = wordWidth;
        endLine();
        lineWidth = carried;
        wordWidth = carried;
        lineHeight = runLine;
      }
      lineWidth += advance;
      wordWidth += advance;
    }
  }
  endLine();
  return extent;
}

float Text::PreferredWidth() const { return Measure(static_cast<float>(fontSize), 0).width; }

float Text::PreferredHeight() const {
  // 0 turns wrapping off in Measure, and it stays 0 when the object has no rectangle.
  float wrap = 0;
  if (horizontalOverflow == Overflow::Wrap)
    if (const auto* rect = Object().Rect()) wrap = rect->Width();
  return Measure(static_cast<float>(fontSize), wrap).height;
}

int Text::BestFitSize() const {
  if (!resizeTextForBestFit) return fontSize;
  const auto* rect = Object().Rect();
  if (!rect) return fontSize;
  const float width = rect->Width(), height = rect->Height();
  // Goes downwards so the first fit is the largest. The minimum itself is not measured: it is the
  // answer when nothing above it fits, even if the text then overflows.
  for (int size = resizeTextMaxSize; size > resizeTextMinSize; --size) {
    const Extent e = Measure(static_cast<float>(size), horizontalOverflow == Overflow::Wrap ? width : 0);
    constexpr float kSlack = 1e-3f;  // float rounding must not cost a size
    if (e.width <= width + kSlack && e.height <= height + kSlack) return size;
  }
  return resizeTextMinSize;
}

}  // namespace engine
