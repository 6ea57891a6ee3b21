#pragma once

#include "engine/component.h"

// How the reels of a hand turn. One on a hand's object serves that hand only; one elsewhere is
// the default of every hand without its own.
class SpinConfig : public engine::Component {
public:
  // Base turns of a spin.
  int NumSpins = 0;
  // Local units per second.
  float ReelSpinSpeed = 0.0f;
  // Reel i turns i x this many more.
  int ExtraSpinsPerIndex = 0;

  static SpinConfig* Default() { return default_; }
  static void ResetDefault() { default_ = nullptr; }

  // Creation step: becomes the default unless it sits on a hand's object.
  void Awake() override;
  void OnDestroy() override;

  std::unique_ptr<Component> Clone() const override { return CloneAs<SpinConfig>(); }

private:
  static inline SpinConfig* default_ = nullptr;
};
