#pragma once

#include <memory>

#include "keno/games/ombrisk_display_controller.h"

namespace engine {
struct Sprite;
}

// The extra-ball title's board: the star board, which tags each cell with the card whose extra
// ball landed on it and shows that card's badge; one card shown alone shows only its own badges.
class KenoOndrithCardDisplayController : public OmbriskDisplayController {
public:
  static KenoOndrithCardDisplayController* Instance() {
    return dynamic_cast<KenoOndrithCardDisplayController*>(KenoCardDisplayController::Instance());
  }

  // Set by the draw controller while its extra-ball sequence runs.
  bool ondrithDrawing = false;
  // Scene data: the badge the small boards show on an extra-ball number.
  std::shared_ptr<const engine::Sprite> ondrithSprite;

  // Shown in the extra-ball view while the sequence runs; no reset of the overview pages or lock.
  void LoadSingleCardState(KenoCard* card) override;
  // Drawn marks, extra-ball tags and the small boards' extra-ball pictures off.
  void ClearLastGame() override;
  void OnDraw(int number, bool isHit) override;
  void LoadCardIntoOverview(int index) override;
};
