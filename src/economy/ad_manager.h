#pragma once

#include <string>

// The advert service. None is connected yet, so an interstitial never shows.
class AdManager {
public:
  static void ShowInterstitial(const std::string& /*placement*/) {}
};
