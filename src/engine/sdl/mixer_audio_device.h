#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_device.h"

namespace engine::sdl {

// Sounds through the sound card. Each source's main clip and one-shots play on mixer channels
// named after the source, so Stop silences that source only. Listener volume and pause follow
// the engine each frame (Update). Main thread only.
class MixerAudioDevice : public AudioDevice {
public:
  // nullptr when no audio device can be opened (the reason is logged).
  static std::shared_ptr<MixerAudioDevice> Open();
  ~MixerAudioDevice() override;

  void Play(const Record& record, const AudioClip& clip) override;
  void Stop(const std::string& source) override;
  // Applies the listener's volume and pause to what is sounding.
  void Update();

private:
  MixerAudioDevice() = default;
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int FreeChannel();

  struct Voice {
    std::string source;
    float volume = 1;
  };
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<Voice> voices_;  // by channel
  float listenerVolume_ = -1;
  bool paused_ = false;
};

// Installs the mixer device, or keeps the silent headless one (saying so once) when no sound card
// can be opened. Answers the mixer device when installed.
std::shared_ptr<MixerAudioDevice> InstallAudio();

}  // namespace engine::sdl
