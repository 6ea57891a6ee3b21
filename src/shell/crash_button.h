#pragma once

// Development builds only: a button that ends the app.
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include "engine/component.h"
#include "engine/event.h"

// Ends the app with a native abort when the button on its own object is clicked, so testers can
// see a native crash reach the crash reporter.
class CrashButton : public engine::Component {
public:
  void Awake() override;
  void Crash();

private:
  engine::Subscription click_;
};

#endif
