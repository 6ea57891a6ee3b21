/*
 * Chooses once, at start, between an object's text and a seasonal picture, and sets the enabled
 * state of both.
 */
#include "lobby/seasonal_text_to_image.h"

#include "engine/image.h"
#include "engine/text.h"
#include "poker/round/seasonal_controller.h"

// Does not call SeasonalImage::Start, so disableIfNoImage and linkedObjects play no part and the
// image keeps its colour.
void SeasonalTextToImage::Start() {
  image = GetComponent<engine::Image>();
  text = GetComponent<engine::Text>();
  const SeasonalController* controller = SeasonalController::Instance();
  auto sprite = controller && IsActive(controller->ActiveSeason()) ? controller->GetSeasonalGraphicFor(seasonalAsset)
                                                                   : nullptr;
  if (sprite && image) {
    image->sprite = std::move(sprite);
    image->SetEnabled(true);
    if (text) text->SetEnabled(false);
    return;
  }
  if (text) text->SetEnabled(true);
  if (image) image->SetEnabled(false);
}
