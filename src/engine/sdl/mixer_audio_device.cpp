/*
 * Plays engine sounds on SDL_mixer channels, keeping for each channel the source and volume it was
 * last started with. Play loads a clip through a cache keyed by path, picks an idle channel and
 * scales the volume by the listener's. Stop and Play find a source's channels through those
 * entries, and Update pushes later listener changes to the mixer.
 */
#include "engine/sdl/mixer_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 32;

// Clamps to 0..1 before scaling to the mixer's range of 0..128, so 0.5 gives 64 and 1.7 gives 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::shared_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: cannot start audio (") + SDL_GetError() + "); playing silently");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No sound: cannot open an audio device (") + Mix_GetError() + "); playing silently");
    // The subsystem did start, so it is shut down again before giving up.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  device->voices_.resize(kChannels);
  return device;
}

MixerAudioDevice::~MixerAudioDevice() {
  // Order matters: channels stop before their chunks are freed, and the mixer closes before the
  // audio subsystem it runs on.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
  if (clip.path.empty()) return nullptr;
  if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
  if (!chunk) Log::Warning("Cannot load sound " + clip.path + ": " + Mix_GetError());
  // A failed load is stored too, as nullptr, so a bad file is read and logged once rather than on
  // each Play.
  chunks_[clip.path] = chunk;
  return chunk;
}

int MixerAudioDevice::FreeChannel() {
  for (int channel = 0; channel < static_cast<int>(voices_.size()); ++channel)
    if (!Mix_Playing(channel)) return channel;
  return -1;
}

void MixerAudioDevice::Play(const Record& record, const AudioClip& clip) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  // A source's main clip replaces the one it was playing; one-shots layer.
  if (!record.oneShot)
    for (int channel = 0; channel < static_cast<int>(voices_.size()); ++channel)
      if (voices_[channel].source == record.source && Mix_Playing(channel)) Mix_HaltChannel(channel);
  const int channel = FreeChannel();
  if (channel < 0) return;  // every channel busy: this sound is dropped, as a phone mixer would
  // The entry stays after the sound ends, which is why Stop and Play also ask Mix_Playing before
  // halting a channel.
  voices_[channel] = Voice{record.source, record.volume};
  Mix_Volume(channel, MixVolume(record.volume * AudioListener::Volume()));
  Mix_PlayChannel(channel, chunk, record.loop ? -1 : 0);
  // A sound started during a pause waits with the others until Update resumes all channels.
  if (paused_) Mix_Pause(channel);
}

void MixerAudioDevice::Stop(const std::string& source) {
  for (int channel = 0; channel < static_cast<int>(voices_.size()); ++channel)
    if (voices_[channel].source == source && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

void MixerAudioDevice::Update() {
  const float volume = AudioListener::Volume();
  // listenerVolume_ starts at -1, so the first call applies the volume. Idle channels are set as
  // well, which does no harm because Play sets the volume again.
  if (volume != listenerVolume_) {
    listenerVolume_ = volume;
    for (int channel = 0; channel < static_cast<int>(voices_.size()); ++channel)
      Mix_Volume(channel, MixVolume(voices_[channel].volume * volume));
  }
  const bool paused = AudioListener::Paused();
  if (paused != paused_) {
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
  }
}

std::shared_ptr<MixerAudioDevice> InstallAudio() {
  std::shared_ptr<MixerAudioDevice> device = MixerAudioDevice::Open();
  if (device) AudioDevice::Install(device);
  return device;
}

}  // namespace engine::sdl
