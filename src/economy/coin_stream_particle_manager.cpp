/*
 * Starts and stops four optional particle effects together, either with the end sparkle delayed,
 * through the Play routine, or all at once.
 */
#include "economy/coin_stream_particle_manager.h"

#include "engine/particle_system.h"

namespace {
void PlayIfSet(engine::ParticleSystem* effect) {
  if (effect) effect->Play();
}
void StopIfSet(engine::ParticleSystem* effect) {
  if (effect) effect->Stop();
}
}  // namespace

engine::Routine CoinStreamParticleManager::Play() {
  PlayIfSet(startSparkle);
  PlayIfSet(flowSparkle);
  PlayIfSet(coinFlow);
  // Suspends only this routine, so the effects started above keep running meanwhile.
  co_await engine::Seconds(EndSparkleDelay);
  PlayIfSet(endSparkle);
}

void CoinStreamParticleManager::PlayCoinStream() {
  PlayIfSet(startSparkle);
  PlayIfSet(endSparkle);
  PlayIfSet(flowSparkle);
  PlayIfSet(coinFlow);
}

void CoinStreamParticleManager::Stop() {
  StopIfSet(startSparkle);
  StopIfSet(endSparkle);
  StopIfSet(flowSparkle);
  StopIfSet(coinFlow);
}
