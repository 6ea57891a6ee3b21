#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "lobby/game.h"
#include "lobby/game_menu.h"
#include "poker/core/paytable.h"

// A tab of the poker game menu: the game the player switches to, and the pay-schedule families
// it offers (scene data).
struct GameMenuGroup {
  Game game = Game::SinglePlay;
  std::vector<Paytable::FamilyType> families{};

  const std::vector<Paytable::FamilyType>& GetFamilies() const { return families; }
};

// An entry of a game menu; its highlight marks the game being played.
class GameMenuItem : public engine::Component {
public:
  engine::SceneObject* highlight = nullptr;
  void SetActiveGame(bool active);
};

// One family button of the poker game menu. A click override, when set, runs in place of the
// normal press.
class PokerGameMenuItem : public GameMenuItem {
public:
  Paytable::FamilyType familyType = Paytable::JacksBetter;
  std::function<void(PokerGameMenuItem&)> clickOverride;

  // The override when one is set, else the poker menu's press.
  void OnPress();
};

// The game menu of poker screens.
class PokerGameMenu : public GameMenu {
public:
  using GameGroupChangedHandler = engine::Event<const GameMenuGroup&>;
  // Raised with the group the player switched to.
  static GameGroupChangedHandler& OnGameGroupChanged();

  // The tabs and the family buttons (scene data). A button is offered while its object is active.
  std::vector<GameMenuGroup> gameGroups;
  std::vector<PokerGameMenuItem*> games;
  // Index into gameGroups of the selected tab; none before the first selection.
  int activeGameTab = -1;
  PokerGameMenuItem* ActiveGameItem = nullptr;
  bool GamePressed = false;

  // The game menu when it is the poker one, else null.
  static PokerGameMenu* Instance() { return dynamic_cast<PokerGameMenu*>(GameMenu::Instance()); }
  // The game of the loaded screen, or the app's default game between screens.
  Game CurrentGame() const;
  // Once the default game has loaded: loads the family's paytable on the screen, closing the
  // menu when asked.
  void LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu);
  // Selects the tab and offers its families. Ignored while a load runs.
  void GameGroupButtonPressed(int group);
  // Plays the family on the selected tab's game: in place when that game is loaded, else after
  // loading its screen. Ignored while a load runs.
  void GameMenuItemPressed(PokerGameMenuItem& item);
  // Records that a game was started from the item.
  void LogGameStart(const PokerGameMenuItem& item);
};
