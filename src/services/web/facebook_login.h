#pragma once

#include "engine/routine.h"

// The social network's sign-in and friend list. No social service is reachable yet, so the
// player has no friends who play.
class FacebookLogin {
public:
  static int GetGameFriendCount();
  // Initialises the social network's library unless it is already, waits until it reports
  // itself initialised, then one more second. Main thread.
  static engine::Routine Initialise();
};
