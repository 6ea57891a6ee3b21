#pragma once

#include <string>
#include <vector>

#include "keno/engine/keno_paytable.h"
#include "keno/games/ambrel_sprite_numbers.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
}  // namespace engine

namespace scenes {

inline constexpr const char* kAmbrelKenoScene = "AmbrelKeno";
// The scarab title's table: with the bonus's 12 rounds at twice the pays it returns 94% to 96% of
// the bet at every spot count it offers; it pays nothing on 2 spots.
inline constexpr KenoPaytable::Key kAmbrelKenoPaytable = KenoPaytable::Key::KenoTable09;
inline constexpr int kAmbrelMinimumSpots = 3;
inline constexpr int kAmbrelMaximumSpots = 10;

// The single-card scarab keno screen (720x1280 portrait): the board with its scarab, the pay
// list with the bonus win, the standard or bonus panel, and the two doors of the bonus.
void BuildAmbrelKenoScreen(engine::Scene& scene);

// The scarab titles' door digits: their pictures 0 to 9, and a hidden row of digit images
// centred below the middle of the door.
AmbrelSpriteNumbers::Sprites AmbrelDigitPictures();
std::vector<engine::Image*> AddAmbrelDoorDigits(engine::SceneObject& door);
// A hidden row of places digit images named name0, name1, ... in an object named name + "s".
struct AmbrelDigitRow {
  engine::SceneObject* row = nullptr;
  std::vector<engine::Image*> digits;
};
AmbrelDigitRow AddAmbrelDigitRow(engine::SceneObject& parent, const std::string& name, int places, float width,
                                 float height);

}  // namespace scenes
