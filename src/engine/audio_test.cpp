/*
 * Checks that playback follows game time on the silent device, that the device records what it was
 * asked to play, and that mixer levels and WAV lengths convert as expected. Frames advances the
 * clock, so no real sound or waiting is involved.
 */
#include "engine/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio_device.h"
#include "engine/content.h"
#include "engine/ui_test_fixture.h"

namespace engine {
namespace {

class AudioTest : public UiTest {};

TEST_F(AudioTest, HeadlessPlaybackKeepsGameTimeAndRecords) {
  SceneObject& object = ActiveScene().CreateObject("Speaker");
  auto& source = object.AddComponent<AudioSource>();
  source.clip = AudioClip::Create("rollup", 0.5f);
  source.SetVolume(0.8f);
  source.Play();
  source.PlayOneShot(AudioClip::Create("click", 1.0f), 0.5f);
  Frames(40);  // 0.67 s: the clip has ended, the one-shot has not
  EXPECT_TRUE(source.IsPlaying());
  // 70 frames make about 1.17 s, past the 1 s one-shot as well.
  Frames(30);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Frames(120);
  EXPECT_TRUE(source.IsPlaying());
  // A looping clip has no end of its own; deactivating the object reaches OnDisable, which stops
  // it.
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());

  const auto* device = HeadlessAudioDevice::Installed();
  ASSERT_NE(device, nullptr);
  ASSERT_EQ(device->Played().size(), 3u);
  EXPECT_EQ(device->PlayedClips(), (std::vector<std::string>{"rollup", "click", "rollup"}));
  EXPECT_TRUE(device->Played()[1].oneShot);
  // Source volume 0.8 times the one-shot scale 0.5.
  EXPECT_FLOAT_EQ(device->Played()[1].volume, 0.4f);
  EXPECT_EQ(device->Played()[0].source, "Speaker");
}

TEST_F(AudioTest, MixerLevelsAreDecibels) {
  float db = 0;
  // The main mixer outlives a single test, so this needs the name to be unset at the start.
  EXPECT_FALSE(AudioMixer::Main().GetFloat("MusicVolume", db));
  AudioMixer::Main().SetFloat("MusicVolume", -80);
  ASSERT_TRUE(AudioMixer::Main().GetFloat("MusicVolume", db));
  EXPECT_EQ(db, -80);
  EXPECT_EQ(AudioMixer::DecibelsToLinear(-80), 0);
  EXPECT_FLOAT_EQ(AudioMixer::DecibelsToLinear(-20), 0.1f);
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(1), 0);
}

TEST_F(AudioTest, PackagedSoundLengthComesFromItsHeader) {
  const float length = AudioClip::WavLength(Content::AssetDirectory() + "/sounds/click.wav");
  EXPECT_GT(length, 0.01f);
  EXPECT_LT(length, 5.0f);
  // A JSON file lacks the RIFF mark, so its length reads as 0.
  EXPECT_EQ(AudioClip::WavLength(Content::AssetDirectory() + "/manifest.json"), 0);
}

}  // namespace
}  // namespace engine
