#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"

namespace engine {

// Each test starts and ends with a clean engine; expected errors stay off the console.
class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Reset();
    Random::InitState(1);
    Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Engine::Reset();
    Log::SetConsoleEnabled(true);
  }
  static void Step(float deltaSeconds = 1.0f / 60.0f) { Engine::Instance().Step(deltaSeconds); }
};

}  // namespace engine
