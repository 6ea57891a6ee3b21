#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kVLKenoScene = "VLKeno";
inline constexpr const char* kFourCardVLKenoScene = "FourCardVLKeno";

// Four Varnel cards on the Varnel board display: each card's row shows the multiplier it earned
// for its next game and the one paying now.
void BuildVLKenoScreen(engine::Scene& scene);
// The same game on the four-card star screen.
void BuildFourCardVLKenoScreen(engine::Scene& scene);

}  // namespace scenes
