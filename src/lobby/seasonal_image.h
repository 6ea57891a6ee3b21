#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "poker/round/seasonal_controller.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// Shows the active season's picture for its asset, once, at start. Without one and with
// disableIfNoImage it hides the image and shows its linked objects instead; otherwise the scene's
// picture stays. A screen without a seasonal controller keeps its scene look.
class SeasonalImage : public engine::Component {
public:
  SeasonalAsset seasonalAsset = SeasonalAsset::Button;
  bool disableIfNoImage = false;
  std::vector<engine::SceneObject*> linkedObjects;  // scene data, not owned

  void Start() override;
  virtual void FallbackToDefaultState();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<SeasonalImage>(); }

protected:
  engine::Image* image = nullptr;
};

// Tints its object's image with the season's colour for its asset, once, at start.
class SeasonalColourImage : public engine::Component {
public:
  SeasonalAsset seasonalAsset = SeasonalAsset::Button;

  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<SeasonalColourImage>(); }

private:
  engine::Image* image = nullptr;
};

// Colours its object's text with the season's colour for its asset, once, at start.
class SeasonalColourText : public engine::Component {
public:
  SeasonalAsset seasonalAsset = SeasonalAsset::Button;

  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<SeasonalColourText>(); }

private:
  engine::Text* text = nullptr;
};
