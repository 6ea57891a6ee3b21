/*
 * Ties the click of the button on the same object to Crash; without a Button there nothing is
 * subscribed.
 */
#include "shell/crash_button.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include "engine/button.h"
#include "engine/scene_object.h"
#include "platform/forced_crash.h"

void CrashButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { Crash(); });
}

void CrashButton::Crash() { platform::ForcedCrash::Current().Crash(); }

#endif
