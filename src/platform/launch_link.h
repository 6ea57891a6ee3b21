#pragma once

#include <string>

#include "engine/event.h"

namespace platform {

// Links of the app's own scheme as the platform hands them over: the one the app was launched
// with, and those that arrive while it runs. The desktop takes the launch link from the command
// line and later ones from a script. Main thread only.
class LaunchLink {
public:
  // The link the app was launched with; empty when none.
  static const std::string& LaunchUrl();
  static void SetLaunchUrl(std::string url);

  // Raised for each link that arrives while the app runs.
  static engine::Event<const std::string&>& OnLinkActivated();
  // Hands a link to the listeners; false when nobody listens yet, so the link is dropped.
  static bool Activate(const std::string& url);

  static void ResetForTests();
};

}  // namespace platform
