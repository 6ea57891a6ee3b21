#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"
#include "shell/game.h"

namespace engine {
class Image;
}

// A game's logo on its object's image; a game without a logo hides the image.
class GameLogo : public engine::Component {
public:
  struct SpriteGameMap {
    ::Game Game = ::Game{};
    std::shared_ptr<const engine::Sprite> Sprite;
  };
  std::vector<SpriteGameMap> GameLogoSprites;

  void Awake() override;
  void SetGameLogo(Game game);
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<GameLogo>(); }

private:
  engine::Image* image_ = nullptr;
};
