/*
 * Checks game names and the catalog's lookups by game, scene name and hand count. The tests read
 * the built-in catalog without flagging any row, so they depend on its actual texts and counts.
 * Changing a scene name or the order of a row's hand counts therefore changes the expected results
 * here.
 */
#include "poker/core/game_management.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(GameTest, MemberNamesAreTheTextForm) {
  struct Case {
    Game game;
    const char* name;
  };
  const Case cases[] = {
      {Game::SinglePlay, "SinglePlay"},   {Game::EightCardKeno, "EightCardKeno"},
      {Game::FourCardKenoNew, "FourCardKenoNew"}, {Game::Bellquist, "Bellquist"},
      {Game::TovasqueHigh, "TovasqueHigh"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameName(c.game), c.name);
  // Pins the numeric value, so inserting a game before this one makes the test fail.
  EXPECT_EQ(static_cast<int>(Game::Bellquist), 32);
  // The count is one past the last valid number and must give an empty name.
  EXPECT_EQ(GameName(static_cast<Game>(kGameCount)), "");
}

TEST(GameManagementTest, LooksUpRowsByGameAndByExactSceneName) {
  const auto info = GameManagement::GetGameLoadInfo(Game::FourCardKenoNew);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->sceneName, "FourCardOmbrisk");
  EXPECT_EQ(GameManagement::GetGameData(Game::EightCardKeno)->FormattedName, "Eight Card Keno");

  EXPECT_EQ(GameManagement::GetGameFromSceneName("EightCard"), Game::EightCardKeno);
  EXPECT_FALSE(GameManagement::GetGameFromSceneName("eightcard").has_value());
  // The enumerator's name is not its scene name, which is "FourCardOmbrisk".
  EXPECT_FALSE(GameManagement::GetGameFromSceneName("FourCardKenoNew").has_value());

  EXPECT_EQ(GameManagement::GetGameLoadInfo(Game::Tamberly)->sceneName, "Poker_Tamberly");
  EXPECT_EQ(GameManagement::GetGameFromSceneName("Poker_SinglePlay"), Game::SinglePlay);
}

TEST(GameManagementTest, AHandCountPicksItsSceneAndAnUnofferedOneFallsBackToTheFirst) {
  struct Case {
    Game game;
    int hands;
    const char* scene;
  };
  // VL doesn't offer 1 and falls back to 3, and GLM doesn't offer 25 and falls back to 1. Ondrith
  // and Corlith have one scene, so their count has no effect.
  const Case cases[] = {
      {Game::GLM, 3, "GLM_Trevane"},   {Game::GLM, 10, "GLM_Tamberly"}, {Game::VL, 5, "VL_Fenmore"},
      {Game::VL, 1, "VL_Trevane"},     {Game::GLM, 25, "GLM_SinglePlay"},
      {Game::Ondrith, 3, "Ondrith"},   {Game::Corlith, 100, "Corlith"},
  };
  for (const Case& c : cases) {
    // Names the game and count in a failure message, since all cases share the same checks.
    SCOPED_TRACE(std::string(GameName(c.game)) + " " + std::to_string(c.hands));
    const auto info = GameManagement::GetGameLoadInfo(c.game, c.hands);
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->game, c.game);
    EXPECT_EQ(info->sceneName, c.scene);
  }
  EXPECT_EQ(GameManagement::GetGameLoadInfo(Game::VLBonusStreak)->sceneName, "VLBonusStreak_Trevane");
  EXPECT_EQ(GameManagement::GetHandSpecificSceneName("Spin", 50), "Spin");
  EXPECT_EQ(GameManagement::GetHandSpecificSceneName("Spin", 1), "Spin_SinglePlay");
  EXPECT_EQ(GameManagement::GetHandSpecificSceneName("", 7), "");
}

TEST(GameManagementTest, GamesWithoutARowHaveNoDataNorProgressives) {
  EXPECT_EQ(GameManagement::GetGameData(Game::Penwick), nullptr);
  EXPECT_FALSE(GameManagement::GetGameLoadInfo(Game::Vossack).has_value());
  EXPECT_FALSE(GameManagement::GetGameLoadInfo(Game::Vossack, 3).has_value());
  // An unavailable game still has a row, unlike the games above, so its data can be read.
  EXPECT_FALSE(GameManagement::GetGameData(Game::FourCardRistaneKeno)->IsAvailable);
  EXPECT_TRUE(GameManagement::GetGamesWithProgressiveFeature().empty());
  EXPECT_FALSE(GameManagement::GameHasProgressives(Game::Ondrith));
}

}  // namespace
