#pragma once

#include <string>

#include "lobby/game.h"

// One catalog row; read-only once the catalog has built it.
struct GameData {
  Game game = Game::SinglePlay;
  std::string SceneName;
  std::string FormattedName;
  bool HasProgressiveFeature = false;
  bool IsAvailable = false;
};

// What the loading service loads for a game.
struct GameLoadInfo {
  Game game = Game::SinglePlay;
  std::string sceneName;
};
