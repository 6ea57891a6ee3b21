#include "shell/audio_controller.h"

#include <gtest/gtest.h>

#include "engine/stored_settings.h"
#include "poker/round/game_audio.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/spin_audio.h"
#include "shell/app_audio.h"
#include "shell/app_audio_settings.h"
#include "shell/audio_source_pool.h"

namespace {

class AudioTest : public PanelTest {};

TEST_F(AudioTest, GetFindsTheExactClassFirstThenADerivedOne) {
  engine::LogCapture log;
  auto& spin = engine::CreateObject("Spin").AddComponent<SpinAudio>();
  EXPECT_EQ(AudioController::Get<GameAudio>(), &spin);
  EXPECT_EQ(AudioController::Get<SpinAudio>(), &spin);

  auto& app = engine::CreateObject("App").AddComponent<AppAudio>();
  EXPECT_EQ(AudioController::Get<AppAudio>(), &app);
  EXPECT_EQ(AudioController::Get<GameAudio>(), &spin) << "unrelated controllers coexist";

  EXPECT_EQ(AudioController::Get<AudioController>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot get audio of type AudioController"));
}

TEST_F(AudioTest, ALaterControllerOfTheSameFamilyReplacesTheEarlierOne) {
  engine::LogCapture log;
  engine::SceneObject& first = engine::CreateObject("First");
  auto& replaced = first.AddComponent<GameAudio>();
  auto& neighbour = first.AddComponent<AppAudio>();
  auto& second = engine::CreateObject("Second").AddComponent<SpinAudio>();
  EXPECT_TRUE(replaced.IsDestroyed());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Destroying existing"));
  Frame();  // the earlier one's removal must not drop the newcomer
  EXPECT_EQ(first.GetComponent<GameAudio>(), nullptr);
  EXPECT_EQ(first.GetComponent<AppAudio>(), &neighbour) << "its object and neighbours stay";
  EXPECT_EQ(AudioController::Get<AppAudio>(), &neighbour);
  EXPECT_EQ(AudioController::Get<GameAudio>(), &second);
  EXPECT_EQ(AudioController::Get<SpinAudio>(), &second);
}

TEST_F(AudioTest, AMissingControllerOrClipPlaysNothing) {
  engine::LogCapture log;
  EXPECT_EQ(AudioController::Get<GameAudio>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No audio of type GameAudio"));

  AudioSourcePool::PlayClip(Clip("click"));  // no pool yet
  EXPECT_EQ(AudioSourcePool::GetAvailableAudioSource(), nullptr);
  NewPool();
  // A controller without strategies or clips.
  auto& audio = engine::CreateObject("Audio").AddComponent<GameAudio>();
  audio.DealCard();
  audio.HandEvaluates(0, EvalType::Flush);
  audio.PlayClipForBet(3);
  audio.PlayClipForHands(2);
  audio.BetMax();
  audio.TurboDraw(10, 3);
  EXPECT_FALSE(audio.IsPlayingBetMax());
  EXPECT_TRUE(Device().Played().empty());
  EXPECT_TRUE(AudioSourcePool::sourcePool().empty());
}

TEST_F(AudioTest, ThePoolGrowsOnlyToTheMostClipsSoundingAtOnce) {
  NewPool();
  const AudioClipRef click = Clip("click", 0.5f);
  for (int i = 0; i < 3; ++i) AudioSourcePool::PlayClip(click);
  auto sources = AudioSourcePool::sourcePool();
  ASSERT_EQ(sources.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sources[i]->Object().Name(), "AudioSource_" + std::to_string(i));
  EXPECT_TRUE(AudioSourcePool::IsPlaying(click));

  Run(1.0f);
  AudioSourcePool::PlayClip(click);
  EXPECT_EQ(AudioSourcePool::sourcePool().size(), 3u) << "finished sources are reused";

  AudioSourcePool::StopClipIfPlaying(click);
  EXPECT_FALSE(AudioSourcePool::IsPlaying(click));
}

TEST_F(AudioTest, ASecondPoolStandsAside) {
  engine::LogCapture log;
  NewPool();
  AudioSourcePool* first = AudioSourcePool::Instance();
  engine::SceneObject& second = NewPool();
  EXPECT_EQ(AudioSourcePool::Instance(), first);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Only one instance of AudioSourcePool should exist"));
  Frame();
  EXPECT_EQ(second.GetComponent<AudioSourcePool>(), nullptr) << "the second pool removes itself";
  EXPECT_EQ(AudioSourcePool::Instance(), first);
}

TEST_F(AudioTest, VolumeLevelsAreClampedStoredAndReachTheListener) {
  struct Case {
    int asked, stored;
  };
  for (const Case c : {Case{7, 4}, Case{-2, 0}, Case{1, 1}, Case{0, 0}}) {
    AppAudioSettings::SetVolume(c.asked);
    EXPECT_EQ(AppAudioSettings::Volume(), c.stored) << c.asked;
    EXPECT_EQ(engine::StoredSettings::GetInt("app_volume", -1), c.stored) << c.asked;
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.stored > 0 ? 1.0f : 0.0f) << c.asked;
  }
}

TEST_F(AudioTest, TheVolumeIsReadOncePerRun) {
  engine::StoredSettings::SetInt("app_volume", 3);
  EXPECT_EQ(AppAudioSettings::Volume(), 3);
  engine::StoredSettings::SetInt("app_volume", 0);
  EXPECT_EQ(AppAudioSettings::Volume(), 3);
  EXPECT_EQ(engine::StoredSettings::GetInt("app_volume", -1), 0);
}

TEST_F(AudioTest, TheMusicSwitchSetsTheMixerAndIsStored) {
  EXPECT_TRUE(AppAudioSettings::Music()) << "on by default";
  float level = 1;
  AppAudioSettings::SetMusic(false);
  ASSERT_TRUE(engine::AudioMixer::Main().GetFloat("MusicVolume", level));
  EXPECT_FLOAT_EQ(level, -80.0f);
  EXPECT_EQ(engine::StoredSettings::GetInt("music", -1), 0);
  EXPECT_FALSE(AppAudioSettings::Music());
  AppAudioSettings::SetMusic(true);
  ASSERT_TRUE(engine::AudioMixer::Main().GetFloat("MusicVolume", level));
  EXPECT_FLOAT_EQ(level, 0.0f);
  EXPECT_EQ(engine::StoredSettings::GetInt("music", -1), 1);
}

class MusicTest : public AudioTest {
protected:
  void SetUp() override {
    AudioTest::SetUp();
    engine::SceneObject& object = engine::CreateObject("AppAudio");
    object.SetActive(false);
    lobby = &object.AddChild("Lobby").AddComponent<engine::AudioSource>();
    bonus = &object.AddChild("Bonus").AddComponent<engine::AudioSource>();
    lobby->clip = Clip("lobby", 100);
    lobby->loop = true;
    lobby->SetVolume(0.8f);
    bonus->clip = Clip("bonus", 100);
    bonus->loop = true;
    bonus->SetVolume(0.6f);
    audio = &object.AddComponent<AppAudio>();
    audio->lobbyBackgroundMusic = lobby;
    audio->bonusBackgroundMusic = bonus;
    object.SetActive(true);
  }
  engine::AudioSource* lobby = nullptr;
  engine::AudioSource* bonus = nullptr;
  AppAudio* audio = nullptr;
};

TEST_F(MusicTest, MusicIsSilentUntilPlayedAndFadesToItsSceneVolume) {
  EXPECT_FLOAT_EQ(AppAudioSettings::lobbyVolume, 0.8f);
  EXPECT_FLOAT_EQ(AppAudioSettings::bonusVolume, 0.6f);
  EXPECT_FLOAT_EQ(lobby->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(bonus->Volume(), 0.0f);

  audio->PlayDailyBonusBackgroundMusic(true);
  EXPECT_TRUE(bonus->IsPlaying());
  Run(1.2f);
  EXPECT_FLOAT_EQ(bonus->Volume(), 0.6f);

  audio->PlayBonusMusic(false);
  Run(1.2f);
  EXPECT_FALSE(bonus->IsPlaying());
}

TEST_F(MusicTest, StoppingTheBonusMusicPlaysTheLobbyMusicAtOnce) {
  audio->PlayDailyBonusBackgroundMusic(true);
  Run(0.5f);
  audio->StopDailyBonusBackgroundMusic();
  EXPECT_FALSE(bonus->IsPlaying());
  EXPECT_TRUE(lobby->IsPlaying());
  EXPECT_FLOAT_EQ(lobby->Volume(), 0.2f);
  Run(1.2f);
  EXPECT_FLOAT_EQ(lobby->Volume(), 0.2f);
}

TEST_F(MusicTest, PlayingAgainDuringAFadeOutKeepsTheMusicPlaying) {
  audio->PlayLobbyMusic(true);
  audio->PlayLobbyMusic(false);
  Run(0.3f);
  audio->PlayLobbyMusic(true);
  Run(1.5f);
  EXPECT_TRUE(lobby->IsPlaying());
  EXPECT_FLOAT_EQ(lobby->Volume(), 0.2f);
}

}  // namespace
