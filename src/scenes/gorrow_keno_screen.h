#pragma once

#include "keno/engine/keno_paytable.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
class GorrowAnimationController;

namespace scenes {

struct KenoScreenParts;

inline constexpr const char* kGorrowKenoScene = "GorrowKeno";
// The table of both egg titles: with the eggs' multipliers it returns about 95% of the bet on one
// card (three eggs) and about 91.5% on four (four eggs a card) at every spot count.
inline constexpr KenoPaytable::Key kGorrowKenoPaytable = KenoPaytable::Key::KenoTable01;

// Single-card keno with three multiplier eggs per game: the classic screen's layout with the
// Gorrow cells, eggs, scenery, pterodactyl fly-by and information panels.
void BuildGorrowKenoScreen(engine::Scene& scene);
// The volcano and the four characters, on layer (which fills the screen's canvas), for controller.
void AddGorrowScenery(engine::SceneObject& layer, GorrowAnimationController& controller);
// One slot per draw index for the balls to fly in.
void BuildGorrowBallSlots(const KenoScreenParts& built);

inline constexpr const char* kFourCardGorrowScene = "FourCardGorrow";
// Four cards on the star board with four eggs each, the per-card multipliers on the pay rows and
// the pterodactyl that delivers the multiplier eggs before the roll-up.
void BuildFourCardGorrowScreen(engine::Scene& scene);

}  // namespace scenes
