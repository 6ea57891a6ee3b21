/*
 * Runs MixerAudioDevice against SDL's dummy driver and reads the results back from SDL_mixer
 * itself. Each test opens a fresh device in SetUp and drops it in TearDown, where the listener's
 * global state is also reset so that volume and pause do not leak into the next test.
 */
#include "engine/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

// The dummy driver opens without a sound card, as in CI.
class MixerAudioDeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::SetConsoleEnabled(false);
    // Must come before Open, since SDL picks its driver when the audio subsystem starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    device_ = MixerAudioDevice::Open();
    ASSERT_NE(device_, nullptr);
  }
  void TearDown() override {
    device_.reset();
    AudioListener::Reset();
    Log::SetConsoleEnabled(true);
  }
  static std::shared_ptr<const AudioClip> Sound(const std::string& name) {
    const auto path = std::filesystem::path(Content::AssetDirectory()) / "sounds" / (name + ".wav");
    return AudioClip::Create(name, 1, path.string());
  }
  // A looping main clip at full volume; looping keeps it sounding until it is stopped, so the
  // channel counts do not depend on timing.
  static AudioDevice::Record Main(const std::string& source, const std::string& clip) {
    return {clip, source, false, true, 1, 0};
  }
  std::shared_ptr<MixerAudioDevice> device_;
};

TEST_F(MixerAudioDeviceTest, StopSilencesOnlyThatSourceAndAMainClipReplacesItself) {
  const auto deal = Sound("deal"), win = Sound("win");
  ASSERT_TRUE(std::filesystem::exists(deal->path)) << deal->path;
  device_->Play(Main("Speaker", "deal"), *deal);
  device_->Play(Main("Speaker", "win"), *win);
  // With -1, Mix_Playing answers how many channels are playing.
  EXPECT_EQ(Mix_Playing(-1), 1) << "the second main clip replaced the first";
  device_->Play({"win", "Speaker", true, false, 1, 0}, *win);
  device_->Play(Main("Other", "deal"), *deal);
  // Speaker's main clip, its one-shot and Other's main clip make three; stopping Speaker then ends
  // two of them.
  EXPECT_EQ(Mix_Playing(-1), 3) << "one-shots layer";
  device_->Stop("Speaker");
  EXPECT_EQ(Mix_Playing(-1), 1);
  device_->Stop("Other");
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioDeviceTest, ListenerVolumeAndPauseReachPlayingSounds) {
  const auto deal = Sound("deal");
  device_->Play({"deal", "Speaker", false, true, 0.5f, 0}, *deal);
  int channel = -1;
  // Mix_AllocateChannels(-1) answers the channel count without changing it.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) channel = c;
  ASSERT_GE(channel, 0);
  // A volume of -1 only queries. Record volume 0.5 times listener volume 1 gives 64 of 128; at
  // listener volume 0.5 it becomes 32.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  AudioListener::SetVolume(0.5f);
  AudioListener::SetPaused(true);
  SDL_Delay(2);  // the mixer stamps a pause with the tick count, and a stamp of 0 reads as not paused
  device_->Update();
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(Mix_Paused(channel), 1);
  AudioListener::SetPaused(false);
  device_->Update();
  EXPECT_EQ(Mix_Paused(channel), 0);
}

TEST_F(MixerAudioDeviceTest, AClipWithoutAFileIsSkipped) {
  // One clip has a path that cannot be loaded and the next has no path; neither may take up a
  // channel.
  device_->Play(Main("Speaker", "missing"), *AudioClip::Create("missing", 1, "/nonexistent/missing.wav"));
  device_->Play(Main("Speaker", "nameless"), *AudioClip::Create("nameless", 1));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace engine::sdl
