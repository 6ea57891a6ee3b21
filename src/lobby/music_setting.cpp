/*
 * Ties a toggle to the app's music setting: Awake passes changes on, and OnEnable shows the
 * current value again.
 */
#include "lobby/music_setting.h"

#include "engine/toggle.h"
#include "lobby/settings_binding.h"
#include "shell/app_audio_settings.h"

void MusicSetting::Awake() {
  changed_ = settings_binding::BindToggle(musicToggle, [](bool on) { AppAudioSettings::SetMusic(on); });
}

void MusicSetting::OnEnable() { settings_binding::Show(musicToggle, AppAudioSettings::Music()); }
