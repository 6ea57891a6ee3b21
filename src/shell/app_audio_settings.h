#pragma once

#include <cstdint>

#include "engine/audio_device.h"
#include "engine/component.h"

// The player's volume level and music switch, kept in stored settings and applied to the master
// listener volume and to the music group of the master mixer.
class AppAudioSettings : public engine::Component {
public:
  static constexpr const char* VolumeKey = "app_volume";
  static constexpr const char* MusicKey = "music";
  static constexpr const char* MusicVolumeParameter = "MusicVolume";
  static constexpr std::int32_t MaxVolumeLevel = 4;

  // Scene data; the engine's main mixer unless set.
  engine::AudioMixer* MasterMixer = &engine::AudioMixer::Main();

  // Scene volumes of the lobby and bonus music, recorded by AppAudio; targets of fade-ins.
  static inline float lobbyVolume = 1;
  static inline float bonusVolume = 1;

  static AppAudioSettings* Instance() { return instance_; }
  void Awake() override;
  void OnDestroy() override;

  // The level, read from "app_volume" (default 1) once per run and cached.
  static std::int32_t Volume();
  // Caches and stores the level and sets the listener volume to it.
  static void Volume(std::int32_t level);
  // The game screen's volume button: the level clamped to 0..4.
  static void SetVolume(std::int32_t level);
  // "music" == 1 (default on), read each time.
  static bool Music();
  // 0 dB on, -80 dB off, on the mixer's music level; stores 1 or 0.
  static void SetMusic(bool on);

  static void ResetForTests();

private:
  static inline AppAudioSettings* instance_ = nullptr;
  static inline std::int32_t _volume = -1;
};
