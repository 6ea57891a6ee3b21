/*
 * Steps a button through a list of multipliers and shows the chosen entry's sprite. Start, press
 * and reset set selectedIndex first and refresh the image after it, and the panel hands the chosen
 * value to its readers.
 */
#include "poker/games/multihand/glm_pick.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"

void GLMPickMultiplier::Awake() {
  if (auto* button = Object().GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] { SelectNext(); });
  selectedIndex = 0;
  SetMultiplierSprite();
}

int GLMPickMultiplier::SelectedMultiplier() const {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(multipliers.size())) return 1;
  return multipliers[static_cast<std::size_t>(selectedIndex)].multiplier;
}

void GLMPickMultiplier::SelectNext() {
  ++selectedIndex;
  // With seven entries, index 6 steps to 7 and wraps to 0. An empty list also ends at 0, which the
  // bounds checks turn into a multiplier of 1 and an untouched image.
  if (selectedIndex >= static_cast<int>(multipliers.size())) selectedIndex = 0;
  SetMultiplierSprite();
}

void GLMPickMultiplier::Reset() {
  selectedIndex = 0;
  SetMultiplierSprite();
}

void GLMPickMultiplier::SetMultiplierSprite() {
  SetMultiplierImage();
  if (image && selectedIndex >= 0 && selectedIndex < static_cast<int>(multipliers.size()))
    image->sprite = multipliers[static_cast<std::size_t>(selectedIndex)].sprite;
}

void GLMPickMultiplier::SetMultiplierImage() {
  if (!image) image = Object().GetComponent<engine::Image>();
}

GLMPick* GLMPick::_instance() { return dynamic_cast<GLMPick*>(Pick::Pick::Instance()); }

void GLMPick::Reset() {
  CardPickPanel::Reset();
  if (dealMultiplier) dealMultiplier->Reset();
}
