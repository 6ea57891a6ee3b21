#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"

// A screenshot window for developers: its "Take" button hides the window and schedules the
// capture two frames' time later. The capture itself is not part of the app.
class Snapscreen : public engine::Component {
public:
  // The "Take" button's rectangle in window pixels: x, y, width, height.
  static constexpr float TakeButtonRect[4] = {30, 41, 196, 46};

  std::string name;
  std::string path;
  int factor = 1;
  std::string button = "Submit";
  int key = 0;  // none
  bool dateStamp = false;
  bool useGUI = false;
  bool hideGUI = false;

  // Back to the defaults, the path the app's data folder.
  void Reset();
  void TakePressed();
  void UnhideGUI() { hideGUI = false; }
  bool CaptureScheduled() const { return IsInvoking("Take"); }

private:
  void Take() {}
};
