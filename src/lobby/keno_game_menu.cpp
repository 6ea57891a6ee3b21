#include "lobby/keno_game_menu.h"

#include "lobby/game_config.h"
#include "lobby/game_management.h"
#include "shell/app_constants.h"
#include "shell/loading.h"

Game KenoGameMenu::CurrentGame() const {
  if (const GameConfig* config = GameConfig::Instance()) return config->game;
  return static_cast<Game>(AppConstants::DefaultGame());
}

void KenoGameMenu::GameMenuItemPressed(KenoGameMenuItem& item) {
  if (Loading::IsLoading()) return;
  GamePressed = true;
  ActiveGameItem = &item;
  if (item.game == CurrentGame() && Loading::DefaultGameLoaded()) {
    Close();
    return;
  }
  const std::optional<GameLoadInfo> info = GameManagement::GetGameLoadInfo(item.game);
  if (!info) return;
  Loading::Load(*info, 0.0f, [] {
    if (KenoGameMenu* menu = Instance()) menu->Close();
  });
}
