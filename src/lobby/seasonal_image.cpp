/*
 * Applies the active season's pictures and colours to an object's image or text at start. The
 * three components share the lookup through ActiveSeasonController, which gives null both without
 * a controller and without an active season.
 */
#include "lobby/seasonal_image.h"

#include <optional>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"

namespace {

const SeasonalController* ActiveSeasonController() {
  const SeasonalController* controller = SeasonalController::Instance();
  return controller && IsActive(controller->ActiveSeason()) ? controller : nullptr;
}

std::optional<engine::Color> SeasonColour(SeasonalAsset asset) {
  const SeasonalController* controller = ActiveSeasonController();
  return controller ? controller->GetSeasonalColorFor(asset) : std::nullopt;
}

}  // namespace

void SeasonalImage::Start() {
  image = GetComponent<engine::Image>();
  // Without a controller the fallback is skipped too, even with disableIfNoImage set.
  if (!SeasonalController::Instance()) return;
  if (const SeasonalController* controller = ActiveSeasonController(); controller && image) {
    if (auto sprite = controller->GetSeasonalGraphicFor(seasonalAsset)) {
      image->sprite = std::move(sprite);
      // White leaves the season's picture untinted by the scene's colour.
      image->color = engine::Color::White();
      image->SetEnabled(true);
      return;
    }
  }
  if (disableIfNoImage) FallbackToDefaultState();
}

void SeasonalImage::FallbackToDefaultState() {
  // Checked here as well, so a direct call also leaves the scene's picture alone when the flag is
  // off.
  if (!disableIfNoImage) return;
  for (engine::SceneObject* linked : linkedObjects)
    if (linked) linked->SetActive(true);
  if (image) image->SetEnabled(false);
}

void SeasonalColourImage::Start() {
  image = GetComponent<engine::Image>();
  if (!image) return;
  if (const auto colour = SeasonColour(seasonalAsset)) image->color = *colour;
}

void SeasonalColourText::Start() {
  text = GetComponent<engine::Text>();
  if (!text) return;
  if (const auto colour = SeasonColour(seasonalAsset)) text->color = *colour;
}
