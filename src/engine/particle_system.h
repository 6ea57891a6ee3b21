#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

// Emits particles over its duration (endlessly with loop) on scaled game time. Headless, particles
// are plain records that code may read and write back; the desktop backend draws them.
class ParticleSystem : public Component {
public:
  struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float startLifetime = 1;
    float remainingLifetime = 1;
  };

  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;
  float startLifetime = 1;
  float startSpeed = 5;
  float rateOverTime = 10;  // particles per second while emitting
  int maxParticles = 1000;

  void Play();
  // Stops emitting; live particles fade out unless clear.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Emitting, or particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  float ElapsedTime() const { return time_; }

  // Copies the live particles into out (resized); answers the count.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with the first count of in; those whose remaining lifetime is
  // no longer positive are removed at once.
  void SetParticles(const std::vector<Particle>& in, int count);

  // Moves and ages the particles, emitting as due (Update calls it with the frame's delta).
  void Simulate(float seconds);

  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(true); }
  std::unique_ptr<Component> Clone() const override { return CloneAs<ParticleSystem>(); }

private:
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
