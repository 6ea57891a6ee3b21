/*
 * Holds the single seasonal controller in a function-local optional, empty until Create, and
 * answers lookups by asset. The lookups return nothing while no season is active, even if the
 * tables have entries.
 */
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

// A second call replaces the controller with a fresh one, with Season::None and empty tables.
SeasonalController& SeasonalController::Create() { return Current().emplace(); }

void SeasonalController::ResetForTests() { Current().reset(); }

std::shared_ptr<const engine::Sprite> SeasonalController::GetSeasonalGraphicFor(SeasonalAsset asset) const {
  if (!IsActive(activeSeason_)) return nullptr;
  const auto found = graphics_.find(asset);
  return found == graphics_.end() ? nullptr : found->second;
}

std::optional<engine::Color> SeasonalController::GetSeasonalColorFor(SeasonalAsset asset) const {
  if (!IsActive(activeSeason_)) return std::nullopt;
  const auto found = colors_.find(asset);
  if (found == colors_.end()) return std::nullopt;
  return found->second;
}

// Replaces both tables whole, so an omitted argument empties its table and nothing of the previous
// season remains.
void SeasonalController::SetSeason(Season season,
                                   std::map<SeasonalAsset, std::shared_ptr<const engine::Sprite>> graphics,
                                   std::map<SeasonalAsset, engine::Color> colors) {
  activeSeason_ = season;
  graphics_ = std::move(graphics);
  colors_ = std::move(colors);
}
