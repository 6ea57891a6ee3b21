#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/sprite.h"
#include "shell/app_config.h"

// Puts the running app's own picture and scale on its object's image, at start; an app without
// an entry keeps the scene's picture.
class AppSpecificSpriteOverride : public engine::Component {
public:
  struct AppSprite {
    AppType app = AppType::Poker;
    std::shared_ptr<const engine::Sprite> sprite;
    engine::Vector2 scale{1, 1};
  };
  std::vector<AppSprite> appSprites;

  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<AppSpecificSpriteOverride>(); }
};

// Puts the running app's own picture on its object's image at creation; in an app without an
// entry the object is switched off, since the picture does not exist there.
class AppSpecificImage : public engine::Component {
public:
  struct AppImageMap {
    ::AppType AppType = ::AppType::Poker;
    std::shared_ptr<const engine::Sprite> Image;
  };
  std::vector<AppImageMap> Map;

  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<AppSpecificImage>(); }
};
