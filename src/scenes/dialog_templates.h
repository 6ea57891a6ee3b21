#pragma once

namespace scenes {

// Registers the templates of the dialogs a poker screen opens. Main thread only.
void RegisterDialogTemplates();

}  // namespace scenes
