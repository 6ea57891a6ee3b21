#pragma once

#include <cstdint>

#include "engine/component.h"

// A scripted tutorial on the live game screen.
class Tutorial : public engine::Component {
public:
  static constexpr const char* TutorialCompleteKey = "T";

  // True from the spin tutorial's start until its first draw: the reel hand deals a given card as
  // in the deal state, and the bet buttons ignore presses.
  static inline bool TutorialDealStateActive = false;

  virtual void StartTutorial() = 0;
  // The stored flag is exactly 1; absent or any other value reads false.
  static bool TutorialCompleted();
  // Stores 1 or 0.
  static void SetTutorialCompleted(bool completed);
  // The award a finished run pays: the configured one while the player has completed no
  // tutorial, else nothing. It is the player's once, whichever tutorial pays it.
  static std::int64_t AwardDue();
  // Pays AwardDue and sets the completion flag in one stored transaction; the coins paid.
  static std::int64_t PayAwardWithFlag();
};
