/*
 * Gives advert tests a fresh engine, a replaceable advert service and one dialog component, and
 * clears the same static state again afterwards so that nothing carries over to the next test.
 */
#pragma once

#include <memory>

#include "economy/ad_manager.h"
#include "economy/economy_test_fixture.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "platform/ad_service.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

// A clean engine with the stand-in advert service installed and a dialog manager; frames at 60 a second.
class AdvertTest : public EconomyTest {
protected:
  using Outcome = platform::AdServiceStandIn::VideoOutcome;

  void SetUp() override {
    EconomyTest::SetUp();
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    DialogSystem::ResetForTests();
    AdManager::ResetForTests();
    AudioController::ResetRegistry();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    // Ownership passes to AdService, so ads only borrows the service and must not be deleted by a
    // test.
    auto service = std::make_unique<platform::AdServiceStandIn>();
    ads = service.get();
    platform::AdService::Set(std::move(service));
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    DialogSystem::ResetForTests();
    AdManager::ResetForTests();
    AudioController::ResetRegistry();
    platform::AdService::ResetForTests();
    EconomyTest::TearDown();
    engine::Log::SetConsoleEnabled(true);
  }
  // Advances the engine frame by frame, so Step(30) runs thirty updates covering half a second.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }

  platform::AdServiceStandIn* ads = nullptr;
};
