#pragma once

#include <string>

#include "engine/event.h"

// Chooses the offer to show: the seasonal one for a paying player while it runs, else the
// first-time buyer's (or the personalised) deal. Class-wide; main thread only.
class PromoManager {
public:
  static engine::Event<>& OnPromoTimeReset();

  static void ShowValidPromos();
  static bool IsSeasonalPromoActive();
  static void ShowSeasonalPromo();
  static void ShowFirstTimeBuyerPromoIfNonPayer();
  static void ShowFirstTimeBuyerPromo();
  static void OpenOldDialog();
  static void OpenPredictiveDialog(const std::string& productId);

  static int ShowRequests() { return showRequests_; }
  static void ResetForTests() { showRequests_ = 0; }

private:
  static inline int showRequests_ = 0;
};
