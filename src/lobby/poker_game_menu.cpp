#include "lobby/poker_game_menu.h"

#include "poker/core/paytable_controller.h"
#include "shell/loading.h"

void PokerGameMenu::LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu) {
  if (!Loading::DefaultGameLoaded()) return;
  if (PaytableController* controller = PaytableController::Instance()) controller->LoadGameType(family);
  if (hideMenu) Close();
}

PokerGameMenu::GameGroupChangedHandler& PokerGameMenu::OnGameGroupChanged() {
  static GameGroupChangedHandler event;
  return event;
}
