#pragma once

#include <memory>
#include <string>

#include "engine/graphic.h"
#include "engine/particle_system.h"

namespace engine {

// Draws the particle system on its own object inside a UI canvas, in the canvas's drawing order,
// so particles can sit between UI layers. Takes no pointer hits.
class UiParticleSystem : public Graphic {
public:
  UiParticleSystem() { raycastTarget = false; }

  // The shape each particle is drawn as; empty draws a square.
  std::string mesh;
  // Side of a particle's square, in canvas pixels.
  float particleSize = 12;

  // The system it draws; none without one on the object.
  ParticleSystem* System() const { return GetComponent<ParticleSystem>(); }

  std::unique_ptr<Component> Clone() const override { return CloneAs<UiParticleSystem>(); }
};

}  // namespace engine
