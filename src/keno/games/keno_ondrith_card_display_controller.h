#pragma once

#include <memory>

#include "keno/games/ombrisk_display_controller.h"

namespace engine {
struct Sprite;
}

// The extra-ball title's board: the star board, which knows while the extra-ball sequence runs.
class KenoOndrithCardDisplayController : public OmbriskDisplayController {
public:
  static KenoOndrithCardDisplayController* Instance() {
    return dynamic_cast<KenoOndrithCardDisplayController*>(KenoCardDisplayController::Instance());
  }

  // Set by the draw controller while its extra-ball sequence runs.
  bool ondrithDrawing = false;
  // Scene data: the badge the small boards show on an extra-ball number.
  std::shared_ptr<const engine::Sprite> ondrithSprite;
};
