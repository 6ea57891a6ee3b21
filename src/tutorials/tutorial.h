#pragma once

#include "engine/component.h"

// A scripted tutorial on the live game screen.
class Tutorial : public engine::Component {
public:
  virtual void StartTutorial() = 0;
  // The stored "T" is 1.
  static bool TutorialCompleted();
};
