#pragma once

#include <vector>

// Whether the first-play tutorial drives the keno screen; meanwhile the engine and the screens
// leave the buttons to it. The tutorial sets it for as long as it is enabled.
class KenoTutorialMode {
public:
  static bool IsActive() { return active_; }
  static void SetActive(bool active) { active_ = active; }
  static void ResetForTests() {
    active_ = false;
    Draws.clear();
  }

  // The 20 numbers the draw bag holds while the tutorial is active; the tutorial fills them.
  static inline std::vector<int> Draws;

private:
  static inline bool active_ = false;
};
