#pragma once

#include <memory>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/lifetime.h"

using AudioClipRef = std::shared_ptr<const engine::AudioClip>;

// The one shared pool of sound sources through which every controller plays its one-shot
// clips, so any number of clips can overlap. It only grows: its size is the greatest number of
// clips that ever sounded at once. With no live pool every operation does nothing.
class AudioSourcePool : public engine::Component {
public:
  static AudioSourcePool* Instance() { return instance_; }
  // Pooled sources in creation order.
  static std::vector<engine::AudioSource*> sourcePool();

  // A second pool logs an error and disables itself; a root pool survives scene loads.
  void Awake() override;
  void OnDestroy() override;

  static void PlayClip(const AudioClipRef& clip, bool loop = false);
  // The first idle source, else a new one; nullptr without a pool.
  static engine::AudioSource* GetAvailableAudioSource();
  static engine::AudioSource* CreateAudioSource();
  // Stops every source playing clip and clears its clip.
  static void StopClipIfPlaying(const AudioClipRef& clip);
  static bool IsPlaying(const AudioClipRef& clip);

  static void ResetForTests();

private:
  static inline AudioSourcePool* instance_ = nullptr;
  static inline std::vector<engine::Weak<engine::Component>> sources_;
};
