#pragma once

#include "engine/component.h"

namespace engine {
class Text;
}
class StoplightHand;
class TrafficLight;

// One arrangement of the trainer panel (phone or tablet). Scene data only; nothing is owned.
class StoplightView : public engine::Component {
public:
  TrafficLight* trafficLight = nullptr;
  StoplightHand* hand = nullptr;
  engine::Text* handsCorrect = nullptr;
  engine::Text* handsPlayed = nullptr;
  engine::Text* handsPercentageCorrect = nullptr;
};
