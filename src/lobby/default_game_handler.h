#pragma once

#include "lobby/game.h"

// Which game the app opens at start.
class DefaultGameHandler {
public:
  static Game DefaultGame();
  // Reads the game order from remote configuration.
  static void Init();
  static void ChangeUsersDefaultGame(Game game);
  static void ResetForTests();
};
