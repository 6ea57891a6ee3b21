/*
 * Restores the screenshot settings, and hides the window before a delayed Take.
 */
#include "shell/snapscreen.h"

#include "engine/paths.h"
#include "engine/time.h"

void Snapscreen::Reset() {
  name.clear();
  path = engine::Paths::UserData().string();
  factor = 1;
  key = 0;
  dateStamp = false;
  useGUI = false;
  button = "Submit";
}

void Snapscreen::TakePressed() {
  hideGUI = true;
  // At 60 frames a second the delay is about 0.033 s.
  Invoke("Take", 2.0f * engine::Time::DeltaTime(), [this] { Take(); });
}
