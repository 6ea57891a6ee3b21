#pragma once

#include <string>

#include "engine/routine.h"

// Incoming deep links. Links are only taken once the app and remote configuration are ready.
class DeepLinkManager {
public:
  // Waits until the app and remote configuration are initialised, then takes links.
  static engine::Routine Register();
  static bool IsRegistered();
  // A link arrived from the platform; before registration it is dropped.
  static void OnDeepLinkActivated(const std::string& url);
  static void ResetForTests();
};
