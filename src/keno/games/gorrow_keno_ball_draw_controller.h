#pragma once

#include "engine/event.h"
#include "keno/engine/keno_draw_controller.h"

// Drops the game's eggs one per draw interval, then the balls: each ball flies under the ball
// parent's child of its draw index, at that child's scale. Ends by announcing the draw's end
// alone; the draw animator is not used.
class GorrowKenoBallDrawController : public KenoBallDrawController {
public:
  // The egg index, as each egg drops.
  static inline engine::Event<int> OnDrawEgg;

  void BeginDraw() override;
  void Draw(int index, int number) override;
  engine::Routine DrawChosenLoop() override;
  void AnimationComplete() override;
  virtual engine::Routine DrawEggs();

  // The egg-drop sound, then OnDrawEgg.
  static void DrawEgg(int i);
};
