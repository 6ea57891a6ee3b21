#pragma once

#include <memory>

#include "keno/engine/keno_pick.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

// The developer pick panel with a button that forces the extra ball in the next game.
class KenoPickOndrith : public KenoPick {
public:
  static KenoPickOndrith* Instance() { return dynamic_cast<KenoPickOndrith*>(KenoPick::Instance()); }

  // Scene data.
  engine::Button* ondrithBtn = nullptr;
  std::shared_ptr<const engine::Sprite> ondrithLogo, ondrithLogoInactive;
  // The button's own picture.
  engine::Image* ondrithImage = nullptr;

  void Start() override;
  void StateBegins(State* state) override;
  void OndrithClick();

private:
  void RefreshOndrithImage() const;
  engine::Subscription ondrithClick_;
};
