#include "lobby/game_menu.h"

GameMenu::StateChangeHandler& GameMenu::OnStateChanged() {
  static StateChangeHandler event;
  return event;
}
