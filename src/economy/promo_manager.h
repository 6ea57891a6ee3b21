#pragma once

// The offer chooser. No promotion or first-buyer offer exists yet: showing the valid ones only
// counts the request.
class PromoManager {
public:
  static void ShowValidPromos();
  static int ShowRequests() { return showRequests_; }
  static void ResetForTests() { showRequests_ = 0; }

private:
  static inline int showRequests_ = 0;
};
