/*
 * Stores the volume level and music switch and passes changes on to the listener and mixer; the
 * static calls work without an instance, which only supplies its own mixer.
 */
#include "shell/app_audio_settings.h"

#include <algorithm>

#include "engine/stored_settings.h"

namespace {
constexpr float MusicOnDecibels = 0;
constexpr float MusicOffDecibels = -80;
}  // namespace

void AppAudioSettings::Awake() { instance_ = this; }

void AppAudioSettings::OnDestroy() {
  // An older instance destroyed late must not clear its successor.
  if (instance_ == this) instance_ = nullptr;
}

std::int32_t AppAudioSettings::Volume() {
  // A negative cache means the level has not been read yet.
  if (_volume < 0) _volume = engine::StoredSettings::GetInt(VolumeKey, 1);
  return _volume;
}

void AppAudioSettings::Volume(std::int32_t level) {
  _volume = level;
  engine::AudioListener::SetVolume(static_cast<float>(level));
  engine::StoredSettings::SetInt(VolumeKey, level);
}

void AppAudioSettings::SetVolume(std::int32_t level) {
  // Volume(level) stores its argument unchanged, so the limit is applied here: 7 becomes 4.
  Volume(std::clamp(level, 0, MaxVolumeLevel));
}

bool AppAudioSettings::Music() { return engine::StoredSettings::GetInt(MusicKey, 1) == 1; }

void AppAudioSettings::SetMusic(bool on) {
  engine::AudioMixer* mixer = instance_ && instance_->MasterMixer ? instance_->MasterMixer
                                                                  : &engine::AudioMixer::Main();
  mixer->SetFloat(MusicVolumeParameter, on ? MusicOnDecibels : MusicOffDecibels);
  engine::StoredSettings::SetInt(MusicKey, on ? 1 : 0);
}

void AppAudioSettings::ResetForTests() {
  instance_ = nullptr;
  _volume = -1;
  lobbyVolume = 1;
  bonusVolume = 1;
}
