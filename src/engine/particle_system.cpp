/*
 * Moves, ages and emits particles in Simulate, which Update calls with the frame's delta. Emission
 * turns time into a fractional debt and hands its whole part to Emit. Play restarts the clock and
 * the debt but keeps particles that are still alive.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
  emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Vector3 origin{};
  // Without a rectangle, particles are born at the zero position.
  if (const auto* rect = Object().Rect()) origin = rect->Position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
    particles_.push_back({origin, {0, startSpeed, 0}, startLifetime, startLifetime});
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return static_cast<int>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
  // A negative count gives an empty set, and one larger than the buffer takes the whole buffer.
  const auto n = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(in.size())));
  particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (auto& p : particles_) {
    p.position = p.position + p.velocity * seconds;
    p.remainingLifetime -= seconds;
  }
  // Expired particles go before new ones are born, which frees room under maxParticles in the same
  // step.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  if (!emitting_) return;
  // Without loop, only the time left before duration emits: at duration 1 and time_ 0.75, a step
  // of 0.5 emits for 0.25.
  const float emitFor = loop ? seconds : std::max(0.0f, std::min(seconds, duration - time_));
  time_ += seconds;
  emitDebt_ += emitFor * rateOverTime;
  const int whole = static_cast<int>(std::floor(emitDebt_));
  // The fraction carries over: 30 per second in steps of 1/60 adds 0.5 a step, so one particle is
  // born every second step. Births refused by the cap are not owed later.
  emitDebt_ -= static_cast<float>(whole);
  Emit(whole);
  if (!loop && time_ >= duration) emitting_ = false;
}

}  // namespace engine
