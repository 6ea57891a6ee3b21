#pragma once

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
};

// One family button of the poker game menu.
class PokerGameMenuItem : public engine::Component {
public:
  Paytable::FamilyType familyType = Paytable::JacksBetter;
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
};
