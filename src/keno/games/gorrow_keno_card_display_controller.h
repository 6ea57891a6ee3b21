#pragma once

#include <memory>
#include <vector>

#include "keno/engine/keno_card_display_controller.h"

namespace engine {
class Prefab;
}

// The single-card Gorrow board: an egg object on each egg's cell as it drops, its hatch animator
// started when a ball lands on it, all eggs removed when the last game is cleared.
class GorrowKenoCardDisplayController : public KenoCardDisplayController {
public:
  // Scene data: one egg, with a disabled animator that plays its hatch.
  std::shared_ptr<engine::Prefab> eggTemplate;
  // The current game's eggs in drop order; emptied when removed and with the board.
  static inline std::vector<engine::SceneObject*> EggObjectsInScene;

  using KenoCardDisplayController::OnDraw;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ClearLastGame() override;

  void OnDrawEgg(int eggNumber);
  // Hatches the eggs on that number.
  static void OnDraw(int number);
  static void ResetEggs();

private:
  engine::Subscription drawEgg_, drawn_;
};
