#pragma once

#include "lobby/game.h"
#include "lobby/game_menu.h"

// The game menu of keno screens.
class KenoGameMenu : public GameMenu {
public:
  // The game menu when it is the keno one, else null.
  static KenoGameMenu* Instance() { return dynamic_cast<KenoGameMenu*>(GameMenu::Instance()); }
  // The game of the loaded screen, or the app's default game between screens.
  virtual Game CurrentGame() const;
};
