/*
 * Supplies display pieces for the multiplier keno game: a flash whose face can be set directly, an
 * image that alternates between two pictures, and an overview update that passes the card's
 * winnings text along with the amount.
 */
#include "keno/games/glm_keno_displays.h"

#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_card.h"

void KenoGLMMultiplierFlash::UpdateSprite() {
  if (multiplierImage) multiplierImage->sprite = mainSprite;
}

namespace GLMKeno {

void ImageFlash::Start() {
  image = Object().GetComponent<engine::Image>();
  // The image's own picture is saved before Flash begins to replace it, overwriting any mainImage
  // set earlier.
  if (image) mainImage = image->sprite;
  StartRoutine(Flash(), "ImageFlash");
}

engine::Routine ImageFlash::Flash() {
  // A zero speed would never yield a frame.
  const double phase = std::max(speed, 1.0f / 60.0f);
  while (true) {
    if (image) image->sprite = mainImage;
    co_await engine::Seconds(phase);
    if (image) image->sprite = altImage;
    co_await engine::Seconds(phase);
  }
}

}  // namespace GLMKeno

void GLMKenoPaytableBoard::UpdateOverviewBoard(const KenoCard& card) {
  EightCardKenoPaytableBoardRow* row = RowFor(card.Index);
  if (!row) return;
  row->UpdateBet(card.Bet);
  row->UpdatePicked(card.Picked(), card);
  // Bet and picks are refreshed even without hits; hits and pays are left alone.
  if (card.Hits() <= 0) return;
  row->UpdateHits(card.Hits(), card);
  if (card.Winnings() > 0) row->UpdatePays(card.Winnings(), card.WinningsText());
}
