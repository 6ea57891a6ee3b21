#pragma once

#include "engine/event.h"
#include "lobby/game.h"
#include "lobby/game_menu.h"
#include "poker/core/paytable.h"

// The game menu of poker screens.
class PokerGameMenu : public GameMenu {
public:
  // The game menu when it is the poker one, else null.
  static PokerGameMenu* Instance() { return dynamic_cast<PokerGameMenu*>(GameMenu::Instance()); }
  // Once the default game has loaded: loads the family's paytable on the screen, closing the
  // menu when asked.
  void LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu);

  // Raised with the game of the tab the player switched to.
  static inline engine::Event<Game> OnGameGroupChanged;
};
