#include "engine/sdl/flat_art_check.h"

#include <gtest/gtest.h>

#include <map>

namespace engine::sdl {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFC8102Eu, kNavy = 0xFF0B1D5Cu, kClear = 0x00000000u;

PixelGrid Filled(int width, int height, std::uint32_t colour) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour)};
}

// A card: a white face with a red pip over its middle third.
PixelGrid Card() {
  PixelGrid card = Filled(60, 90, kWhite);
  for (int y = 30; y < 60; ++y)
    for (int x = 20; x < 40; ++x) card.argb[static_cast<std::size_t>(y) * 60 + x] = kRed;
  return card;
}

// The picture drawn at (dx, dy) into the frame, scaled by whole steps.
void Paint(PixelGrid& frame, const PixelGrid& picture, int dx, int dy, int scale) {
  for (int y = 0; y < picture.height * scale; ++y)
    for (int x = 0; x < picture.width * scale; ++x) {
      const std::uint32_t pixel = picture.At(x / scale, y / scale);
      if ((pixel >> 24) != 0) frame.argb[static_cast<std::size_t>(dy + y) * frame.width + dx + x] = pixel;
    }
}

std::vector<std::string> Check(const PixelGrid& frame, const std::string& file, Rectangle at,
                               const std::map<std::string, PixelGrid>& files) {
  return FindFlatArt(frame, {{"Card0", at, at, file}}, [&files](const std::string& name) -> const PixelGrid* {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &found->second;
  });
}

TEST(FlatArtCheck, FindsAPictureWithDetailThatShowsAsOneColour) {
  const std::map<std::string, PixelGrid> files{{"cards/card.png", Card()},
                                               {"ui/plain.png", Filled(60, 90, kNavy)},
                                               {"ui/ring.png", [] {
                                                  // Opaque only along its rim: too little to judge.
                                                  PixelGrid ring = Filled(60, 90, kClear);
                                                  for (int x = 0; x < 60; ++x) ring.argb[x] = kRed;
                                                  return ring;
                                                }()}};
  const Rectangle at{100, 100, 120, 180};
  PixelGrid shown = Filled(400, 400, kNavy);
  Paint(shown, Card(), 100, 100, 2);
  PixelGrid paintedOver = Filled(400, 400, kNavy);
  Paint(paintedOver, Filled(60, 90, kWhite), 100, 100, 2);
  const PixelGrid empty = Filled(400, 400, kNavy);

  EXPECT_TRUE(Check(shown, "cards/card.png", at, files).empty());
  const auto faults = Check(paintedOver, "cards/card.png", at, files);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("'Card0' shows one flat colour #FFFFFF"), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("cards/card.png"), std::string::npos) << faults[0];
  // A picture that never drew leaves what lies behind it.
  EXPECT_EQ(Check(empty, "cards/card.png", at, files).size(), 1u);

  // Left alone: a flat fill by design, a picture mostly transparent, one too small to judge, one
  // whose file is unknown, and one outside the target.
  EXPECT_TRUE(Check(empty, "ui/plain.png", at, files).empty());
  EXPECT_TRUE(Check(empty, "ui/ring.png", at, files).empty());
  EXPECT_TRUE(Check(empty, "cards/card.png", {100, 100, 24, 36}, files).empty());
  EXPECT_TRUE(Check(empty, "cards/missing.png", at, files).empty());
  EXPECT_TRUE(Check(empty, "cards/card.png", {500, 100, 120, 180}, files).empty());
}

TEST(FlatArtCheck, JudgesOnlyThePartLeftInView) {
  const std::map<std::string, PixelGrid> files{{"cards/card.png", Card()}};
  // The card's lower half lies past a mask's edge, where the frame shows the panel.
  PixelGrid frame = Filled(400, 400, kNavy);
  Paint(frame, Card(), 100, 100, 2);
  for (int y = 190; y < 280; ++y)
    for (int x = 100; x < 220; ++x) frame.argb[static_cast<std::size_t>(y) * 400 + x] = kNavy;
  const Rectangle whole{100, 100, 120, 180};
  const auto check = [&](Rectangle visible) {
    return FindFlatArt(frame, {{"Card0", whole, visible, "cards/card.png"}},
                       [&files](const std::string& name) { return &files.at(name); });
  };
  EXPECT_TRUE(check({100, 100, 120, 90}).empty());
  EXPECT_EQ(check({100, 190, 120, 90}).size(), 1u);
}

}  // namespace
}  // namespace engine::sdl
