#pragma once

#include "economy/app_investigator_bridge.h"
#include "shell/dialog.h"

class MoreGameButton;

// Offers one sibling app on its one tile.
class MoreGamesPopupDialog : public Dialog {
public:
  // Scene data, not owned; a popup without a tile only keeps the record.
  MoreGameButton* moreGameButton = nullptr;
  // The record the popup was built with.
  AppData app;

  // Gives the tile the app's record and sets the tile up for it.
  void BuildGameList(const AppData& app);
};
