#include "lobby/default_game_handler.h"

#include "shell/app_constants.h"

// Stand-in until the game order lands: the app configuration's default game.
Game DefaultGameHandler::DefaultGame() { return static_cast<Game>(AppConstants::DefaultGame()); }
void DefaultGameHandler::Init() {}
void DefaultGameHandler::ChangeUsersDefaultGame(Game) {}
void DefaultGameHandler::ResetForTests() {}
