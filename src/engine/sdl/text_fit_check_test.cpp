#include "engine/sdl/text_fit_check.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

DrawnBox Text(const std::string& name, Rectangle lines, Rectangle box, bool clipped = false) {
  return {name, true, lines, box, clipped};
}
DrawnBox Picture(Rectangle area) { return {"picture", false, area, area, false}; }

TEST(TextFitCheck, FindsTextsThatLeaveTheirBoxOrPrintOverAnother) {
  const Rectangle box{0, 0, 100, 40};
  EXPECT_TRUE(FindTextFaults({Text("a", {10, 10, 80, 20}, box), Text("b", {10, 50, 80, 20}, {0, 40, 100, 40})}).empty());
  // Anti-aliasing slack is no fault.
  EXPECT_TRUE(FindTextFaults({Text("a", {-1, 0, 101, 40}, box)}).empty());

  const auto spills = FindTextFaults({Text("wide", {-20, 10, 140, 20}, box)});
  ASSERT_EQ(spills.size(), 1u);
  EXPECT_NE(spills[0].find("'wide' leaves its box"), std::string::npos);

  const auto overlap = FindTextFaults({Text("a", {0, 0, 60, 20}, box), Text("b", {40, 10, 60, 20}, box)});
  ASSERT_EQ(overlap.size(), 1u);
  EXPECT_NE(overlap[0].find("'a'"), std::string::npos);
  EXPECT_NE(overlap[0].find("overlaps 'b'"), std::string::npos);
}

TEST(TextFitCheck, TurnedTextsAreCheckedAgainstTheirBoxesOnly) {
  const Rectangle box{0, 0, 100, 40};
  DrawnBox left = Text("left", {0, 0, 60, 40}, box), right = Text("right", {40, 0, 60, 40}, box);
  left.turned = true;
  right.turned = true;
  EXPECT_TRUE(FindTextFaults({left, right}).empty());
  EXPECT_EQ(FindTextFaults({left, Text("upright", {40, 0, 60, 40}, box)}).size(), 0u);
  DrawnBox spilling = Text("spilling", {-30, 0, 160, 40}, box);
  spilling.turned = true;
  EXPECT_EQ(FindTextFaults({spilling}).size(), 1u);
}

TEST(TextFitCheck, TextsUnderAnOpaquePictureOrCutByAMaskAreNoFault) {
  const Rectangle box{0, 0, 100, 40};
  // A panel drawn over the first text hides it; one drawn before it hides nothing.
  EXPECT_TRUE(FindTextFaults({Text("under", {0, 0, 60, 20}, box), Picture({-10, -10, 200, 100}),
                              Text("over", {10, 5, 60, 20}, box)})
                  .empty());
  EXPECT_EQ(FindTextFaults({Picture({-10, -10, 200, 100}), Text("a", {0, 0, 60, 20}, box),
                            Text("b", {10, 5, 60, 20}, box)})
                .size(),
            1u);
  EXPECT_TRUE(FindTextFaults({Text("leader", {0, 0, 300, 20}, box, true)}).empty());
  // A dialog over part of a text hides where a later text meets it.
  EXPECT_TRUE(FindTextFaults({Text("wide", {0, 0, 100, 20}, box), Picture({50, -10, 200, 100}),
                              Text("dialog", {60, 5, 60, 20}, {50, 0, 200, 40})})
                  .empty());
}

}  // namespace
}  // namespace engine::sdl
