#pragma once

namespace scenes {

// Registers the template of the level-up dialog the poker and keno screens open. Main thread only.
void RegisterLevelUpDialogTemplate();

}  // namespace scenes
