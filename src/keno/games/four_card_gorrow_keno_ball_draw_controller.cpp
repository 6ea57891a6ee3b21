/*
 * Paces the egg drops and decides whether the draw completes at once or after a delivery.
 */
#include "keno/games/four_card_gorrow_keno_ball_draw_controller.h"

#include <algorithm>
#include <vector>

#include "keno/games/four_card_gorrow_animation_controller.h"
#include "keno/games/four_card_gorrow_game.h"

engine::Routine FourCardGorrowKenoBallDrawController::DrawEggs() {
  for (int i = 0; i < FourCardGorrowGame::AmountOfEggsPerBoard; ++i) {
    // The wait comes first, so even the first egg appears one step after the start.
    co_await engine::Seconds(GameSpeed);
    DrawEgg(i);
  }
}

void FourCardGorrowKenoBallDrawController::AnimationComplete() {
  const auto& multipliers = FourCardGorrowGame::GorrowMultipliers;
  const bool multiplied = std::any_of(multipliers.begin(), multipliers.end(), [](int m) { return m > 1; });
  FourCardGorrowAnimationController* pterodactyl = FourCardGorrowAnimationController::Instance();
  // Completion is raised directly here, since no flight will call back to do it.
  if (!multiplied || !pterodactyl) {
    OnDrawComplete.Raise();
    return;
  }
  pterodactyl->StartPterodactylFlight(std::vector<int>(multipliers.begin(), multipliers.end()),
                                      [] { OnDrawComplete.Raise(); });
}
