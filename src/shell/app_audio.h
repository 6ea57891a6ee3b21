#pragma once

#include <vector>

#include "engine/audio_source.h"
#include "engine/tween.h"
#include "shell/audio_controller.h"
#include "shell/audio_source_pool.h"

// The app-wide interface sounds and the lobby and daily-bonus music.
class AppAudio : public AudioControllerOf<AppAudio> {
public:
  // Scene data, not owned.
  engine::AudioSource* lobbyBackgroundMusic = nullptr;
  engine::AudioSource* bonusBackgroundMusic = nullptr;
  // Seconds of every music fade.
  float audioFaceDuration = 1;
  AudioClipRef levelUp, collectCoins, click, betMax, achievement;

  // Registers, records the music sources' scene volumes and silences them until played.
  void Awake() override;

  void PlayClick();
  void PlayLevelUp();
  void PlayCollect();
  void PlayAchievement();
  void PlayBetMax();

  void PlayLobbyMusic(bool on);
  void PlayLobbyBackgroundMusic(bool on) { PlayLobbyMusic(on); }
  void PlayBonusMusic(bool on);
  void PlayDailyBonusBackgroundMusic(bool on);
  void StopDailyBonusBackgroundMusic();
  void MuteBackgroundMusic(bool mute);

  // A private list of sources, kept apart from the shared pool; the stop leaves the clip set.
  void StopClipIfPlaying(const AudioClipRef& clip);
  engine::AudioSource* GetAvailableAudioSource();
  engine::AudioSource* CreateAudioSource();

  // The lobby music volume when it plays without a fade.
  static constexpr float DirectLobbyVolume = 0.2f;

private:
  void FadeIn(engine::AudioSource& source, float target);
  void FadeOut(engine::AudioSource& source);
  std::vector<engine::AudioSource*> sourcePool;
};
