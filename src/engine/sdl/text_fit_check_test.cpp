#include "engine/sdl/text_fit_check.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

DrawnBox Text(const std::string& name, Rectangle lines, Rectangle box, bool clipped = false) {
  return {name, true, lines, box, clipped};
}
DrawnBox Picture(Rectangle area) { return {"picture", false, area, area, false}; }
// A picture whose frame leaves `inside` for a text on it, standing on holder.
DrawnBox Framed(const std::string& name, Rectangle area, Rectangle inside, int holder = -1) {
  DrawnBox box{name, false, area, inside, false};
  box.holder = holder;
  return box;
}
DrawnBox On(DrawnBox text, int holder) {
  text.holder = holder;
  return text;
}
DrawnBox SeeThrough(Rectangle area) {
  DrawnBox box = Picture(area);
  box.opaque = false;
  return box;
}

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
  // A dialog over part of a text, behind its dimmer, hides where a later text meets it.
  EXPECT_TRUE(FindTextFaults({Text("wide", {0, 0, 100, 20}, box), SeeThrough({-100, -100, 1000, 1000}),
                              Picture({50, -10, 200, 100}), Text("dialog", {60, 5, 60, 20}, {50, 0, 200, 40})})
                  .empty());
}

TEST(TextFitCheck, ATextStaysInsideTheFrameOfThePictureItSitsOn) {
  // A 60-pixel cell whose frame leaves 50 pixels inside; the number's box is the whole cell.
  const Rectangle cell{0, 0, 60, 60}, inside{5, 5, 50, 50};
  EXPECT_TRUE(FindTextFaults({Framed("Cell", cell, inside), On(Text("Number", {10, 10, 40, 40}, cell), 0)}).empty());
  const auto onTheFrame = FindTextFaults({Framed("Cell", cell, inside), On(Text("Number", {1, 4, 58, 52}, cell), 0)});
  ASSERT_EQ(onTheFrame.size(), 1u);
  EXPECT_NE(onTheFrame[0].find("'Number' leaves the frame of 'Cell'"), std::string::npos);

  // A caption hanging below its button is measured against what it sits on there: the panel.
  const Rectangle panel{0, 0, 200, 200}, button{20, 20, 100, 60};
  const std::vector<DrawnBox> hanging{Framed("Panel", panel, {4, 4, 192, 192}),
                                      Framed("Button", button, {26, 26, 88, 48}, 0),
                                      On(Text("Hold", {20, 84, 100, 16}, {20, 80, 100, 24}), 1)};
  EXPECT_TRUE(FindTextFaults(hanging).empty());
  std::vector<DrawnBox> pastThePanel = hanging;
  pastThePanel[2].bounds = {20, 184, 100, 16};
  pastThePanel[2].box = {20, 180, 100, 24};
  EXPECT_EQ(FindTextFaults(pastThePanel).size(), 1u);
  // On nothing, a text is measured against its box alone.
  EXPECT_TRUE(FindTextFaults({Framed("Elsewhere", {300, 300, 10, 10}, {301, 301, 8, 8}),
                              On(Text("Free", {0, 0, 60, 20}, {0, 0, 60, 20}), 0)})
                  .empty());
}

TEST(TextFitCheck, APictureDrawnOverPartOfATextIsAFault) {
  const Rectangle box{0, 0, 100, 40};
  const auto covered = FindTextFaults({Text("START", {10, 10, 80, 20}, box), Picture({70, 0, 40, 40})});
  ASSERT_EQ(covered.size(), 1u);
  EXPECT_NE(covered[0].find("'START'"), std::string::npos);
  EXPECT_NE(covered[0].find("is covered by 'picture'"), std::string::npos);
  // Drawn under the text, beside it, see-through, or behind a dimmer laid over both: no fault.
  EXPECT_TRUE(FindTextFaults({Picture({70, 0, 40, 40}), Text("START", {10, 10, 80, 20}, box)}).empty());
  EXPECT_TRUE(FindTextFaults({Text("START", {10, 10, 80, 20}, box), Picture({91, 0, 40, 40})}).empty());
  EXPECT_TRUE(FindTextFaults({Text("START", {10, 10, 80, 20}, box), SeeThrough({70, 0, 40, 40})}).empty());
  EXPECT_TRUE(FindTextFaults({Text("START", {10, 10, 80, 20}, box), SeeThrough({-50, -50, 400, 400}),
                              Picture({70, 0, 40, 40})})
                  .empty());
  // A dimmer over the text alone does not excuse a picture beyond it.
  EXPECT_EQ(FindTextFaults({Text("START", {10, 10, 80, 20}, box), SeeThrough({0, 0, 100, 40}),
                            Picture({70, 0, 40, 80})})
                .size(),
            1u);
  // A picture over all of it hides it.
  EXPECT_TRUE(FindTextFaults({Text("START", {10, 10, 80, 20}, box), Picture({0, 0, 100, 40})}).empty());
  // Asked to leave art over texts out, the check still finds a text that leaves its box.
  EXPECT_TRUE(FindTextFaults({Text("START", {10, 10, 80, 20}, box), Picture({70, 0, 40, 40})}, false).empty());
  EXPECT_EQ(FindTextFaults({Text("START", {10, 10, 120, 20}, box), Picture({70, 0, 40, 40})}, false).size(), 1u);
}

}  // namespace
}  // namespace engine::sdl
