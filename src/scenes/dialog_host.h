#pragma once

namespace scenes {

// Creates the app's one dialog manager, with a canvas over every screen for its dialogs, in the
// scene that survives screen changes. Does nothing once it exists. Main thread only.
void EnsureDialogSystem();

}  // namespace scenes
