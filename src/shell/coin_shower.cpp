/*
 * Forwards static calls to the particle system of the registered shower, looked up again on each
 * call.
 */
#include "shell/coin_shower.h"

#include "engine/particle_system.h"

void CoinShower::PlayOneShot() {
  engine::ParticleSystem* particles = instance_ ? instance_->showerParticles : nullptr;
  if (!particles) return;
  // Stop(true) also removes coins in the air, so Play begins empty.
  if (particles->IsPlaying()) particles->Stop(true);
  particles->Play();
}

void CoinShower::Stop() {
  engine::ParticleSystem* particles = instance_ ? instance_->showerParticles : nullptr;
  if (particles && particles->IsPlaying()) particles->Stop();
}

float CoinShower::duration() {
  const engine::ParticleSystem* particles = instance_ ? instance_->showerParticles : nullptr;
  return particles ? particles->startLifetime : 0.0f;
}

void CoinShower::OnDestroy() {
  // An older shower destroyed later must not unregister the newer one.
  if (instance_ == this) instance_ = nullptr;
}
