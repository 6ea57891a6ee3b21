#pragma once

#include "engine/component.h"

namespace engine {
class ParticleSystem;
}

// The coin stream of the daily bonus roll-up and the hourly bonus button: sparkles at both ends
// and the coins flowing between. Missing effects are skipped. Main thread only.
class CoinStreamParticleManager : public engine::Component {
public:
  engine::ParticleSystem* startSparkle = nullptr;
  engine::ParticleSystem* endSparkle = nullptr;
  engine::ParticleSystem* flowSparkle = nullptr;
  engine::ParticleSystem* coinFlow = nullptr;

  // The start sparkle, the flow and the coins at once; the end sparkle 2 s later.
  engine::Routine Play();
  void PlayCoinStream();
  void Stop();

  static constexpr float EndSparkleDelay = 2.0f;
};
