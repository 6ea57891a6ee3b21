#pragma once

// Small platform-facing helpers of the shell.
class Utility {
public:
  // Opens the store page of the running app so the player can rate it. No store is reachable
  // from here yet, so the request is only logged.
  static void OpenRatePage();
};
