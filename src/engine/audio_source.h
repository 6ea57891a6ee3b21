#pragma once

#include <memory>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/component.h"

namespace engine {

// Plays clips. A clip plays for its length of scaled game time (endlessly with loop), so waiting on
// IsPlaying ends in a headless run too. Disabling the component stops it.
class AudioSource : public Component {
public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float pitch = 1;

  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
  // The main clip or a one-shot is still sounding.
  bool IsPlaying() const;
  // Seconds into the main clip.
  float Time() const;

  void Awake() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<AudioSource>(); }

private:
  float volume_ = 1;
  bool playing_ = false;
  double startedAt_ = 0;
  std::vector<double> oneShotEnds_;
};

}  // namespace engine
