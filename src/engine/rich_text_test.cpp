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
  EXPECT_EQ(runs[3].size, 0);
  EXPECT_TRUE(runs[3].hasColor);
  EXPECT_FLOAT_EQ(runs[3].color.r, 1);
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
      {"<color=nope>x", "<color=nope>x"},
      {"x</b>", "x</b>"},
      {"<blink>x</blink>", "<blink>x</blink>"},
      {"<color=red>unclosed", "unclosed"},
      {"<b>", ""},
  };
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
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 20);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 24 + 48);
  text.supportRichText = false;
  text.text = "<b>";
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 30);

  // Wrapping at the rectangle's width breaks at spaces.
  text.supportRichText = true;
  text.text = "aaaa aaaa";  // 10 a glyph, 6 a space
  text.Object().Rect()->SetSizeDelta({60, 100});
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);

  // An installed metrics replaces the default.
  struct Wide : FontMetrics {
    float Advance(char32_t, float size, bool, const std::string&) const override { return size; }
    float LineHeight(float size, const std::string&) const override { return size; }
  };
  FontMetrics::Install(std::make_shared<Wide>());
  text.text = "abc";
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 60);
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
  EXPECT_EQ(text.BestFitSize(), 25);
}

}  // namespace
}  // namespace engine
