#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

// The achievements' tracker and unlock pop-up over every screen, made once for the run.
void EnsureAchievementHost();
// The achievements dialog's template and its row template.
void RegisterAchievementDialogTemplates();
// The scrolling list of achievements, stretched over parent inside those margins.
engine::SceneObject& AddAchievementsList(engine::SceneObject& parent, float side, float bottom, float top);

}  // namespace scenes
