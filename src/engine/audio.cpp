/*
 * Implements sound playback on the game clock, apart from whatever device makes the noise. An
 * AudioSource notes when its clip started and when its one-shots end, hands a record to the
 * installed AudioDevice, and later answers IsPlaying from those times alone. The device, the
 * listener state and the main mixer are process-wide statics, so their contents last until they
 * are replaced or reset.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio_device.h"
#include "engine/audio_source.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {
namespace {

// Built on first use, so it is ready however early a caller asks. The reference to the pointer
// itself lets Install swap the device.
std::shared_ptr<AudioDevice>& Device() {
  static std::shared_ptr<AudioDevice> device = std::make_shared<HeadlessAudioDevice>();
  return device;
}

struct ListenerState {
  float volume = 1;
  bool paused = false;
};
ListenerState& Listener() {
  static ListenerState state;
  return state;
}

// Goes from the last byte to the first, so the first ends up lowest: 10 00 00 00 in hex gives 16.
// At most 4 bytes fit the result.
std::uint32_t ReadLittle(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

}  // namespace

float AudioClip::WavLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return 0;
  if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
    return 0;
  std::uint32_t byteRate = 0;
  unsigned char chunk[8];
  // Walks the chunks until the data chunk, whose size divided by the byte rate gives the seconds:
  // 88200 bytes at 176400 bytes per second is 0.5. The format chunk has to come first, otherwise
  // the rate is still zero and the answer is 0.
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::string id(reinterpret_cast<char*>(chunk), 4);
    const std::uint32_t size = ReadLittle(chunk + 4, 4);
    if (id == "fmt ") {
      std::vector<unsigned char> fmt(size);
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), size)) return 0;
      byteRate = ReadLittle(fmt.data() + 8, 4);
      if (size % 2) in.ignore(1);
    } else if (id == "data") {
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    } else {
      // RIFF pads chunks of odd size with one byte that the size does not count; without skipping
      // it the next chunk header would be read one byte off.
      in.ignore(size + (size % 2));
    }
  }
  return 0;
}

AudioDevice& AudioDevice::Current() { return *Device(); }
void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
  // The previous device is released here, so a reference obtained from Current must not be kept
  // across this call unless something else owns the device.
  Device() = device ? std::move(device) : std::make_shared<HeadlessAudioDevice>();
}

void HeadlessAudioDevice::Play(const Record& record, const AudioClip&) { played_.push_back(record); }
void HeadlessAudioDevice::Stop(const std::string&) {}
std::vector<std::string> HeadlessAudioDevice::PlayedClips() const {
  std::vector<std::string> names;
  for (const auto& r : played_) names.push_back(r.clip);
  return names;
}
HeadlessAudioDevice* HeadlessAudioDevice::Installed() { return dynamic_cast<HeadlessAudioDevice*>(Device().get()); }

float AudioListener::Volume() { return Listener().volume; }
void AudioListener::SetVolume(float volume) { Listener().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::Paused() { return Listener().paused; }
void AudioListener::SetPaused(bool paused) { Listener().paused = paused; }
void AudioListener::Reset() { Listener() = ListenerState{}; }

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}
void AudioMixer::Reset() { Main().values_.clear(); }

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  // Overwrites an existing entry, so a name occurs at most once and GetFloat can stop at its first
  // match.
  for (auto& [key, value] : values_)
    if (key == name) {
      value = decibels;
      return true;
    }
  values_.emplace_back(name, decibels);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
  for (const auto& [key, value] : values_)
    if (key == name) {
      decibels = value;
      return true;
    }
  // An absent name leaves the caller's value untouched.
  return false;
}

float AudioMixer::DecibelsToLinear(float decibels) {
  // The formula would still give 0.0001 at -80; the cut makes it exact silence. For example, -20
  // dB gives 0.1.
  return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}
float AudioMixer::LinearToDecibels(float linear) {
  // The floor avoids the logarithm of zero and meets the curve without a jump, since 0.0001 is
  // exactly -80 dB.
  return linear <= 0.0001f ? -80.0f : 20.0f * std::log10(linear);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  startedAt_ = Time::Now();
  // Muting sends volume 0 but still starts the clock, so IsPlaying behaves the same for a muted
  // source.
  AudioDevice::Current().Play({clip->name, Object().Name(), false, loop, mute ? 0 : volume_, startedAt_}, *clip);
}

void AudioSource::Stop() {
  // The flag stays set after a clip runs out, so this skips the device only when nothing was
  // started since the last stop.
  if (!playing_ && oneShotEnds_.empty()) return;
  playing_ = false;
  oneShotEnds_.clear();
  AudioDevice::Current().Stop(Object().Name());
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  const double now = Time::Now();
  // Drops the one-shots that have ended, so the list does not grow with each sound played.
  std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
  oneShotEnds_.push_back(now + oneShot->length);
  AudioDevice::Current().Play({oneShot->name, Object().Name(), true, false, mute ? 0 : volume_ * volumeScale, now},
                              *oneShot);
}

bool AudioSource::IsPlaying() const {
  const double now = Time::Now();
  if (playing_ && clip && (loop || now - startedAt_ < clip->length)) return true;
  return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double end) { return end > now; });
}

float AudioSource::Time() const {
  if (!IsPlaying() || !clip || clip->length <= 0) return 0;
  const double t = engine::Time::Now() - startedAt_;
  // A looping clip wraps: 1.2 s after the start of a 0.5 s clip the position is 0.2.
  return static_cast<float>(loop ? std::fmod(t, clip->length) : t);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
