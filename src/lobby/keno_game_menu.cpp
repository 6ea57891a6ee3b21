#include "lobby/keno_game_menu.h"

#include "lobby/game_config.h"
#include "shell/app_constants.h"

Game KenoGameMenu::CurrentGame() const {
  if (const GameConfig* config = GameConfig::Instance()) return config->game;
  return static_cast<Game>(AppConstants::DefaultGame());
}
