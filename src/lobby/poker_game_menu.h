#pragma once

#include "engine/event.h"
#include "lobby/game.h"
#include "lobby/game_menu.h"
#include "poker/core/paytable.h"

// A group of the poker game menu: the game the player switches to.
struct GameMenuGroup {
  Game game = Game::SinglePlay;
};

// The game menu of poker screens.
class PokerGameMenu : public GameMenu {
public:
  using GameGroupChangedHandler = engine::Event<const GameMenuGroup&>;
  // Raised with the group the player switched to.
  static GameGroupChangedHandler& OnGameGroupChanged();

  // The game menu when it is the poker one, else null.
  static PokerGameMenu* Instance() { return dynamic_cast<PokerGameMenu*>(GameMenu::Instance()); }
  // Once the default game has loaded: loads the family's paytable on the screen, closing the
  // menu when asked.
  void LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu);

};
