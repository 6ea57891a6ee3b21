#pragma once

namespace scenes {

// Registers the templates of the picture selector, the friends view, the send-gifts dialog and
// its row. Main thread only.
void RegisterSocialDialogTemplates();

}  // namespace scenes
