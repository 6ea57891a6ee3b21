#pragma once

namespace scenes {

// Registers the templates of the first session's notification, welcome and tutorial prompt
// dialogs. Main thread only.
void RegisterFirstSessionDialogTemplates();

}  // namespace scenes
