#include "lobby/seasonal_controller.h"

#include <optional>

namespace {

std::optional<SeasonalController>& Current() {
  static std::optional<SeasonalController> controller;
  return controller;
}

}  // namespace

SeasonalController* SeasonalController::Instance() {
  return Current() ? &*Current() : nullptr;
}

SeasonalController& SeasonalController::Create() { return Current().emplace(); }

void SeasonalController::ResetForTests() { Current().reset(); }

std::shared_ptr<const engine::Sprite> SeasonalController::GetSeasonalGraphicFor(
    SeasonalAsset /*asset*/) const {
  return nullptr;
}
