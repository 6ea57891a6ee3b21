#pragma once

namespace scenes {

// Registers the templates of the rating prompt and its follow-ups. Main thread only.
void RegisterRatingDialogTemplates();

}  // namespace scenes
