#pragma once

#include <vector>

#include "engine/event.h"
#include "lobby/game_menu.h"
#include "shell/game.h"

struct GameMenuGroup;
namespace engine {
class Button;
}

// An entry of a game menu; its highlight marks the game being played.
class GameMenuItem : public engine::Component {
public:
  engine::SceneObject* highlight = nullptr;
  void SetActiveGame(bool active);
};

// One entry of the keno game menu: the game it loads.
class KenoGameMenuItem : public GameMenuItem {
public:
  Game game = Game::SinglePlay;
  // The jackpot marker, shown while the jackpots run only for a game that has them.
  engine::SceneObject* progressivesDisplay = nullptr;

  void OnEnable() override;
  // Ignored while a load runs.
  void ButtonPressed();
};

// A keno game's button whose press does nothing of its own.
class KenoGameMenuButton : public engine::Component {
public:
  Game game = Game::SinglePlay;
  engine::Button* btn = nullptr;

  void Start() override;
  void OnPressed() {}

private:
  engine::Subscription click_;
};

// The game menu of the keno apps: one entry a game, ordered by the game order.
class KenoGameMenu : public GameMenu {
public:
  // Raised (with none) once the entries were reordered.
  static engine::Event<const GameMenuGroup*>& OnGamesReOrdered();

  // The menu's entries, in scene order (scene data).
  std::vector<KenoGameMenuItem*> games;
  // The entry last pressed; null before the first press.
  KenoGameMenuItem* ActiveGameItem = nullptr;
  // Opens the game-info dialog; a menu without one keeps its scene order (scene data).
  engine::SceneObject* GameInfoButton = nullptr;

  // The game menu when it is the keno one, else null.
  static KenoGameMenu* Instance() { return dynamic_cast<KenoGameMenu*>(GameMenu::Instance()); }

  void Start() override;
  // Moves each entry to the places its game has in the game order, once that is known.
  engine::Routine ReOrderGames();
  void UpdateHighlightedGameMenuItem() override;
  // Hides the entries of games without an available row or a built screen.
  void DisableUnavailableGames() override;
  // Loads the entry's game and closes the menu once it is up; the loaded game only closes the
  // menu. Ignored while a load runs.
  void GameMenuItemPressed(KenoGameMenuItem& item);
  void LogGameStart(const KenoGameMenuItem& item);
  std::string GetLastPlayedLog() const override;
  int GetMaximumNumberOfActiveGameButtons() const override { return static_cast<int>(games.size()); }
};

// Whether the menus can offer a game: its row is available and its screen is built. A game left
// out is logged once a run.
bool GameCanBeOffered(Game game, const char* sceneName);
