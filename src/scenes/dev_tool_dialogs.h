#pragma once

namespace scenes {

// Development builds: registers the admin dialog's template and those of the dialogs it opens
// (purchase complete and failed, welcome). Elsewhere it registers nothing. The level-up dialog
// keeps no template yet: the rounds push it too, and it would stop them.
void RegisterDevToolDialogTemplates();

}  // namespace scenes
