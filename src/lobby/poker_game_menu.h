#pragma once

#include "lobby/game_menu.h"

// The game menu of poker screens; none exists yet.
class PokerGameMenu : public GameMenu {
public:
  static PokerGameMenu* Instance() { return nullptr; }
  void Open() {}
};
