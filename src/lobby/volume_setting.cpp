/*
 * Shows the current volume on the button when enabled and passes its stage changes on until
 * disabled.
 */
#include "lobby/volume_setting.h"

#include "poker/round/multi_stage_button.h"
#include "shell/app_audio_settings.h"

void VolumeSetting::OnEnable() {
  if (!volumeButton) return;
  // Set before subscribing, so showing the volume does not write it back.
  volumeButton->SetIndex(AppAudioSettings::Volume());
  changed_ = volumeButton->stateChanged.Subscribe([](std::int32_t stage) { AppAudioSettings::Volume(stage); });
}

void VolumeSetting::OnDisable() { changed_ = {}; }
