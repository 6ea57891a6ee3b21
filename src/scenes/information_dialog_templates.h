#pragma once

namespace scenes {

// Registers the templates of the FAQ, game-information and survey dialogs. Main thread only.
void RegisterInformationDialogTemplates();

}  // namespace scenes
