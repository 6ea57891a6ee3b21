#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

// Registers the templates of the terms, about, forced-upgrade, suspended-player, responsible-play
// and account (sign-in, sign-up, merge, deletion) dialogs. Main thread only.
void RegisterAccountDialogTemplates();

// The lobby's sign-in panel: the player's state, the sign-in buttons, sign-out and deletion.
// Hidden until opened; answers the panel.
engine::SceneObject& AddSignInPanel(engine::SceneObject& canvas);
// The drop-down entry that opens the sign-in panel.
void AddSignInEntry(engine::SceneObject& dropDown, engine::SceneObject& panel);
// The sign-in prompt over the loading screen, shown in the sessions its component picks.
engine::SceneObject& AddSocialLoginPrompt(engine::SceneObject& canvas);

}  // namespace scenes
