#include "lobby/poker_game_menu.h"

#include "poker/core/paytable_controller.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "shell/loading.h"

void GameMenuItem::SetActiveGame(bool active) {
  if (highlight) highlight->SetActive(active);
}

void PokerGameMenu::LogGameStart(const PokerGameMenuItem& item) {
  engine::Log::Info("Game start from the menu: " + Paytable::FamilyTypeName(item.familyType));
}

void PokerGameMenu::LoadDefaultPaytable(Paytable::FamilyType family, bool hideMenu) {
  if (!Loading::DefaultGameLoaded()) return;
  if (PaytableController* controller = PaytableController::Instance()) controller->LoadGameType(family);
  if (hideMenu) Close();
}

PokerGameMenu::GameGroupChangedHandler& PokerGameMenu::OnGameGroupChanged() {
  static GameGroupChangedHandler event;
  return event;
}
