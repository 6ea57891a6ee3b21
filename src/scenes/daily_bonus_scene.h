#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Additive_DailyBonus": the daily bonus panel with its wheel, benefit groups, counters and skip
// button, kept for the run by its controller.
void BuildDailyBonusScene(engine::Scene& scene);

}  // namespace scenes
