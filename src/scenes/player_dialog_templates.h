#pragma once

namespace scenes {

// Registers the templates of the help, pay-table, jackpot, tutorial-reward and cross-promotion
// dialogs. Main thread only.
void RegisterPlayerDialogTemplates();

}  // namespace scenes
