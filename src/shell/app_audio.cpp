/*
 * Plays interface clips through the shared pool and starts, fades and stops the two music sources.
 * Awake moves each source's scene volume into AppAudioSettings and silences it, and fade-ins later
 * climb to that stored level. Fades are tweens tagged with their source, so a new play or stop
 * first kills the fade still running on it.
 */
#include "shell/app_audio.h"

#include <fmt/format.h>

#include "engine/scene_object.h"
#include "shell/app_audio_settings.h"

void AppAudio::Awake() {
  AudioControllerOf<AppAudio>::Awake();
  if (lobbyBackgroundMusic) {
    // Recorded before the source is silenced; in the other order, fade-ins would aim for 0.
    AppAudioSettings::lobbyVolume = lobbyBackgroundMusic->Volume();
    lobbyBackgroundMusic->SetVolume(0);
  }
  if (bonusBackgroundMusic) {
    AppAudioSettings::bonusVolume = bonusBackgroundMusic->Volume();
    bonusBackgroundMusic->SetVolume(0);
  }
}

void AppAudio::PlayClick() { AudioSourcePool::PlayClip(click); }
void AppAudio::PlayLevelUp() { AudioSourcePool::PlayClip(levelUp); }
void AppAudio::PlayCollect() { AudioSourcePool::PlayClip(collectCoins); }
void AppAudio::PlayAchievement() { AudioSourcePool::PlayClip(achievement); }
void AppAudio::PlayBetMax() { AudioSourcePool::PlayClip(betMax); }

void AppAudio::FadeIn(engine::AudioSource& source, float target) {
  // A fade still running (an earlier fade-out would stop the music at its end) gives way.
  engine::TweenManager::Kill(&source);
  source.Play();
  engine::AudioSource* fading = &source;
  auto core = std::make_shared<engine::ValueTween<float>>(
      [fading] { return fading->Volume(); }, [fading](float v) { fading->SetVolume(v); }, target,
      audioFaceDuration);
  auto handle = source.Handle();
  // The volume lambdas hold a raw pointer, so the tween asks the source's handle whether the
  // source still exists.
  core->alive = [handle] { return static_cast<bool>(handle); };
  // Kill finds the fade by this target; without it a later fade would run against this one.
  core->target = &source;
  engine::TweenManager::Add(core);
}

void AppAudio::FadeOut(engine::AudioSource& source) {
  engine::TweenManager::Kill(&source);
  engine::AudioSource* fading = &source;
  auto core = std::make_shared<engine::ValueTween<float>>(
      [fading] { return fading->Volume(); }, [fading](float v) { fading->SetVolume(v); }, 0.0f,
      audioFaceDuration);
  auto handle = source.Handle();
  core->alive = [handle] { return static_cast<bool>(handle); };
  core->target = &source;
  // Playback stops only when the fade reaches its end.
  core->onComplete = [fading] { fading->Stop(); };
  engine::TweenManager::Add(core);
}

void AppAudio::PlayBonusMusic(bool on) {
  if (!bonusBackgroundMusic) return;
  if (on)
    FadeIn(*bonusBackgroundMusic, AppAudioSettings::bonusVolume);
  else if (bonusBackgroundMusic->IsPlaying())
    FadeOut(*bonusBackgroundMusic);
}

void AppAudio::PlayDailyBonusBackgroundMusic(bool on) {
  PlayBonusMusic(on);
  // The lobby music is cut, not faded, whatever the value of on.
  if (lobbyBackgroundMusic && lobbyBackgroundMusic->IsPlaying()) {
    engine::TweenManager::Kill(lobbyBackgroundMusic);
    lobbyBackgroundMusic->Stop();
  }
}

void AppAudio::StopDailyBonusBackgroundMusic() {
  if (bonusBackgroundMusic) {
    engine::TweenManager::Kill(bonusBackgroundMusic);
    bonusBackgroundMusic->Stop();
  }
  // The bonus music has already stopped, so this takes the direct branch and starts the lobby
  // music at DirectLobbyVolume.
  PlayLobbyMusic(true);
}

void AppAudio::PlayLobbyMusic(bool on) {
  if (!lobbyBackgroundMusic) return;
  if (!on) {
    if (lobbyBackgroundMusic->IsPlaying()) FadeOut(*lobbyBackgroundMusic);
    return;
  }
  // While the bonus music plays, the lobby music fades in to its recorded volume; otherwise it
  // starts at once at the fixed level.
  if (bonusBackgroundMusic && bonusBackgroundMusic->IsPlaying()) {
    FadeIn(*lobbyBackgroundMusic, AppAudioSettings::lobbyVolume);
    return;
  }
  engine::TweenManager::Kill(lobbyBackgroundMusic);
  lobbyBackgroundMusic->SetVolume(DirectLobbyVolume);
  lobbyBackgroundMusic->Play();
}

void AppAudio::MuteBackgroundMusic(bool mute) {
  if (lobbyBackgroundMusic) lobbyBackgroundMusic->mute = mute;
  if (bonusBackgroundMusic) bonusBackgroundMusic->mute = mute;
}

void AppAudio::StopClipIfPlaying(const AudioClipRef& clip) {
  if (!clip) return;
  for (engine::AudioSource* source : sourcePool)
    if (source->clip == clip && source->IsPlaying()) source->Stop();
}

// A source counts as available until it is played, so two calls in a row can return the same one.
engine::AudioSource* AppAudio::GetAvailableAudioSource() {
  for (engine::AudioSource* source : sourcePool)
    if (!source->IsPlaying()) return source;
  return CreateAudioSource();
}

engine::AudioSource* AppAudio::CreateAudioSource() {
  // The name uses the size before the push, so the first child is AudioSource_0.
  engine::SceneObject& child = Object().AddChild(fmt::format("AudioSource_{0}", sourcePool.size()));
  auto& source = child.AddComponent<engine::AudioSource>();
  sourcePool.push_back(&source);
  return &source;
}
