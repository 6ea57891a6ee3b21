#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/tween.h"

// Bounces its object up by `distance` and back, one leg every `period` seconds, for `loops` legs
// after each enable. Disabling puts it back at its start height at once.
class BouncyGraphic : public engine::Component {
public:
  float distance = 50;
  float period = 0.5f;
  int loops = 200;  // legs, so 200 are 100 ups and 100 downs

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<BouncyGraphic>(); }

  float startingPosition = 0;  // local y at creation
  engine::Tween tween;  // the running sequence, or empty
};
