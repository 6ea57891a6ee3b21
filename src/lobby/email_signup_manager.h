#pragma once

#include <string>
#include <vector>

// Asks guests at chosen sessions for an e-mail address for the mailing list and posts it to the
// web service. Main thread only.
class EmailSignupManager {
public:
  // Whether a guest in this session is asked: at each listed session, and after the last one
  // until the player has once closed the dialog without an address.
  static bool ShouldAsk(const std::vector<int>& sessions, int session, bool dismissedBefore, bool signedIn);
  // Posts the address; a confirmed sign-up stores it, and the service's message shows.
  static void OnEmailProvided(const std::string& address);
  static void OnEmailDialogDismissed();
};

// The sign-up dialog's description with the advertised reward filled in.
std::string EmailSignupDescription(std::string text, int reward);
