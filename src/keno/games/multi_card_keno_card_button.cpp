/*
 * Writes each image's colour either as it was remembered or scaled by 0.6. Both setters read
 * normalColors by the index of btnImages, so the colours are remembered first whenever the two
 * lengths differ.
 */
#include "keno/games/multi_card_keno_card_button.h"

#include "engine/image.h"

void MultiCardKenoCardButton::Start() { RememberColors(); }

void MultiCardKenoCardButton::RememberColors() {
  normalColors.clear();
  // A null image still gets an entry, which keeps the two lists on the same index.
  for (const engine::Image* image : btnImages) normalColors.push_back(image ? image->color : engine::Color::White());
}

void MultiCardKenoCardButton::SetActive() {
  // A draw may dim the buttons before their first frame.
  if (normalColors.size() != btnImages.size()) RememberColors();
  for (std::size_t i = 0; i < btnImages.size(); ++i)
    if (btnImages[i]) btnImages[i]->color = normalColors[i];
}

void MultiCardKenoCardButton::SetInactive() {
  if (normalColors.size() != btnImages.size()) RememberColors();
  constexpr float kDim = 0.6f;
  for (std::size_t i = 0; i < btnImages.size(); ++i) {
    // Dimming starts from the remembered colour, not the current one, so repeated calls don't
    // darken further.
    const engine::Color c = normalColors[i];
    if (btnImages[i]) btnImages[i]->color = {c.r * kDim, c.g * kDim, c.b * kDim, 1.0f};
  }
}

void MultiCardKenoCardButton::SetColor(bool active) {
  if (active)
    SetActive();
  else
    SetInactive();
}
