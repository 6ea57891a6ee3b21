#pragma once

#include "engine/component.h"
#include "engine/event.h"

// Settings changes that open screens follow, carried by the one placed in the lobby. The
// carrier may be absent; callers check.
class SettingsEvents : public engine::Component {
public:
  // The latest created carrier, or none.
  static SettingsEvents* Instance() { return instance_; }
  // A carrier on an object of its own in the active scene.
  static SettingsEvents& Create();
  static void ResetForTests() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override;

  // The seasonal card back is now on (true) or off.
  engine::Event<bool> OnSeasonalCardBackChanged;

private:
  static inline SettingsEvents* instance_ = nullptr;
};
