/*
 * Switches the lamps by hiding all three before showing one, so a changed or repeated verdict
 * never leaves two lit at once.
 */
#include "poker/core/traffic_light.h"

#include "engine/scene_object.h"

namespace {

void Show(engine::SceneObject* lamp, bool shown) {
  if (lamp) lamp->SetActive(shown);
}

}  // namespace

void TrafficLight::Reset() {
  Show(red, false);
  Show(yellow, false);
  Show(green, false);
}

void TrafficLight::SetRed() {
  Reset();
  Show(red, true);
}

void TrafficLight::SetYellow() {
  Reset();
  Show(yellow, true);
}

void TrafficLight::SetGreen() {
  Reset();
  Show(green, true);
}
