/*
 * Shows a number as a row of digit pictures, filled from the first image on, with the unused
 * images hidden. Values are made to fit before they are drawn: a negative one becomes 0 and one
 * too long becomes all nines, each with an error logged.
 */
#include "keno/games/ambrel_sprite_numbers.h"

#include <string>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "shell/log_manager.h"

namespace {

void Show(engine::Image& image, const AmbrelSpriteNumbers::Sprites& sprites, int digit, bool shown) {
  // A digit with no picture leaves the image's sprite as it was, but the image is still shown or
  // hidden.
  if (digit >= 0 && static_cast<std::size_t>(digit) < sprites.size()) image.sprite = sprites[static_cast<std::size_t>(digit)];
  image.Object().SetActive(shown);
}

// The value, or the largest number of at most places digits.
std::string FittingDigits(std::int64_t value, std::size_t places) {
  std::string digits = std::to_string(value < 0 ? 0 : value);
  if (value < 0) LogManager::LogError("AmbrelSpriteNumbers: " + std::to_string(value) + " is shown as 0");
  if (digits.size() <= places) return digits;
  LogManager::LogError("AmbrelSpriteNumbers: " + digits + " has more digits than the " + std::to_string(places) +
                       " pictures; the largest that fits is shown");
  // With three images 1234 becomes 999; with no images the text is empty and nothing is drawn.
  return std::string(places, '9');
}

}  // namespace

void AmbrelSpriteNumbers::HideDigits(const std::vector<engine::Image*>& images, const Sprites& sprites) {
  for (engine::Image* image : images)
    if (image) Show(*image, sprites, 0, false);
}

void AmbrelSpriteNumbers::ShowDigits(const std::vector<engine::Image*>& images, const Sprites& sprites, std::int64_t value) {
  HideDigits(images, sprites);
  const std::string digits = FittingDigits(value, images.size());
  // The text is never longer than the image list, so the index stays in range; 47 in four images
  // fills the first two.
  for (std::size_t i = 0; i < digits.size(); ++i)
    if (images[i]) Show(*images[i], sprites, digits[i] - '0', true);
}

void AmbrelSpriteNumbers::DisplayNumber(std::int64_t value, bool hideZero) {
  HideDigits(numbers, numberSprites);
  // Only an exact zero is left blank; a negative value still shows as 0.
  if (value == 0 && hideZero) return;
  ShowDigits(numbers, numberSprites, value);
}
