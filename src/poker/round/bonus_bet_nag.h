#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Image;
}
class State;

// The reel games' hint to place a bonus bet: shown while no bonus bet is placed and fewer than
// two lines are played.
class BonusBetNag : public engine::Component {
public:
  // Its own image, found at creation.
  engine::Image* bonusBetnag = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool ShouldActivate(std::int32_t lines) const;
  void onBetChanged();
  void OnLinesChanged(std::int32_t lines);
  // Hides the hint when the reels start dealing.
  void Disable(State* state);

private:
  void SetShown(bool shown);

  engine::Subscription stateBegins_, betChanged_, linesChanged_;
};
