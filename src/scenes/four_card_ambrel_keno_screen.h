#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// On the built four-card scarab screen: a dimmer over each card button, the bonus counters in
// the play bar's place, the bonus door over the table and a scarab marker on each board cell.
void AddFourCardAmbrelBonusParts(engine::Scene& scene);

}  // namespace scenes
