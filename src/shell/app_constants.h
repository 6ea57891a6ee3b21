#pragma once

#include <string_view>

// The build's configured values. Only the values the economy and the player record read so far;
// the app-configuration loader fills them at start-up through Configure.
class AppConstants {
public:
  struct Configuration {
    int startingBetDenom = 1;
    int appStartingCurrency = 0;
    bool doubleUpEnabled = true;
    bool progressivesEnabled = true;
    int defaultGame = 0;
    bool crossPromoEnabled = false;
  };

  // Coins per credit for a player who never chose a denomination.
  static int StartingBetDenom();
  // Coins of a new player's guest record.
  static int AppStartingCurrency();

  // The build's feature switches.
  struct FeatureEnabled {
    static bool DoubleUp();
    static bool Progressives();
    static bool CrossPromo();
  };
  // The Game value a new player starts in.
  static int DefaultGame();

  static void Configure(const Configuration& configuration);
  static void ResetForTests();

  struct PlayerPrefs {
    static constexpr std::string_view OfflineCoinTracker = "signed_in_offline_coin_tracker_";
  };
  struct SettingsKeys {
    static constexpr std::string_view SeasonalCardBackEnabled = "seasonal_card_backs_enabled";
  };
};
