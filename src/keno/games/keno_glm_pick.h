#pragma once

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include <memory>
#include <vector>

#include "engine/event.h"
#include "keno/engine/keno_pick.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The Glintmark screens' forced-draw panel, with a button that forces the next multiplier
// ball's multiplier: 2, 3, 4, 5, 1 and round again. A forced multiplier lasts until the next
// Pick state clears the panel. Development builds only.
class KenoGLMPick : public KenoPick {
public:
  // Index 0 to 4 shows forced multiplier 1 to 5.
  std::vector<std::shared_ptr<const engine::Sprite>> multiplierSprites;
  engine::Image* multiplierImage = nullptr;
  engine::Button* multiBtn = nullptr;
  int multiplier = 0;

  void Start() override;
  void Clear() override;
  void Multi();

private:
  void ShowMultiplier() const;

  engine::Subscription multiPressed_;
};

#endif
