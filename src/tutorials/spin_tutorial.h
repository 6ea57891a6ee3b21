#pragma once

// The spinning-card tutorial. Only its flag exists here.
class SpinTutorial {
public:
  // True while the tutorial deals its demonstration hand.
  static inline bool TutorialDealStateActive = false;
};
