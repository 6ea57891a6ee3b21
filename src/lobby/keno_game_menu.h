#pragma once

#include <vector>

#include "engine/component.h"
#include "lobby/game.h"
#include "lobby/game_menu.h"

// One entry of the keno game menu: the game it loads.
class KenoGameMenuItem : public engine::Component {
public:
  Game game = Game::SinglePlay;
};

// The game menu of keno screens.
class KenoGameMenu : public GameMenu {
public:
  // The menu's entries, in scene order (scene data).
  std::vector<KenoGameMenuItem*> games;
  // The entry last pressed; null before the first press.
  KenoGameMenuItem* ActiveGameItem = nullptr;
  bool GamePressed = false;

  // The game menu when it is the keno one, else null.
  static KenoGameMenu* Instance() { return dynamic_cast<KenoGameMenu*>(GameMenu::Instance()); }
  // The game of the loaded screen, or the app's default game between screens.
  virtual Game CurrentGame() const;
  // Loads the entry's game and closes the menu once it is up; the loaded game only closes the
  // menu. Ignored while a load runs.
  void GameMenuItemPressed(KenoGameMenuItem& item);
};
