#pragma once

#include <memory>

#include "engine/component.h"

namespace engine {
class ParticleSystem;
}

// The scene's coin particle shower, which bonus and purchase dialogs play when they pay.
// The last one created is the Instance, until it is destroyed.
class CoinShower : public engine::Component {
public:
  engine::ParticleSystem* showerParticles = nullptr;  // scene data, not owned

  static CoinShower* Instance() { return instance_; }
  // Plays the shower from its start, restarting one that plays; nothing without a shower.
  static void PlayOneShot();
  static void Stop();
  // Seconds a coin lives, which callers wait for before closing; 0 without a shower.
  static float duration();
  static void ResetForTests() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<CoinShower>(); }

private:
  static inline CoinShower* instance_ = nullptr;
};
