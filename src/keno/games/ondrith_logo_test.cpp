/*
 * Checks that letter selects the sequence and that pictures run from last to first. The test keeps
 * its own lists in scene order while the component reverses its copies, so an expected picture is
 * found by mirroring the index.
 */
#include "keno/games/ondrith_logo.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/time.h"
#include "keno/engine/keno_test_fixture.h"

namespace {

using OndrithLogoTest = KenoTest;

// Separate allocations give the pictures distinct pointers, so comparing sprites tells the
// sequences apart.
OndrithLogo::Sequence Pictures(int count) {
  OndrithLogo::Sequence pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(std::make_shared<engine::Sprite>());
  return pictures;
}

TEST_F(OndrithLogoTest, EachLetterPlaysItsOwnSequenceBackwardsAndAnyOtherValuePlaysTheSharedOne) {
  engine::SceneObject& object = engine::CreateObject("Badge");
  const auto& image = object.AddComponent<engine::Image>();
  auto& logo = object.AddComponent<OndrithLogo>();
  const OndrithLogo::Sequence a = Pictures(2), b = Pictures(2), c = Pictures(2), d = Pictures(2), s = Pictures(3);
  logo.animatedImagesA = a;
  logo.animatedImagesB = b;
  logo.animatedImagesC = c;
  logo.animatedImagesD = d;
  logo.animatedImagesS = s;
  const std::vector<std::pair<int, const OndrithLogo::Sequence*>> cases = {
      {0, &a}, {1, &b}, {2, &c}, {3, &d}, {4, &s}, {7, &s}, {-1, &s}};
  for (const auto& [letter, sequence] : cases) {
    logo.letter = letter;
    Step();
    EXPECT_NE(std::find(sequence->begin(), sequence->end(), image.sprite), sequence->end()) << letter;
  }
  // Ten pictures a second, from the last of the scene's order.
  logo.letter = 4;
  const double now = engine::Time::Now();
  const auto at = static_cast<long long>(std::floor(now * logo.speed)) % 3;
  Step(0);
  logo.Update();
  // Mirrors the index in a list of three: when at is 0 the component shows its first entry, which
  // is s[2]; when at is 2 it shows s[0].
  EXPECT_EQ(image.sprite, s[static_cast<std::size_t>(2 - at)]);
}

}  // namespace
