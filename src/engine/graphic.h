#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

// Something drawn in a canvas: images and texts. A graphic that is a raycast target takes pointer
// hits over its rectangle (see EventSystem). Disabling the component hides it.
class Graphic : public Component {
public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Colour alpha times the canvas groups' alpha above.
  Graphic();
  Graphic(const Graphic&);
  Graphic& operator=(const Graphic&) = delete;
  ~Graphic() override;

  float EffectiveAlpha() const;
};

}  // namespace engine
