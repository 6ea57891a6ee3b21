#pragma once

#include <string>

#include "engine/event.h"

// The advert service. None is connected yet, so an interstitial never shows.
class AdManager {
public:
  static void ShowInterstitial(const std::string& /*placement*/) {}
  // Raised by the offer dialogs when an offer is shown to a player who never paid.
  static engine::Event<>& OfferShown() {
    static engine::Event<> event;
    return event;
  }
  // Start-up's hook for the ad networks; there are none to start yet.
  static void InitAdNetworks() { networksInitialised_ = true; }
  static bool AdNetworksInitialised() { return networksInitialised_; }
  static void ResetForTests() { networksInitialised_ = false; }

private:
  static inline bool networksInitialised_ = false;
};
