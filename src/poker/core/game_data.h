#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "poker/core/paytable.h"
#include "shell/game.h"

// The paytable families a game offers at each hand count (0 for a game with one count).
class GameFamilies {
public:
  Game game = Game::SinglePlay;
  std::map<int, std::vector<Paytable::FamilyType>> families;

  // Null when the game lists nothing for that count.
  const std::vector<Paytable::FamilyType>* GetFamilies(int hands) const;
};

// The built-in family table of the catalog, created once on first use.
class GameFamilyData {
public:
  static const std::vector<GameFamilies>& Families();
  // The first entry for the game; null when it has none.
  static const GameFamilies* GetGameFamilies(Game game);
};

// One catalog row; read-only once the catalog has built it.
struct GameData {
  Game game = Game::SinglePlay;
  std::string SceneName;
  std::string FormattedName;
  bool HasProgressiveFeature = false;
  bool IsAvailable = false;
  // The hand counts offered, the first being the default; none or one: one scene without suffix.
  std::optional<std::vector<int>> AvailableHands;
  std::optional<GameFamilies> Families;

  bool MultipleHandsAvailable() const { return AvailableHands && AvailableHands->size() > 1; }
};

// What the loading service loads for a game.
struct GameLoadInfo {
  Game game = Game::SinglePlay;
  std::string sceneName;
};
