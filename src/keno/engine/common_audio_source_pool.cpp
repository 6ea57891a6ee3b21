/*
 * Lends out audio sources, reusing the ones that are not playing and adding a child object with a
 * new source when none is free. Awake publishes the pool and OnDestroy withdraws it, while one
 * shared volume level is applied to both existing and newly made sources.
 */
#include "keno/engine/common_audio_source_pool.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace Common {

AudioSourcePool& AudioSourcePool::Instance() {
  if (instance_) return *instance_;
  engine::SceneObject& object = engine::Engine::Instance().Scenes().ActiveScene().CreateObject("AudioSourcePool");
  return object.AddComponent<AudioSourcePool>();
}

void AudioSourcePool::Awake() {
  instance_ = this;
  Object().DontDestroyOnLoad();
}

void AudioSourcePool::OnDestroy() {
  // The check keeps the destruction of an older pool from withdrawing a newer one.
  if (instance_ == this) instance_ = nullptr;
}

// Nothing is reserved: two calls without starting playback in between can return the same source.
engine::AudioSource* AudioSourcePool::GetAvailableSource() {
  for (engine::AudioSource* source : sourcePool)
    if (source && !source->IsPlaying()) return source;
  engine::SceneObject& object = Object().AddChild("AudioSource");
  auto& source = object.AddComponent<engine::AudioSource>();
  source.loop = false;
  source.SetVolume(GetActualVolume(volume));
  sourcePool.push_back(&source);
  return &source;
}

float AudioSourcePool::GetActualVolume(int level) {
  switch (level) {
    case 0:
      return 0.0f;
    case 1:
      return 0.3f;
    case 2:
      return 0.4f;
    case 3:
      return 0.5f;
    default:
      return 0.4f;
  }
}

void AudioSourcePool::SetVolume(int level) {
  // Stored so that sources created later start at this level too.
  volume = level;
  for (engine::AudioSource* source : sourcePool)
    if (source) source->SetVolume(GetActualVolume(level));
}

}  // namespace Common
