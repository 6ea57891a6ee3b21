#pragma once

#include "engine/event.h"

// The in-game game menu. Only its open and close event exists here; no menu is ever created.
class GameMenu {
public:
  using StateChangeHandler = engine::Event<bool>;

  // Null until the game-menu scene has been loaded.
  static GameMenu* Instance() { return nullptr; }
  // True when the menu opens, false when it closes.
  static StateChangeHandler& OnStateChanged();
};
