#include "poker/round/pick_button.h"

#include "engine/scene_object.h"

void PickButton::Start() {
  Object().SetActive(false);
  Object().Destroy();
}
