#pragma once

#include "keno/engine/keno_paytable.h"

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kVLKenoScene = "VLKeno";
inline constexpr const char* kFourCardVLKenoScene = "FourCardVLKeno";
// The Varnel screens' table: the lowest return with the next-game multipliers of all the
// built-in tables.
inline constexpr KenoPaytable::Key kVLKenoPaytable = KenoPaytable::Key::KenoTable10;
inline constexpr int kVLKenoMaximumPicks = 8;

inline constexpr const char* kFourCardGlintmarkScene = "FourCardGlintmark";
// A table whose return, the ball's multiplier included, stays below the stake at every spot count.
inline constexpr KenoPaytable::Key kGlintmarkPaytable = KenoPaytable::Key::KenoTable02;
inline constexpr int kGlintmarkMaximumPicks = 10;

// Four Varnel cards on the Varnel board display: each card's row shows the multiplier it earned
// for its next game and the one paying now.
void BuildVLKenoScreen(engine::Scene& scene);
// The same game on the four-card star screen.
void BuildFourCardVLKenoScreen(engine::Scene& scene);
// Four cards on the star screen with the multiplier ball: its main display over the board and
// one by each card's row.
void BuildFourCardGlintmarkScreen(engine::Scene& scene);

}  // namespace scenes
