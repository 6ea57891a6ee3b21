#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Image;
}

// Lights a card-selection button in its own colours or dims it; the colours are the images'
// colours at the first frame.
class MultiCardKenoCardButton : public engine::Component {
public:
  // Scene data.
  std::vector<engine::Image*> btnImages;
  std::vector<engine::Color> normalColors;

  void Start() override;
  void SetActive();
  // Each colour at 0.6 of its red, green and blue, fully opaque.
  void SetInactive();
  void SetColor(bool active);

private:
  void RememberColors();
};
