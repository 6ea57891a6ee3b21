#pragma once

namespace scenes {

// Registers the templates of the FAQ and game-information dialogs. Main thread only.
void RegisterInformationDialogTemplates();

}  // namespace scenes
