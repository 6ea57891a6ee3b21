#pragma once

// A poker menu with tabs on a tab list, over the UI tests' screen and canvas.

#include <string>
#include <vector>

#include "engine/stored_settings.h"
#include "engine/ui_test_fixture.h"
#include "lobby/default_game_handler.h"
#include "lobby/game_menu.h"
#include "lobby/poker_game_menu.h"
#include "lobby/scroll_controller.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "shell/aspect_ratio_detector.h"

class MenuLayoutTest : public engine::UiTest {
protected:
  void SetUp() override {
    engine::UiTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Reset();
  }
  void TearDown() override {
    engine::UiTest::TearDown();
    Reset();
  }
  static void Reset() {
    AppConstants::ResetForTests();
    RemoteConfigManager::ResetForTests();
    DefaultGameHandler::ResetForTests();
    GameMenu::ResetForTests();
    ScrollController::ResetForTests();
    AspectRatioDetector::Reset();
  }

  // A started poker menu with a tab a game; every tab shown whether or not its screen is built.
  PokerGameMenu& StartPokerMenu(const std::vector<std::pair<Game, engine::SceneObject*>>& tabs,
                                const std::vector<PokerGameMenuItem*>& items = {}) {
    engine::SceneObject& object = ActiveScene().CreateObject("Menu");
    auto& menu = object.AddComponent<PokerGameMenu>();
    for (const auto& [game, tab] : tabs) {
      GameMenuGroup group{game};
      group.tab = tab;
      menu.gameGroups.push_back(group);
    }
    menu.games = items;
    Frames(1);
    for (const GameMenuGroup& group : menu.gameGroups) group.tab->SetActive(true);
    return menu;
  }

  static engine::Vector2 WorldCenter(const engine::SceneObject& object) {
    const engine::RectTransform& rect = *object.Rect();
    return rect.WorldMatrix().Apply(rect.Rect().Center());
  }
};
