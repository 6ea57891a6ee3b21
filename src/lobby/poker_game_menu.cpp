#include "lobby/poker_game_menu.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "lobby/game_config.h"
#include "lobby/game_management.h"
#include "poker/core/paytable_controller.h"
#include "shell/app_constants.h"
#include "shell/loading.h"

Game PokerGameMenu::CurrentGame() const {
  if (const GameConfig* config = GameConfig::Instance()) return config->game;
  return static_cast<Game>(AppConstants::DefaultGame());
}

void GameMenuItem::SetActiveGame(bool active) {
  if (highlight) highlight->SetActive(active);
}

void PokerGameMenuItem::OnPress() {
  if (clickOverride) {
    clickOverride(*this);
  } else if (PokerGameMenu* menu = PokerGameMenu::Instance()) {
    menu->GameMenuItemPressed(*this);
  }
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

void PokerGameMenu::GameGroupButtonPressed(int group) {
  if (Loading::IsLoading() || group < 0 || group >= static_cast<int>(gameGroups.size())) return;
  activeGameTab = group;
  const std::vector<Paytable::FamilyType>& families = gameGroups[static_cast<std::size_t>(group)].families;
  for (PokerGameMenuItem* item : games)
    item->Object().SetActive(std::find(families.begin(), families.end(), item->familyType) != families.end());
  OnGameGroupChanged().Raise(gameGroups[static_cast<std::size_t>(group)]);
}

void PokerGameMenu::GameMenuItemPressed(PokerGameMenuItem& item) {
  if (Loading::IsLoading() || activeGameTab < 0) return;
  const Game game = gameGroups[static_cast<std::size_t>(activeGameTab)].game;
  GamePressed = true;
  const bool loadedHere = GameConfig::Instance() && game == CurrentGame();
  if (loadedHere && ActiveGameItem == &item) {
    Close();
    return;
  }
  ActiveGameItem = &item;
  const std::optional<GameLoadInfo> info = GameManagement::GetGameLoadInfo(game);
  if (!info) return;
  const Paytable::FamilyType family = item.familyType;
  if (loadedHere && Loading::DefaultGameLoaded()) {
    Loading::LoadGameFamily(*info, [family] {
      if (PaytableController* controller = PaytableController::Instance()) controller->LoadGameType(family);
      if (PokerGameMenu* menu = Instance()) menu->Close();
    });
    return;
  }
  Loading::Load(*info, family, 0.0f, [] {
    if (PokerGameMenu* menu = Instance()) menu->Close();
  });
}
