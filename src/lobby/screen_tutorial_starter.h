#pragma once

#include <functional>
#include <string>

// How the help and the tutorial offer start the first-play tutorial of the screen on show. The
// tutorials fill it at start; left empty, no screen has a tutorial to start. Main thread only.
class ScreenTutorialStarter {
public:
  static inline std::function<bool()> canStart;
  static inline std::function<bool(std::string& error)> start;

  static bool CanStart() { return canStart && canStart(); }
  // False with the reason when the screen has none.
  static bool Start(std::string& error) {
    if (start) return start(error);
    error = "no tutorial is installed";
    return false;
  }
  static void ResetForTests() {
    canStart = nullptr;
    start = nullptr;
  }
};
