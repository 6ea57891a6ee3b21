#pragma once

#include <deque>

#include "economy/progressive_pot.h"
#include "engine/component.h"

// Hosts the simulated players of every pot: each frame their play clocks run on game time.
// On the jackpot manager's object, switched on by it. Main thread only.
class StubUserManager : public engine::Component {
public:
  static constexpr float MinPlayFrequency = 3.0f;
  static constexpr float MaxPlayFrequency = 7.0f;
  static constexpr int MinGroupSize = 1;
  static constexpr int MaxGroupSize = 4;
  static constexpr bool DynamicGroupSize = true;
  static constexpr bool DynamicPlayFrequency = true;
  // Off: a stub plays at its pot's denomination.
  static constexpr bool DynamicDenom = false;

  static StubUserManager* Instance() { return instance_; }
  // 1 to 3 new players for the pot.
  static std::deque<StubUser> InitialiseStubGroup(ProgressivePot& pot);
  static StubUser CreateStubUser(ProgressivePot& pot);

  void Awake() override { instance_ = this; }
  void OnDestroy() override;
  void Update() override;

private:
  static inline StubUserManager* instance_ = nullptr;
};
