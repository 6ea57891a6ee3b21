/*
 * Decides at compile time whether the button's object outlives Start.
 */
#include "poker/round/pick_button.h"

#include "engine/scene_object.h"

void PickButton::Start() {
  if constexpr (KeptOnScreen) return;
  Object().SetActive(false);
  Object().Destroy();
}
