#pragma once

#include <optional>
#include <string>
#include <vector>

#include "poker/core/game_data.h"

// The built-in game catalog, created once on first use. Main thread only.
class GameManagement {
public:
  static const std::vector<GameData>& Games();
  // Null when the catalog has no row for the game.
  static const GameData* GetGameData(Game game);
  // A row with several hand counts loads its first count's scene.
  static std::optional<GameLoadInfo> GetGameLoadInfo(Game game);
  static GameLoadInfo GetGameLoadInfo(const GameData& row);
  // A count the row does not offer is logged and its default count loads instead.
  static std::optional<GameLoadInfo> GetGameLoadInfo(Game game, int hands);
  static GameLoadInfo GetGameLoadInfo(const GameData& row, int hands);
  static std::string GetHandSpecificSceneName(const std::string& baseScene, int hands);
  static std::optional<Game> GetGameFromSceneName(const std::string& sceneName);
  static bool GameHasProgressives(Game game);
  static std::vector<Game> GetGamesWithProgressiveFeature();
  // This catalog has no progressive game; tests flag rows to exercise the jackpots.
  static void SetProgressiveForTests(Game game, bool progressive);
  static void ResetForTests();
};
