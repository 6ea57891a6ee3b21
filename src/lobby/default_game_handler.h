#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"

namespace engine {
struct Until;
}

// Which game the app opens at start (the player's last pick, kept across runs) and in which
// order the menus list the games. Main thread only.
class DefaultGameHandler {
public:
  static constexpr const char* kDefaultGameKey = "UniqueDefaultGamePlayerPrefsKey";
  static constexpr const char* kGameOrderKey = "game_order";

  // The stored game, or the app configuration's when none is stored or the stored one cannot
  // open here: no row, no screen in this build, or a game of the other kind of app.
  static Game DefaultGame();
  static void ChangeUsersDefaultGame(Game game);
  // Reads the game order from remote configuration; start-up calls it once it is ready.
  static void Init();
  static void SetGameOrder();
  // None before Init; may be empty after it.
  static const std::optional<std::vector<Game>>& GameOrder();
  static bool Initialised();
  // Ends once the game order is set.
  static engine::Until WaitUntilInitialised();
  static std::string GetFallbackValue();
  static void ResetForTests();
};
