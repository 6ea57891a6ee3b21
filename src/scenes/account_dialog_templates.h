#pragma once

namespace scenes {

// Registers the templates of the terms, about, forced-upgrade, suspended-player and
// responsible-play dialogs. Main thread only.
void RegisterAccountDialogTemplates();

}  // namespace scenes
