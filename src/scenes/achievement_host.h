#pragma once

namespace scenes {

// The achievements' tracker and unlock pop-up over every screen, made once for the run.
void EnsureAchievementHost();
// The achievements dialog's template and its row template.
void RegisterAchievementDialogTemplates();

}  // namespace scenes
