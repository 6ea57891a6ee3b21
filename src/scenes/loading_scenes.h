#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The start-up scene: the start-up object and the long-lived loading screen with its coordinator.
void BuildMotherScene(engine::Scene& scene);
// The lobby stand-in: a small games button over the screen that opens one button per catalog row.
void BuildGameMenuScene(engine::Scene& scene);
// Nothing: the scene between two games, so the old one is gone before the new one loads.
void BuildMemoryFlushScene(engine::Scene& scene);

}  // namespace scenes
