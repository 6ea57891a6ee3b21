#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

// Draws its object's text or image once more behind it in effectColor, shifted by effectDistance
// (units of the object's rectangle) to each of the four diagonals, so the glyphs or the picture get
// a border. May be added and removed at run time.
class Outline : public Component {
public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};

  std::unique_ptr<Component> Clone() const override { return CloneAs<Outline>(); }

  // The object's enabled outline that is not being removed, or none.
  static const Outline* LiveOn(const SceneObject& object);
};

}  // namespace engine
