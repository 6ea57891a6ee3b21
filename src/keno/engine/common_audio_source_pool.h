#pragma once

#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"

namespace Common {

// A self-creating pool of sound sources for keno screens, kept across scene loads, with its own
// volume level (0 to 3).
class AudioSourcePool : public engine::Component {
public:
  static inline int volume = 2;

  // The pool, created on first use on an object named "AudioSourcePool".
  static AudioSourcePool& Instance();
  static AudioSourcePool* Existing() { return instance_; }
  static void ResetForTests() { instance_ = nullptr; }

  std::vector<engine::AudioSource*> sourcePool;

  void Awake() override;
  void OnDestroy() override;

  // The first idle source, else a new non-looping one at the current volume.
  engine::AudioSource* GetAvailableSource();
  // 0.0, 0.3, 0.4, 0.5 for levels 0 to 3; 0.4 otherwise.
  static float GetActualVolume(int level);
  void SetVolume(int level);

private:
  static inline AudioSourcePool* instance_ = nullptr;
};

}  // namespace Common
