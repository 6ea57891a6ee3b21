#pragma once

#include "lobby/seasonal_image.h"

namespace engine {
class Text;
}

// A text that gives way to the season's picture for its asset, once, at start: with a picture
// the image shows and the text hides, otherwise (no season, no picture, no controller) the reverse.
class SeasonalTextToImage : public SeasonalImage {
public:
  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<SeasonalTextToImage>(); }

protected:
  engine::Text* text = nullptr;
};
