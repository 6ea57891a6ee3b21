/*
 * Steers live particles towards a target on the canvas by rewriting their positions after the
 * particle system has moved them. Awake finds the system and the target and sizes the buffer;
 * LateUpdate copies the particles out, moves them and writes them back. Without a system or a
 * target it does nothing.
 */
#include "lobby/particle_system_start_end.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "lobby/masthead_controller.h"
#include "shell/credit_counter.h"

void ParticleSystemStartEnd::Awake() {
  particleSystem = GetComponent<engine::ParticleSystem>();
  const MastheadController* masthead = MastheadController::Instance();
  if (masthead && masthead->wheelCreditCounter) target = masthead->wheelCreditCounter->Object().Rect();
  if (particleSystem && particles.capacity() < static_cast<size_t>(particleSystem->maxParticles))
    particles.reserve(static_cast<size_t>(particleSystem->maxParticles));
}

namespace {

float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Turns the object in the canvas plane so its up side faces the point.
void FaceTowards(engine::RectTransform& rect, engine::Vector3 point) {
  const engine::Vector3 toPoint = point - rect.Position();
  if (Length(toPoint) < 0.00001f) return;
  engine::Vector3 euler = rect.LocalEulerAngles();
  // The arctangent measures from the x axis while the object's up side points along y, hence the
  // 90 degrees taken off: a point straight above gives 90 - 90 = 0, no turn.
  euler.z = std::atan2(toPoint.y, toPoint.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  rect.SetLocalEulerAngles(euler);
}

}  // namespace

void ParticleSystemStartEnd::LateUpdate() {
  if (!particleSystem || !target) return;
  const int count = particleSystem->GetParticles(particles);
  const engine::Vector3 goal = target->Position();
  if (engine::RectTransform* rect = Object().Rect()) FaceTowards(*rect, goal);
  const float dt = engine::Time::DeltaTime();
  for (int i = 0; i < count; ++i) {
    auto& particle = particles[static_cast<size_t>(i)];
    const engine::Vector3 toGoal = goal - particle.position;
    const float distance = Length(toGoal);
    const engine::Vector3 direction = distance < 0.00001f ? engine::Vector3{} : toGoal * (1.0f / distance);
    // The 0.1 keeps the divisor above zero at the end of life. With a startSpeed of 100, the first
    // term is 100 at 0.9 seconds left and 1000 at 0.
    const float speed = particleSystem->startSpeed / (particle.remainingLifetime + 0.1f) + particle.startLifetime;
    // A step longer than the way left would fly past the counter and circle it: it lands instead.
    particle.position = particle.position + direction * std::min(speed * dt, distance);
    // A lifetime below zero marks the particle as expired once it is written back.
    if (Length(goal - particle.position) < kArrivalDistance) particle.remainingLifetime = -0.1f;
  }
  particleSystem->SetParticles(particles, count);
}

// The mesh is set before the base class wakes, so that its set-up already finds it.
void UI3DParticleSystem::Awake() {
  mesh = Meshes;
  engine::UiParticleSystem::Awake();
}
