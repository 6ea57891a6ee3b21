#pragma once

#include <string>

#include "engine/component.h"

// The app's start-up component on the first scene's start-up object: it walks the numbered
// start-up steps behind the loading screen.
class EngineConfig : public engine::Component {
public:
  static constexpr int LoadSteps = 23;

  // Records one start-up step; any thread.
  static void LogStartupStep(const std::string& name);
  // Shows the step on the loading screen as step / LoadSteps, then records it.
  static void LogStartupStep(const std::string& name, int step);

  static void ResetForTests();
};
