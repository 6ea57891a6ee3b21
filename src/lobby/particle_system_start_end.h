#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/particle_system.h"
#include "engine/ui_particle_system.h"

namespace engine {
class RectTransform;
}

// Draws its particles into the top bar's wheel credit counter: after each frame's updates every
// live particle moves towards the counter, faster as its life runs out, and vanishes on arrival.
class ParticleSystemStartEnd : public engine::Component {
public:
  void Awake() override;
  void LateUpdate() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<ParticleSystemStartEnd>(); }

  engine::ParticleSystem* particleSystem = nullptr;
  std::vector<engine::ParticleSystem::Particle> particles;
  engine::RectTransform* target = nullptr;

  // Closer than this (canvas pixels), a particle has arrived.
  static constexpr float kArrivalDistance = 1.0f;
};

// A UI particle system whose particles are drawn as the scene's mesh.
class UI3DParticleSystem : public engine::UiParticleSystem {
public:
  std::string Meshes;

  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<UI3DParticleSystem>(); }
};
