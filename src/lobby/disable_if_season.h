#pragma once

#include "engine/component.h"

// Hides its object when it is created while a season is active.
class DisableIfSeasonActive : public engine::Component {
public:
  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<DisableIfSeasonActive>(); }
};

// Hides its object at its start while no season is active (also without a seasonal controller).
class DisableIfSeasonNotActive : public engine::Component {
public:
  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<DisableIfSeasonNotActive>(); }
};
