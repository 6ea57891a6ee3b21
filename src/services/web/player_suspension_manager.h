#pragma once

// Whether the player is suspended from play.
class PlayerSuspensionManager {
public:
  // useCachedValue: the last answer may serve instead of a fresh check.
  static bool IsSuspended(bool useCachedValue);
  static void ResetForTests();
};
