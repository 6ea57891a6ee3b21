#pragma once

#include <string>

// Whether the player is barred from play: the remote lists "unsuspend_list" and "suspend_list"
// (JSON arrays naming devices or installations) decide first, else the stored flag "suspend".
// The answer is cached; one timer clears the cache 900 s after each fresh evaluation and every
// 900 s after that. Main thread only.
class PlayerSuspensionManager {
public:
  static constexpr const char* SuspendKey = "suspend";
  static constexpr const char* SuspendListKey = "suspend_list";
  static constexpr const char* UnsuspendListKey = "unsuspend_list";
  static constexpr float ResetSuspensionCacheWaitTime = 900.0f;

  // useCachedValue: the last answer may serve instead of a fresh check.
  static bool IsSuspended(bool useCachedValue);
  // Stores the flag, flushes the settings and caches the answer.
  static void SuspendAccount();
  // Deletes the flag, flushes the settings and caches the answer.
  static void UnsuspendAccount();
  // Whether the device or the installation is named in the list.
  static bool CheckUnsuspendList();
  static bool CheckSuspendList();

  // Whether an answer is cached, and how many cache timers run (tests).
  static bool HasCachedAnswer();
  static int RunningCacheTimers();
  static void ResetForTests();
};
