/*
 * Holds LayOutText to the sizes that Text reports for itself, under both the default and the
 * TrueType metrics, so that drawing and layout agree. Further tests cover markup printed
 * literally, the position and style of a wrapped word, and how the TrueType metrics behave with
 * size and weight.
 */
#include "engine/sdl/text_layout.h"

#include <memory>

#include "engine/rich_text.h"
#include "engine/sdl/font_library.h"
#include "engine/ui_test_fixture.h"

namespace engine::sdl {
namespace {

// Adds nothing to the fixture; it gives these tests their own suite name.
class TextLayoutTest : public UiTest {};

struct Case {
  const char* name;
  const char* markup;
  float width;  // of the rectangle; wraps
};

// What is drawn must have the size the layout pass reserved, for either set of metrics.
TEST_F(TextLayoutTest, LinesHaveTheSizeTheTextMeasures) {
  // Each case stresses one rule of the line breaker. The explicit breaks include a blank line,
  // which must count towards the height, and the styled runs mix sizes on a wrapped line.
  const Case cases[] = {
      {"one word", "Deal", 300},
      {"wraps at spaces", "the quick brown fox jumps over the lazy dog", 120},
      {"a word longer than the line stays whole", "supercalifragilistic and more", 40},
      {"explicit breaks", "one\ntwo\n\nfour", 300},
      {"styled runs", "<b>Win</b> <size=30>big</size> <i>now</i> and again", 90},
  };
  auto fonts = std::make_shared<FontLibrary>();
  ASSERT_TRUE(fonts->Ok());
  const std::shared_ptr<const FontMetrics> metricsSets[] = {std::make_shared<DefaultFontMetrics>(),
                                                            std::make_shared<TtfFontMetrics>(fonts)};
  for (const auto& metrics : metricsSets) {
    // PreferredHeight and PreferredWidth take no metrics argument, so the set is installed
    // globally as well as passed to LayOutText; the comparison needs both sides to use the same
    // one.
    FontMetrics::Install(metrics);
    for (const Case& c : cases) {
      SceneObject& object = Panel(MakeCanvas(), "Label", {0, 0, c.width, 100});
      Text& text = object.AddComponent<Text>();
      text.text = c.markup;
      // Equal to the size passed to LayOutText below, so runs are laid out at a scale of 1.
      text.fontSize = 20;
      const TextLayoutResult wrapped = LayOutText(text, 20, c.width, *metrics);
      EXPECT_FLOAT_EQ(wrapped.height, text.PreferredHeight()) << c.name;
      // A wrap width of 0 turns wrapping off, leaving only explicit breaks, to match the preferred
      // width.
      const TextLayoutResult unwrapped = LayOutText(text, 20, 0, *metrics);
      EXPECT_FLOAT_EQ(unwrapped.width, text.PreferredWidth()) << c.name;
      for (const TextLine& line : wrapped.lines) {
        // A word without spaces may exceed the width, so that case is left out. Elsewhere
        // line.width ignores trailing spaces, so a space hanging past the edge does not fail the
        // check.
        if (line.glyphs.size() > 1 && std::string(c.name) != "a word longer than the line stays whole") {
          EXPECT_LE(line.width, c.width + 1e-3f) << c.name;
        }
      }
    }
  }
}

// A server's or the operators' text is shown as written: its tags are printed, not obeyed.
TEST_F(TextLayoutTest, APlainTextPrintsItsMarkupAsWritten) {
  // Bold, colour and size tags would each change a glyph's fields if they were parsed, so the loop
  // below would notice.
  const std::string written = "<b>Free</b> <color=red>coins</color> <size=80>now</size>";
  SceneObject& object = Panel(MakeCanvas(), "Label", {0, 0, 2000, 100});
  Text& text = object.AddComponent<Text>();
  text.text = written;
  text.fontSize = 20;
  text.supportRichText = false;
  // The width of 2000 leaves room for the whole string, tags included, on one line.
  const TextLayoutResult layout = LayOutText(text, 20, 2000, DefaultFontMetrics());
  ASSERT_EQ(layout.lines.size(), 1u);
  std::u32string shown;
  for (const PlacedGlyph& glyph : layout.lines[0].glyphs) {
    shown += glyph.codePoint;
    EXPECT_FALSE(glyph.bold || glyph.hasColor) << static_cast<char>(glyph.codePoint);
    EXPECT_FLOAT_EQ(glyph.size, 20);
  }
  EXPECT_EQ(shown, DecodeUtf8(written));
  EXPECT_EQ(text.PlainText(), written);
}

TEST_F(TextLayoutTest, WrappedWordsStartTheirLineAndKeepTheirStyle) {
  SceneObject& object = Panel(MakeCanvas(), "Label", {0, 0, 60, 100});
  Text& text = object.AddComponent<Text>();
  text.text = "aa <b>bbbb</b>";
  text.fontSize = 20;
  const TextLayoutResult layout = LayOutText(text, 20, 60, DefaultFontMetrics());
  // "aa " stays on the first line and "bbbb" moves down as a whole, although the limit is passed
  // partway through it.
  ASSERT_EQ(layout.lines.size(), 2u);
  ASSERT_FALSE(layout.lines[1].glyphs.empty());
  // The word began after "aa ", so its glyphs must have been shifted back to the line's start.
  EXPECT_FLOAT_EQ(layout.lines[1].glyphs.front().x, 0);
  EXPECT_TRUE(layout.lines[1].glyphs.front().bold);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 20) << "the trailing space does not count for alignment";
}

TEST(TtfFontMetricsTest, ScalesWithSizeAndBoldIsWider) {
  auto fonts = std::make_shared<FontLibrary>();
  ASSERT_TRUE(fonts->Ok());
  const TtfFontMetrics metrics(fonts);
  // Doubling the size doubles the advance, within a small rounding allowance.
  EXPECT_NEAR(metrics.Advance(U'W', 40, false, "default"), 2 * metrics.Advance(U'W', 20, false, "default"), 1e-3);
  EXPECT_GT(metrics.Advance(U'W', 20, true, "default"), metrics.Advance(U'W', 20, false, "default"));
  EXPECT_GT(metrics.Advance(U'W', 20, false, "default"), metrics.Advance(U'i', 20, false, "default"));
  // Brackets the line height between 1 and 1.5 times the font size rather than fixing the font's
  // exact value.
  EXPECT_GT(metrics.LineHeight(20, "default"), 20);
  EXPECT_LT(metrics.LineHeight(20, "default"), 30);
}

}  // namespace
}  // namespace engine::sdl
