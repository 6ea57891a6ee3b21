#pragma once

#include <vector>

// The keno tutorial. Only what the keno engine asks of it exists here.
class KenoTutorial {
public:
  // True while the tutorial's demonstration game runs.
  static bool IsActive() { return active_; }
  static void SetActive(bool active) { active_ = active; }
  // The 20 numbers the tutorial's draw takes, chosen so that its scripted hits come out.
  static inline std::vector<int> Draws;

  static void ResetForTests() {
    active_ = false;
    Draws.clear();
  }

private:
  static inline bool active_ = false;
};
