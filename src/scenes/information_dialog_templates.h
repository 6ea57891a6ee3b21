#pragma once

namespace scenes {

// Registers the templates of the FAQ, game-information and survey dialogs and of the dialog
// that shows a link or text the desktop could not hand on. Main thread only.
void RegisterInformationDialogTemplates();

}  // namespace scenes
