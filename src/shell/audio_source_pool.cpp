/*
 * Plays clips through audio sources that sit on child objects of the one registered pool. PlayClip
 * takes the first idle source, or has CreateAudioSource add one, then sets its clip and loop flag
 * before starting it. The sources are held as handles in a static list, and sourcePool() resolves
 * that list afresh for each search. Nothing plays until Awake has registered a pool.
 */
#include "shell/audio_source_pool.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene_object.h"

std::vector<engine::AudioSource*> AudioSourcePool::sourcePool() {
  std::vector<engine::AudioSource*> live;
  for (const auto& handle : sources_)
    if (auto* source = dynamic_cast<engine::AudioSource*>(handle.Get())) live.push_back(source);
  return live;
}

void AudioSourcePool::Awake() {
  if (instance_ && instance_ != this) {
    engine::Log::Error("Only one instance of AudioSourcePool should exist");
    Destroy();
    return;
  }
  if (!Object().Parent()) Object().DontDestroyOnLoad();
  instance_ = this;
}

void AudioSourcePool::OnDestroy() {
  // A duplicate that Awake destroyed never became instance_, so it leaves here without clearing
  // the list of the pool that stays.
  if (instance_ != this) return;
  instance_ = nullptr;
  sources_.clear();
}

void AudioSourcePool::PlayClip(const AudioClipRef& clip, bool loop) {
  if (!clip) return;
  engine::AudioSource* source = GetAvailableAudioSource();
  if (!source) return;
  source->clip = clip;
  source->loop = loop;
  source->Play();
}

engine::AudioSource* AudioSourcePool::GetAvailableAudioSource() {
  if (!instance_) return nullptr;
  for (engine::AudioSource* source : sourcePool())
    if (!source->IsPlaying()) return source;
  return CreateAudioSource();
}

engine::AudioSource* AudioSourcePool::CreateAudioSource() {
  if (!instance_) return nullptr;
  // The number counts handles, including those that no longer resolve: with three stored, the next
  // child is AudioSource_3.
  engine::SceneObject& child =
      instance_->Object().AddChild(fmt::format("AudioSource_{0}", sources_.size()));
  auto& source = child.AddComponent<engine::AudioSource>();
  sources_.push_back(source.Handle());
  return &source;
}

void AudioSourcePool::StopClipIfPlaying(const AudioClipRef& clip) {
  if (!clip) return;
  for (engine::AudioSource* source : sourcePool()) {
    if (source->clip == clip && source->IsPlaying()) {
      source->Stop();
      source->clip = nullptr;
    }
  }
}

bool AudioSourcePool::IsPlaying(const AudioClipRef& clip) {
  if (!clip) return false;
  for (engine::AudioSource* source : sourcePool())
    if (source->clip == clip && source->IsPlaying()) return true;
  return false;
}

void AudioSourcePool::ResetForTests() {
  instance_ = nullptr;
  sources_.clear();
}
