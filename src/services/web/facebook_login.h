#pragma once

// The social network's sign-in and friend list. No social service is reachable yet, so the
// player has no friends who play.
class FacebookLogin {
public:
  static int GetGameFriendCount();
};
