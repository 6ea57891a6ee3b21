#pragma once

#include "engine/component.h"

// Developer components that scenes may carry but that do nothing at run time.
class ConsoleController : public engine::Component {
public:
  engine::SceneObject* consoleObject = nullptr;
};
class ResetStoredSettings : public engine::Component {};
class CrashReporterTester : public engine::Component {};
class AppTrackingTransparencyExample : public engine::Component {};
