#include "engine/rich_text.h"

#include <gtest/gtest.h>

#include "engine/font_metrics.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

TEST(RichTextTest, TagsStyleTheirRunsAndNest) {
  const auto runs = ParseRichText("a<b>b<size=20>c</size></b><color=#FF000080>d</color><u>e</u>");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[2].size, 20);
  // Closing both tags brought back the style from before them, so the size is unset again.
  EXPECT_EQ(runs[3].size, 0);
  EXPECT_TRUE(runs[3].hasColor);
  EXPECT_FLOAT_EQ(runs[3].color.r, 1);
  // The last two digits, 80, are 128 of 255.
  EXPECT_NEAR(runs[3].color.a, 128 / 255.0, 1e-6);
  EXPECT_TRUE(runs[4].underline);
}

TEST(RichTextTest, MalformedOrUnknownTagsStayLiteral) {
  struct Case {
    const char* markup;
    const char* shown;
  };
  const Case cases[] = {
      {"<b>bold</b>", "bold"},
      {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
      {"<size=abc>x</size>", "<size=abc>x</size>"},
      {"<size=%>x</size>", "<size=%>x</size>"},
      {"<size=-50%>x</size>", "<size=-50%>x</size>"},
      {"<size=inf>x</size>", "<size=inf>x</size>"},
      {"<size=12px>x</size>", "<size=12px>x</size>"},
      {"<color=nope>x", "<color=nope>x"},
      {"x</b>", "x</b>"},
      {"<blink>x</blink>", "<blink>x</blink>"},
      {"<color=red>unclosed", "unclosed"},
      {"<b>", ""},
  };
  // Bad opening tags leave their closing tags without a match, so both stay in the text.
  for (const Case& c : cases) EXPECT_EQ(StripRichText(c.markup), c.shown) << c.markup;
}

class TextSizeTest : public UiTest {};

TEST_F(TextSizeTest, PreferredSizeComesFromTheMetricsOfTheShownText) {
  SceneObject& canvas = MakeCanvas();
  auto& text = AddUiChild(canvas, "Label").AddComponent<Text>();
  text.fontSize = 20;
  text.text = "ab<b>cd</b>";  // 2 x 10 + 2 x 11
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 42);
  text.text = "ab\n<size=40>c</size>";
  // The widest line counts: "ab" is 2 x 10, and the one glyph at size 40 is also 20.
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 20);
  // Each line takes the height of its own size: 1.2 x 20 and 1.2 x 40.
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 24 + 48);
  text.supportRichText = false;
  text.text = "<b>";
  // With markup off the tag is plain text, three glyphs of 10.
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 30);

  // Wrapping at the rectangle's width breaks at spaces.
  text.supportRichText = true;
  text.text = "aaaa aaaa";  // 10 a glyph, 6 a space
  text.Object().Rect()->SetSizeDelta({60, 100});
  // The whole text needs 40 + 6 + 40 = 86, over the width of 60, so each word gets a line of 24.
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);

  // An installed metrics replaces the default.
  struct Wide : FontMetrics {
    float Advance(char32_t, float size, bool, const std::string&) const override { return size; }
    float LineHeight(float size, const std::string&) const override { return size; }
  };
  FontMetrics::Install(std::make_shared<Wide>());
  text.text = "abc";
  // Each glyph is now as wide as the font size: 3 x 20.
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 60);
}

TEST_F(TextSizeTest, SizeTagsTakePointsOrAShareOfTheTextsOwnSize) {
  SceneObject& canvas = MakeCanvas();
  auto& text = AddUiChild(canvas, "Label").AddComponent<Text>();
  text.fontSize = 20;  // a glyph is half its size wide
  struct Case {
    const char* markup;
    float width;
  };
  const Case cases[] = {
      {"<size=40>ab</size>", 40},
      {"<size=50%>ab</size>", 10},
      {"<size=150%>a</size>", 15},
      {"<size=100%>a</size>b", 20},
      {"<size=12.5%>ab</size>", 2.5f},
      // A share is of the text's own size, not of the size around it.
      {"<size=40><size=50%>a</size></size>", 5},
      {"<size=50%>a<size=40>a</size></size>", 25},
  };
  for (const Case& c : cases) {
    text.text = c.markup;
    // For 12.5% the size is 2.5, so two glyphs of 1.25 make 2.5.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), c.width) << c.markup;
  }
  // The wheel's one-character-a-line values: each line as tall as its own size.
  text.text = "<size=100%>2</size>\n<size=90%>0</size>";
  EXPECT_EQ(StripRichText(text.text), "2\n0");
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 24 + 0.9f * 24);
}

TEST_F(TextSizeTest, BestFitPicksTheLargestSizeThatFits) {
  SceneObject& canvas = MakeCanvas();
  auto& text = AddUiChild(canvas, "Label").AddComponent<Text>();
  text.Object().Rect()->SetSizeDelta({100, 30});
  text.horizontalOverflow = Text::Overflow::Overflow;
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 5;
  text.resizeTextMaxSize = 40;
  text.text = "abcd";  // width 4 x size / 2 <= 100 and height 1.2 x size <= 30
  // Height decides: 1.2 x 25 is exactly 30, while 26 would need 31.2; the width at 25 is only 50.
  EXPECT_EQ(text.BestFitSize(), 25);
}

}  // namespace
}  // namespace engine
