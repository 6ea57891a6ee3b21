#pragma once

#include "keno/games/gorrow_keno_ball_draw_controller.h"

// Drops one egg of every board per step, four steps; at the end of the balls, when a board's
// multiplier is above 1, the draw completes only once the pterodactyl has delivered the eggs.
class FourCardGorrowKenoBallDrawController : public GorrowKenoBallDrawController {
public:
  engine::Routine DrawEggs() override;
  void AnimationComplete() override;
};
