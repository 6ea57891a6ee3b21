#pragma once

#include <functional>
#include <vector>

#include "poker/core/game_type_config.h"
#include "poker/core/paytable.h"

namespace engine {
class SceneObject;
}
class BetLimits;

namespace scenes {

// The pay schedules built into the program, grouped by the game they are a schedule of, in
// FamilyType order. Each type's first family is its default; the first type is the screen's
// default game.
struct GameTypeFamilies {
  Paytable::FamilyType familyType;
  std::vector<Paytable::Family> families;
};
const std::vector<GameTypeFamilies>& BuiltInGameTypes();

// One paytable object per family under holder, filled from its schedule and limited by the
// screen's bet manager (not owned), and the game types over them.
std::vector<GameTypeConfig> BuildGameTypes(engine::SceneObject& holder, const BetLimits* betLimits);
// The same with the family's own paytable component, which addPaytable puts on the object given.
std::vector<GameTypeConfig> BuildGameTypesOf(engine::SceneObject& holder, const BetLimits* betLimits,
                                             const std::function<Paytable&(engine::SceneObject&)>& addPaytable);

}  // namespace scenes
