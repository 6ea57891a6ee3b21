#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/routine.h"

// Pulses its object's width between a stretched and a squeezed scale for as long as it is enabled
// after its start.
class ZorTextAnimate : public engine::Component {
public:
  bool alternateAnimateDirecrion = false;  // squeeze first
  float scaleAmount = 1.5f;
  float speed = 0.5f;  // seconds of each half pulse

  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<ZorTextAnimate>(); }

  engine::Vector3 bigScale{}, smallScale{};

private:
  engine::Routine Pulse();
  engine::Routine ScaleOverTime(engine::Vector3 target, float duration);
};
