/*
 * Checks the evaluation labels and the bet marker on small hand-wired scene objects: the win text
 * with and without its sum, the background colour per category, colour parsing and the split
 * circle. The engine is reset before and after each test, so references to the objects a test made
 * must not outlive it.
 */
#include "poker/round/hand_indicator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/round/bet_indicator.h"
#include "poker/round/color_hand_indicator.h"

namespace {

class HandIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
  }

  // The container starts hidden, so a test can see Show switch it on. The two texts hang beside
  // it, not inside.
  template <typename T>
  T& MakeIndicator() {
    engine::SceneObject& object = engine::CreateObject("Label");
    T& indicator = object.AddComponent<T>();
    indicator.container = &object.AddChild("Container");
    indicator.container->SetActive(false);
    indicator.evalLabel = &object.AddChild("Eval").AddComponent<engine::Text>();
    indicator.winLabel = &object.AddChild("Win").AddComponent<engine::Text>();
    return indicator;
  }
};

// One entry has five digits, which is no valid colour; the other is well formed, so the fallback
// is shown to apply per category and not to the whole map.
class MisprintedColours : public ColorHandIndicator {
 public:
  std::map<EvalType, std::string> WinColorMap() const override {
    return {{EvalType::Flush, "#12345"}, {EvalType::Straight, "#00ff00"}};
  }
};

TEST_F(HandIndicatorTest, MultipliedWinTextRoundsTheBaseTowardsZero) {
  struct Case {
    std::int32_t win;
    std::int32_t multiplier;
    const char* text;
  };
  // 11 / 2 is cut to 5, so the text reads 2 x 5 = 11; a multiplier of 0 gives the win alone
  // instead of a division by zero.
  for (const Case& c :
       std::vector<Case>{{120, 3, "3 x 40 = 120"}, {11, 2, "2 x 5 = 11"}, {7, 0, "7"}})
    EXPECT_EQ(HandIndicator::GetMultipliedWinText(c.win, c.multiplier), c.text);
}

TEST_F(HandIndicatorTest, ShowWritesTheSumOnlyForAMultiplierWithMathsOn) {
  HandIndicator& indicator = MakeIndicator<HandIndicator>();
  indicator.Show("Two Pair", 12, EvalType::TwoPair, 3);
  EXPECT_EQ(indicator.evalLabel->text, "Two Pair");
  EXPECT_EQ(indicator.winLabel->text, "12");
  EXPECT_TRUE(indicator.container->ActiveSelf());
  indicator.showMultiplierMaths = true;
  // The win passed in is already multiplied: 12 with multiplier 3 is shown as a base of 4.
  indicator.Show("Two Pair", 12, EvalType::TwoPair, 3);
  EXPECT_EQ(indicator.winLabel->text, "3 x 4 = 12");
  indicator.Show("Two Pair", 4, EvalType::TwoPair, 1);
  EXPECT_EQ(indicator.winLabel->text, "4");
  indicator.Hide();
  EXPECT_FALSE(indicator.container->ActiveSelf());
}

TEST_F(HandIndicatorTest, BackgroundTakesTheCategoryColourOrWhite) {
  ColorHandIndicator& indicator = MakeIndicator<ColorHandIndicator>();
  indicator.BgImage = &indicator.Object().AddComponent<engine::Image>();
  indicator.Show("Full House", 9, EvalType::FullHouse, 1);
  EXPECT_EQ(indicator.BgImage->color, (engine::Color{0, 0, 252.0f / 255.0f, 1}));
  // The blue left by the full house must not stay: this category comes out white.
  indicator.Show("", 0, EvalType::FourKind_LB, 1);
  EXPECT_EQ(indicator.BgImage->color, engine::Color::White());
  EXPECT_EQ(indicator._map->size(), 32u);

  MisprintedColours& custom = MakeIndicator<MisprintedColours>();
  custom.BgImage = &custom.Object().AddComponent<engine::Image>();
  custom.Show("Straight", 4, EvalType::Straight, 1);
  EXPECT_EQ(custom.BgImage->color, (engine::Color{0, 1, 0, 1}));
  custom.Show("Flush", 6, EvalType::Flush, 1);
  EXPECT_EQ(custom.BgImage->color, engine::Color::White());
}

TEST_F(HandIndicatorTest, HtmlColoursParseInEveryLengthAndRejectTheRest) {
  using engine::Color;
  struct Case {
    const char* text;
    std::optional<Color> colour;
  };
  // A short form doubles each digit: #0f08 has the alpha 88 hex, which is 136 of 255, while the 80
  // hex of #00ff0080 is 128. A missing #, a wrong length or a non-hex digit gives no value.
  const std::vector<Case> cases = {
      {"#ff0000", Color{1, 0, 0, 1}},
      {"#F00", Color{1, 0, 0, 1}},
      {"#00ff0080", Color{0, 1, 0, 128.0f / 255.0f}},
      {"#0f08", Color{0, 1, 0, 136.0f / 255.0f}},
      {"Red", Color{1, 0, 0, 1}},
      {"#12345", std::nullopt},
      {"#gg0000", std::nullopt},
      {"", std::nullopt},
      {"ff0000", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColorHandIndicator::ParseHtmlColor(c.text), c.colour) << c.text;
}

TEST_F(HandIndicatorTest, BetIndicatorShowsTheBetAndTheSplitCircle) {
  engine::SceneObject& object = engine::CreateObject("Bet");
  // Kept inactive until the image, text and sprites are in place, so the indicator first wakes on
  // a complete object. The test never sets betCircle, so the indicator has to find it itself.
  object.SetActive(false);
  object.AddComponent<engine::Image>();
  BetIndicator& indicator = object.AddComponent<BetIndicator>();
  indicator.betLabel = &object.AddChild("Text").AddComponent<engine::Text>();
  indicator.splitBetCircle = engine::Sprite::Named("split");
  indicator.nonSplitBetCircle = engine::Sprite::Named("whole");
  object.SetActive(true);
  indicator.SetBet(3, true);
  EXPECT_EQ(indicator.betLabel->text, "3");
  EXPECT_EQ(indicator.betCircle->SpriteName(), "split");
  indicator.SetBet(5, false);
  EXPECT_EQ(indicator.betCircle->SpriteName(), "whole");
}

}  // namespace
