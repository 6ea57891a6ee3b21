/*
 * Writes a number into a row of image slots by matching character i of its decimal text to slot i.
 */
#include "shell/number_images.h"

#include <string>

#include "engine/image.h"
#include "engine/scene_object.h"

void NumberImages::SetToNumber(std::int32_t number) {
  const std::string text = std::to_string(number);
  for (std::size_t i = 0; i < images.size(); ++i) {
    engine::Image* slot = images[i];
    // A null slot still uses up its position, so the digit that falls there is skipped rather than
    // moved along.
    if (!slot) continue;
    const bool isDigit = i < text.size() && text[i] >= '0' && text[i] <= '9';
    const std::size_t digit = isDigit ? static_cast<std::size_t>(text[i] - '0') : 0;
    const bool shown = isDigit && digit < sprites.size();
    if (shown) slot->sprite = sprites[digit];
    slot->Object().SetActive(shown);
  }
}
