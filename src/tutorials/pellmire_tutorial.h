#pragma once

#include "engine/component.h"

enum class PellmireTutorialState { Step1 = 0, Step2 = 1, Step3 = 2, Step4 = 3, Step5 = 4 };

// The wheel poker screen's tutorial, as far as the round asks of it: whether it runs and at which
// step, so the dealer can fix its cards and the wheel its segment. It registers itself when
// created and hides itself until started.
class PellmireTutorial : public engine::Component {
public:
  // Set when the tutorial starts.
  bool TutorialActive = false;
  PellmireTutorialState TutorialState = PellmireTutorialState::Step1;

  // The screen's tutorial; null on a screen without one.
  static PellmireTutorial* Instance() { return instance_; }
  // Whether the screen's tutorial runs; false without one.
  static bool Running() { return instance_ && instance_->TutorialActive; }
  static void ResetForTests() { instance_ = nullptr; }

  void Awake() override;
  void OnDestroy() override;

private:
  static inline PellmireTutorial* instance_ = nullptr;
};
