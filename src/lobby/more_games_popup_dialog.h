#pragma once

#include "economy/app_investigator_bridge.h"
#include "shell/dialog.h"

// Offers one sibling app.
class MoreGamesPopupDialog : public Dialog {
public:
  // Gives the dialog's tile the app's record.
  void BuildGameList(const AppData& app) { this->app = app; }

  AppData app;
};
