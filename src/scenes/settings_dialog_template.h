#pragma once

namespace scenes {

// Registers the settings dialog and its option pages, each page under its content key.
void RegisterSettingsDialogTemplates();

}  // namespace scenes
