/*
 * Forwards the button's open request to DialogSystem's achievements view.
 */
#include "economy/open_achievements_dialog.h"

#include "shell/dialog_system.h"

void OpenAchievementsDialog::OpenDialogOfType() { DialogSystem::OpenAchievementsDialog(); }
