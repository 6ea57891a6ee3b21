#pragma once

namespace scenes {

// Creates the app's one dialog manager, with a canvas over every screen for its dialogs, in the
// scene that survives screen changes, and starts loading its dialog sets. Does nothing once it
// exists. Main thread only.
void EnsureDialogSystem();
// The same manager without loading its sets, for the start-up scene, whose steps load them.
void AddDialogHost();

}  // namespace scenes
