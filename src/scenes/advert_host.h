#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

// The advert manager, the sibling-app bridge, the cross-promotion lists, the reward clock and the
// hourly bonus clock, in the scene that survives screen changes. Does nothing once they exist.
// Main thread only.
void AddAdvertHost();
// The same for a screen opened on its own (scripts, the --game option), which also starts the
// ad networks when the start-up steps have not.
void EnsureAdvertHost();
// The rewarded-video button, filling the place it is put in; storeLayout words its label for the store.
void AddRewardVideoButton(engine::SceneObject& place, bool storeLayout);

}  // namespace scenes
