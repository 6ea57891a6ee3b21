#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio_clip.h"

namespace engine {

// Where sources send their sounds. The default device is silent and records what it was asked
// to play; the desktop backend installs one that makes noise. Timing never depends on the device.
class AudioDevice {
public:
  struct Record {
    std::string clip;
    std::string source;  // the source's object name
    bool oneShot = false;
    bool loop = false;
    float volume = 1;    // the source's volume times the one-shot scale, before the listener's
    double time = 0;     // game time of the start
  };

  virtual ~AudioDevice() = default;
  virtual void Play(const Record& record, const AudioClip& clip) = 0;
  virtual void Stop(const std::string& source) = 0;

  static AudioDevice& Current();
  // nullptr restores a fresh headless device.
  static void Install(std::shared_ptr<AudioDevice> device);
};

class HeadlessAudioDevice : public AudioDevice {
public:
  void Play(const Record& record, const AudioClip& clip) override;
  void Stop(const std::string& source) override;
  const std::vector<Record>& Played() const { return played_; }
  std::vector<std::string> PlayedClips() const;
  void Clear() { played_.clear(); }
  // The installed device when it is the headless one, else nullptr.
  static HeadlessAudioDevice* Installed();

private:
  std::vector<Record> played_;
};

// The global listener volume (0..1) and pause.
class AudioListener {
public:
  static float Volume();
  static void SetVolume(float volume);
  static bool Paused();
  static void SetPaused(bool paused);
  static void Reset();
};

// Exposed mixer parameters in decibels (the music level, for one). Unset names read as absent.
class AudioMixer {
public:
  static AudioMixer& Main();
  static void Reset();
  bool SetFloat(const std::string& name, float decibels);
  bool GetFloat(const std::string& name, float& decibels) const;
  // 0 dB is full volume; -80 dB and below is silence.
  static float DecibelsToLinear(float decibels);
  static float LinearToDecibels(float linear);

private:
  std::vector<std::pair<std::string, float>> values_;
};

}  // namespace engine
