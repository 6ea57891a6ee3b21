/*
 * Gives panel tests a known starting point by clearing the static state that the engine, audio,
 * settings and round singletons keep between tests. The same reset runs before and after each
 * test, so a test neither inherits leftovers nor passes its own on. Inside a test, time moves only
 * when Run or Frame steps the engine.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "engine/audio_device.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/tween.h"
#include "lobby/app_settings.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/stoplight_interface.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "shell/app_audio_settings.h"
#include "shell/audio_controller.h"
#include "shell/audio_source_pool.h"
#include "shell/dialog_system.h"
#include "shell/game_config.h"

// A clean engine, store, player record and audio for each test; frames are driven by Step.
class PanelTest : public EconomyTest {
protected:
  void SetUp() override {
    // The engine is reset ahead of the economy set-up, and the panel statics after it, so anything
    // that set-up leaves in them is cleared too.
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    EconomyTest::SetUp();
    ResetPanel();
  }
  void TearDown() override {
    engine::Engine::Reset();
    // The panel statics are cleared while the economy fixture is still up; that fixture goes last.
    ResetPanel();
    EconomyTest::TearDown();
  }

  static void ResetPanel() {
    engine::TweenManager::Reset();
    engine::AudioDevice::Install(nullptr);
    engine::AudioListener::Reset();
    engine::AudioMixer::Reset();
    engine::Screen::Reset();
    AudioController::ResetRegistry();
    AudioSourcePool::ResetForTests();
    AppAudioSettings::ResetForTests();
    AppSettings::ResetForTests();
    ContestController::ResetForTests();
    GameConfig::ResetInstance();
    GameInterface::ResetInstance();
    StateManager::ResetInstance();
    BetManager::ResetInstance();
    Dealer::ResetInstance();
    PaytableController::ResetInstance();
    StoplightInterface::ResetInstance();
  }

  // The singletons a poker screen built from its scene leaves behind.
  static void ResetBuiltScreen() {
    // SetUp and TearDown do not call this, so a test that builds a whole screen has to do so
    // itself.
    CardSpriteBinding::ResetInstance();
    DialogSystem::ResetInstance();
    DialogSystem::ResetForTests();
    GameSeePaysController::ResetInstance();
  }

  // Steps frames of dt seconds until seconds have passed.
  static void Run(float seconds, float dt = 0.1f) {
    // Run(1) takes ten steps of 0.1; the 1e-4 stops a float sum that lands just short of 1 from
    // adding an eleventh. Steps are whole, so Run(0.25) takes three and ends at 0.3.
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Engine::Instance().Step(dt);
  }
  // A single step, by default about one frame at 60 Hz, for checks that depend on a frame rather
  // than on elapsed time.
  static void Frame(float dt = 0.016f) { engine::Engine::Instance().Step(dt); }

  static engine::HeadlessAudioDevice& Device() { return *engine::HeadlessAudioDevice::Installed(); }

  static AudioClipRef Clip(const std::string& name, float length = 1.0f) {
    return engine::AudioClip::Create(name, length);
  }

  static engine::SceneObject& NewPool() {
    engine::SceneObject& object = engine::CreateObject("Pool");
    object.AddComponent<AudioSourcePool>();
    return object;
  }
};
