#pragma once

#include "engine/component.h"

// At its scene's start, forwards every crash report kept from earlier runs to analytics, then
// deletes it, so each crash is reported once.
class CrashReporter : public engine::Component {
public:
  void Start() override;
};
