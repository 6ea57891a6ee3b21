/*
 * Checks that the game catalog agrees with the screens and app configs it points to. One test
 * loads the scene of each available row, once per hand count, and compares the running screen's
 * game and family types with the row. The other follows each listed app's config to its default
 * game, then to that game's row and scene builder. Both need the fixture's scene registration to
 * have run first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "lobby/game_data.h"
#include "lobby/game_management.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "shell/app_config.h"
#include "shell/game_config.h"

namespace {

class GameCatalogTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
  }
  static std::vector<std::string> ScenesOf(const GameData& row) {
    if (!row.MultipleHandsAvailable()) return {row.SceneName};
    std::vector<std::string> scenes;
    for (int hands : *row.AvailableHands) scenes.push_back(GameManagement::GetGameLoadInfo(row, hands).sceneName);
    return scenes;
  }
  static int CountKey(const GameData& row, int hands) { return row.MultipleHandsAvailable() ? hands : 0; }
};

// The menus offer a poker game's families from the catalog: they must be the screen's own game types.
TEST_F(GameCatalogTest, EveryPokerScreenInTheCatalogOffersItsOwnGameTypes) {
  for (const GameData& row : GameManagement::Games()) {
    // A row the menus do not offer has no screen to check.
    if (!row.IsAvailable) continue;
    // A row without hand counts still gets one pass, with 0: that picks the overload without a
    // count below and is also the key for the family lookup.
    std::vector<int> counts = row.MultipleHandsAvailable() ? *row.AvailableHands : std::vector<int>{0};
    for (int hands : counts) {
      const std::string scene =
          hands ? GameManagement::GetGameLoadInfo(row, hands).sceneName : GameManagement::GetGameLoadInfo(row).sceneName;
      SCOPED_TRACE(scene);
      ASSERT_TRUE(engine::SceneManager::Instance().HasBuilder(scene)) << "an offered game has no screen";
      engine::SceneManager::Instance().Load(scene);
      // The instances below are read only after the loaded screen has run three frames.
      for (int i = 0; i < 3; ++i) Frame();
      ASSERT_NE(GameConfig::Instance(), nullptr);
      EXPECT_EQ(GameConfig::Instance()->game, row.game);
      const PaytableController* controller = PaytableController::Instance();
      // A screen with no paytable controller must have a row with no families; the remaining
      // counts are still checked.
      if (!controller) {
        EXPECT_FALSE(row.Families.has_value());
        continue;
      }
      std::vector<Paytable::FamilyType> types;
      for (const GameTypeConfig& config : controller->gameConfigs) types.push_back(config.familyType);
      ASSERT_TRUE(row.Families.has_value());
      const std::vector<Paytable::FamilyType>* listed = row.Families->GetFamilies(hands);
      ASSERT_NE(listed, nullptr);
      // Vector equality also compares order and repeats, so {A, B} against {B, A} fails.
      EXPECT_EQ(*listed, types);
    }
  }
}

TEST_F(GameCatalogTest, EveryAppOpensADefaultGameThatHasARowAndAScreen) {
  for (const char* app : {"Poker", "Spin", "VL", "GLM", "Keno", "Ombrisk", "Corlith", "Brasswell"}) {
    SCOPED_TRACE(app);
    std::string error;
    const auto config = LoadAppConfig(AppConfigPath(app), error);
    ASSERT_TRUE(config.has_value()) << error;
    // An ASSERT here ends the whole test, so later apps go unchecked, while the EXPECT below lets
    // the loop go on.
    const auto info = GameManagement::GetGameLoadInfo(static_cast<Game>(config->defaultGame));
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(engine::SceneManager::Instance().HasBuilder(info->sceneName)) << info->sceneName;
  }
}

}  // namespace
