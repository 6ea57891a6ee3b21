/*
 * Tests the multiplier keno game at two levels: the roll table, odds and face choice without a
 * scene, and the draw, timing, displays and pays on the loaded four-card scene. The scene fixture
 * marks the same two numbers on every card and plays rounds frame by frame, so that lengths can be
 * compared as frame counts. Tests that depend on chance seed the generator first, which makes a
 * failure repeatable. A forced multiplier lasts for one use and has to be set again before each
 * round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/image.h"
#include "engine/random.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_win_helper.h"
#include "keno/games/glm_keno_displays.h"
#include "keno/games/glm_keno_game.h"
#include "keno/games/keno_glm_pick.h"
#include "scenes/keno_scene_test_fixture.h"
#include "scenes/multiplier_keno_screens.h"

namespace {

// Both ends of each range are tried: of 64 rolls, 55 give 1, three give 2, three give 3, two give
// 4 and one gives 5. Rolls of 0 and 65 lie outside the table and fall back to 1.
TEST(GLMKenoMultiplier, RollsMapToTheirMultipliersAtEveryBoundary) {
  const std::array<std::pair<int, int>, 11> cases{{{1, 1}, {55, 1}, {56, 2}, {58, 2}, {59, 3}, {61, 3}, {62, 4},
                                                   {63, 4}, {64, 5}, {0, 1}, {65, 1}}};
  for (auto [roll, multiplier] : cases) EXPECT_EQ(GLMKenoGame::MultiplierForRoll(roll), multiplier) << roll;
  engine::LogCapture log;
  GLMKenoGame::MultiplierForRoll(65);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Multiplier Failed, generated number 65"));
}

TEST(GLMKenoMultiplier, DrawsFollowTheOddsOf55To3To3To2To1) {
  engine::Random::InitState(11);
  GLMKenoGame game;
  constexpr int kDraws = 64000;
  std::array<int, 6> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(game.GetMultiplier())];
  const std::array<double, 6> weights{0, 55, 3, 3, 2, 1};
  double chiSquare = 0.0;
  for (std::size_t m = 1; m <= 5; ++m) {
    // The weights add up to 64, so 64000 draws should give 55000, 3000, 3000, 2000 and 1000.
    const double expected = kDraws * weights[m] / 64.0;
    chiSquare += (counts[m] - expected) * (counts[m] - expected) / expected;
  }
  // Four degrees of freedom: 18.47 is the 0.1% point.
  EXPECT_LT(chiSquare, 18.47);
  // Slot 0 has weight 0 and would divide by zero in the sum, so it is checked separately.
  EXPECT_EQ(counts[0], 0);
}

TEST(GLMKenoMultiplier, AForcedMultiplierIsUsedOnce) {
  GLMKenoGame game;
  game.DebugMultiplier = 1;
  EXPECT_EQ(game.GetMultiplier(), 1);
  // Zero means that nothing is forced, so the draw after this one is random again.
  EXPECT_EQ(game.DebugMultiplier, 0);
}

TEST(GLMKenoSpin, NoTwoRollsInARowShowTheSameFaceAndEveryOtherFaceComes) {
  engine::Random::InitState(5);
  // No face has index -1, so the first roll is free to show any of the four.
  int previous = -1;
  std::set<int> seen;
  for (int roll = 0; roll < 4000; ++roll) {
    const int face = GLMKenoGame::NextRollFace(previous, 4);
    ASSERT_NE(face, previous);
    ASSERT_TRUE(face >= 0 && face < 4);
    seen.insert(face);
    previous = face;
  }
  EXPECT_EQ(seen.size(), 4u);
  // One face (or none) cannot differ: it is shown again rather than drawn for ever.
  EXPECT_EQ(GLMKenoGame::NextRollFace(0, 1), 0);
  EXPECT_EQ(GLMKenoGame::NextRollFace(-1, 0), 0);
}

class GlintmarkKenoScreenTest : public KenoSceneTest {
protected:
  void SetUp() override {
    KenoSceneTest::SetUp();
    GiveCoins(100000);
    LoadScene(scenes::kFourCardGlintmarkScene);
    game = GLMKenoGame::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->MainFlash(), nullptr);
    for (const auto& card : game->Cards) {
      card->ClearPicks();
      // Values counts from 0, so number n lies at n - 1. Old picks are cleared first, which leaves
      // exactly 1 and 2 marked.
      for (int n = 1; n <= 2; ++n) card->Values[static_cast<std::size_t>(n - 1)]->SetPicked(true, true);
    }
  }
  // Frames from the start of a draw to the next Pick.
  int PlayFrames() {
    StateManager::_instance()->BeginNextState();
    int frames = 0;
    // BeginNextState must already have left Pick, or the loop would end at once with 0 frames. The
    // limit of 3600 frames keeps a stuck round from hanging the test.
    while (!InPick() && frames < 60 * 60) {
      Step();
      ++frames;
    }
    return frames;
  }

  GLMKenoGame* game = nullptr;
};

TEST_F(GlintmarkKenoScreenTest, TheMultiplierBallIsAlwaysOneOfTheTwentyDrawn) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    game->StartDraw();
    const auto& drawn = game->CurrentDrawBag;
    ASSERT_NE(std::find(drawn.begin(), drawn.end(), game->multiplyOnBall), drawn.end()) << "seed " << seed;
  }
}

// A ball above 1 holds the draw for the ten faces of the spin and multiplies every card; a
// ball of 1 shows nothing.
TEST_F(GlintmarkKenoScreenTest, OnlyABallAbove1SpinsForFiveSecondsAndMultipliesEveryCard) {
  game->DebugMultiplier = 1;
  // The plain round is the yardstick: subtracting it leaves only the spin, 5 * 60 = 300 frames,
  // with 2 allowed for rounding at the edges.
  const int plain = PlayFrames();
  EXPECT_EQ(game->Multiplier(), 1);
  EXPECT_FALSE(game->multiplierFlash->ActiveSelf());
  EXPECT_TRUE(game->multiplierPlaceholder->ActiveSelf());

  game->DebugMultiplier = 3;
  const int spun = PlayFrames();
  EXPECT_EQ(game->Multiplier(), 3);
  EXPECT_FALSE(game->GetBonus);
  EXPECT_NEAR(spun - plain, 5 * 60, 2);
  EXPECT_TRUE(game->multiplierFlash->ActiveSelf());
  for (engine::SceneObject* card : game->multiplierFlashCards) EXPECT_TRUE(card->ActiveSelf());
  for (const auto& card : game->Cards)
    EXPECT_EQ(card->Winnings(), KenoWinHelper::CalculateWinnings(*card, card->Bet, 3)) << card->Index;
}

TEST_F(GlintmarkKenoScreenTest, ShowingADisplayLeavesItsFaceStillUntilTheGameFlashesIt) {
  engine::SceneObject& display = *game->multiplierFlashCards[0];
  auto* image = display.GetComponent<engine::Image>();
  // Read before the display is activated, so a change made by the activation itself would be
  // caught too.
  const auto still = image->sprite;
  game->MainFlash()->SetVariables(game->multiplierSpritesWithXGreen[1], game->multiplierSpritesWithXPink[1], 0.5f, 0.5f);
  display.SetActive(true);
  StepSeconds(1.5);
  EXPECT_EQ(image->sprite, still);
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
TEST_F(GlintmarkKenoScreenTest, APanelsForcedMultiplierEndsWithTheNextPick) {
  auto& panel = engine::CreateObject("GLMPick").AddComponent<KenoGLMPick>();
  Step(2);
  // The press after 5 goes to 1 and not to 0, so the panel can force a round without a multiplier
  // as well.
  for (int expected : {2, 3, 4, 5, 1, 2}) {
    panel.Multi();
    EXPECT_EQ(game->DebugMultiplier, expected);
  }
  panel.StateBegins(StateManager::_instance()->ActiveState());
  EXPECT_EQ(game->DebugMultiplier, 0);
}
#endif

}  // namespace
