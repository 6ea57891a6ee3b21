#pragma once

#include <string>

// Whether the player is suspended from play: the remote lists "unsuspend_list" and
// "suspend_list" (JSON arrays of user ids) decide first, else the stored flag "suspend".
// The answer is cached for the run. Main thread only.
class PlayerSuspensionManager {
public:
  static constexpr const char* SuspendKey = "suspend";

  // useCachedValue: the last answer may serve instead of a fresh check.
  static bool IsSuspended(bool useCachedValue);
  // Stores the flag and caches the answer.
  static void SuspendAccount();
  static void UnsuspendAccount();
  static void ResetForTests();
};
