#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The single-card keno screen's scene name, which is also its game's name.
inline constexpr const char* kClassicKenoScene = "ClassicKeno";

// Builds the single-card keno screen for a 720x1280 portrait canvas: the 8 x 10 number board,
// the ball rail of the 20 drawn numbers, the meters and the control panel, and the round's
// states, game, bets, draw and sounds, paying from KenoTable00.
void BuildClassicKenoScreen(engine::Scene& scene);

}  // namespace scenes
