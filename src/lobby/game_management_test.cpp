/*
 * Pins the text form of the games and the catalog's lookups, including games that have no row. The
 * tests read the shared table as built and do not change it.
 */
#include "lobby/game_management.h"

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
  // The number matters as well as the name, since GameMenu casts a configured integer to Game.
  EXPECT_EQ(static_cast<int>(Game::Bellquist), 32);
  // The count is one past the last member and so has no name.
  EXPECT_EQ(GameName(static_cast<Game>(kGameCount)), "");
}

TEST(GameManagementTest, LooksUpRowsByGameAndByExactSceneName) {
  const auto info = GameManagement::GetGameLoadInfo(Game::FourCardKenoNew);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->sceneName, "FourCardOmbrisk");
  EXPECT_EQ(GameManagement::GetGameData(Game::EightCardKeno)->FormattedName, "Eight Card Keno");

  EXPECT_EQ(GameManagement::GetGameFromSceneName("EightCard"), Game::EightCardKeno);
  EXPECT_FALSE(GameManagement::GetGameFromSceneName("eightcard").has_value());
  // The enum name is not a scene name; this game's scene is FourCardOmbrisk.
  EXPECT_FALSE(GameManagement::GetGameFromSceneName("FourCardKenoNew").has_value());

  EXPECT_EQ(GameManagement::GetGameLoadInfo(Game::Tamberly)->sceneName, "Poker_Tamberly");
  EXPECT_EQ(GameManagement::GetGameFromSceneName("Poker_SinglePlay"), Game::SinglePlay);
}

// These games are valid enum members, so a missing row must give an empty answer and not a
// failure. Ondrith has a row but no progressive feature.
TEST(GameManagementTest, GamesWithoutARowHaveNoDataNorProgressives) {
  EXPECT_EQ(GameManagement::GetGameData(Game::Corlith), nullptr);
  EXPECT_EQ(GameManagement::GetGameData(Game::VL), nullptr);
  EXPECT_FALSE(GameManagement::GetGameLoadInfo(Game::VL).has_value());
  EXPECT_TRUE(GameManagement::GetGamesWithProgressiveFeature().empty());
  EXPECT_FALSE(GameManagement::GameHasProgressives(Game::Ondrith));
}

}  // namespace
