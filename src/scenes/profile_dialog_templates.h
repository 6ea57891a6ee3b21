#pragma once

namespace scenes {

// Registers the templates of the three profile dialog versions. Main thread only.
void RegisterProfileDialogTemplates();

}  // namespace scenes
