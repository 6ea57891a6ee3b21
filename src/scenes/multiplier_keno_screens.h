#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kVLKenoScene = "VLKeno";
inline constexpr const char* kFourCardVLKenoScene = "FourCardVLKeno";
// The Varnel screens pay from their own table (VarnelKenoPaytable); the award table covers 0 to
// 8 picks.
inline constexpr int kVLKenoMaximumPicks = 8;

inline constexpr const char* kFourCardGlintmarkScene = "FourCardGlintmark";
// The multiplier-ball screen pays from its own table (GlintmarkKenoPaytable).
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
