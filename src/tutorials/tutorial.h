#pragma once

#include "engine/component.h"

// A scripted tutorial on the live game screen.
class Tutorial : public engine::Component {
public:
  static constexpr const char* TutorialCompleteKey = "T";

  virtual void StartTutorial() = 0;
  // The stored flag is exactly 1; absent or any other value reads false.
  static bool TutorialCompleted();
  // Stores 1 or 0.
  static void SetTutorialCompleted(bool completed);
};
