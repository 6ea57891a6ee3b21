#pragma once

#include "keno/engine/keno_paytable.h"

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kAmbrelKenoScene = "AmbrelKeno";
// The scarab title's table: with the bonus's 12 rounds at twice the pays its whole return stays
// at or below 100% at every spot count.
inline constexpr KenoPaytable::Key kAmbrelKenoPaytable = KenoPaytable::Key::KenoTable09;
inline constexpr int kAmbrelMinimumSpots = 2;
inline constexpr int kAmbrelMaximumSpots = 10;

// The single-card scarab keno screen (720x1280 portrait): the board with its scarab, the pay
// list with the bonus win, the standard or bonus panel, and the two doors of the bonus.
void BuildAmbrelKenoScreen(engine::Scene& scene);

}  // namespace scenes
