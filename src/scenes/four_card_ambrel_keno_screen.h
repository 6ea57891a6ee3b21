#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace scenes {

// On the built four-card scarab screen: a dimmer over each card button, the bonus counters in
// the play bar's place, the bonus door over the table and a scarab marker on each board cell.
void AddFourCardAmbrelBonusParts(engine::Scene& scene);
// Keeps a scarab screen's content panel inside the device's safe area.
void AddAmbrelScreenSafeArea(engine::SceneObject& content);

}  // namespace scenes
