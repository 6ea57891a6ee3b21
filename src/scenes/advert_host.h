#pragma once

namespace scenes {

// The advert manager, the sibling-app bridge, the cross-promotion lists and the reward clock, in
// the scene that survives screen changes. Does nothing once they exist. Main thread only.
void AddAdvertHost();
// The same for a screen opened on its own (scripts, the --game option), which also starts the
// ad networks when the start-up steps have not.
void EnsureAdvertHost();

}  // namespace scenes
