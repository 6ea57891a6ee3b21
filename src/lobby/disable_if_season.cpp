/*
 * Switches objects off according to whether the seasonal controller reports an active season; a
 * missing controller counts as no season.
 */
#include "lobby/disable_if_season.h"

#include "engine/scene_object.h"
#include "poker/round/seasonal_controller.h"

namespace {

bool SeasonActive() {
  const SeasonalController* controller = SeasonalController::Instance();
  return controller && IsActive(controller->ActiveSeason());
}

}  // namespace

void DisableIfSeasonActive::Awake() {
  if (SeasonActive()) Object().SetActive(false);
}

void DisableIfSeasonNotActive::Start() {
  if (!SeasonActive()) Object().SetActive(false);
}
