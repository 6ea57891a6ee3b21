#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Which sibling app a build is; the values are fixed.
enum class AppType : std::int32_t { Poker = 0, Spin = 1, VL = 2, GLM = 3, Keno = 4, Ombrisk = 5, Corlith = 6, Brasswell = 7 };

// The member name; empty out of range.
std::string_view AppTypeName(AppType type);
std::optional<AppType> ParseAppType(std::string_view name);

// The game-server connection of a build.
struct NakamaScriptableConfig {
  enum class ProtocolType : std::int32_t { HTTPS = 0, HTTP = 1 };
  struct Configuration {
    ProtocolType protocol = ProtocolType::HTTPS;
    std::string address{};
    std::int32_t port = 0;
    std::string key{};
    // "https" or "http".
    std::string Protocol() const;
  };
  Configuration ProductionConfiguration;
};

// One build's identity, keys, awards, texts and flags, read from its app-configuration asset.
// A field the asset leaves out keeps the default below.
struct AppConfig {
  // One value per store; the app is built for the Google Play store.
  struct StoreSpecificStringValue {
    std::string ios{};
    std::string googlePlay{};
    std::string amazon{};
    const std::string& GetValue() const { return googlePlay; }
  };

  std::string appName{};
  std::string apiKey{};
  AppType app = AppType::Poker;
  std::int32_t defaultGame = 0;
  bool progressivesEnabled = false;
  bool achievementsEnabled = false;
  bool vipEnabled = false;
  bool googleLoginEnabled = false;
  bool crossPromoEnabled = false;
  bool seasonalPromoEnabled = false;
  bool offlineCoinTrackerEnabled = false;
  bool tosUpdatedPopupEnabled = false;
  bool dailyWheelAnimationEnabled = false;
  bool coinStreamEnabled = false;
  bool adQualityEnabled = false;
  bool contestAvailable = false;
  bool bigWinRatingEnabled = false;
  bool inAppPlayStoreReviewEnabled = false;
  bool dynamicOutOfCoinsEnabled = false;
  bool doubleUpEnabled = false;
  StoreSpecificStringValue adMediationKey{};
  StoreSpecificStringValue altAttributionKey{};
  StoreSpecificStringValue googleClientId{};
  std::string googleWebClientId{};
  std::string attributionKey{};
  std::string legacyBackendKey{};
  std::string AdNetworkIOSKey{};
  std::string appleId{};
  std::string iapPrefix{};
  std::int32_t startCurrency = 0;
  std::int32_t appWelcomeAward = 0;
  std::int32_t tutorialAward = 0;
  std::int32_t hourlyBonus = 0;
  std::int32_t watchVideoAward = 0;
  std::int32_t facebookFirstTimeLoginAward = 0;
  std::int32_t ratingAward = 0;
  std::int32_t dailyBonusAwardPerFriend = 0;
  std::int32_t dailyBonusAwardPerDay = 0;
  std::int32_t startingBetDenom = 0;
  std::int32_t bigWinAmount = 0;
  std::string newPlayerOfferIAPId{};
  std::string facebookPage{};
  std::string attributionLink{};
  std::int32_t hourlyBonusInterval = 7200;
  std::int32_t dailyBonusInterval = 86400;
  std::int32_t newPlayerDealTime = 1200;
  std::int32_t firstDefaultNotificationTime = 86000;
  std::int32_t secondDefaultNotificationTime = 259200;
  std::int32_t thirdDefaultNotificationTime = 604800;
  std::int32_t fourthDefaultNotificationTime = 1209600;
  std::string hourlyBonusNotificationTitle{};
  std::string hourlyBonusNotificationMessage = "Hourly Bonus Ready!";
  std::string dailyBonusNotificationTitle{};
  std::string dailyBonusNotificationMessage = "Daily Bonus Ready!";
  std::string firstBonusNotificationTitle = "Bonus Ready!";
  std::string firstBonusNotificationMessage{};
  std::string secondBonusNotificationTitle = "Bonus Ready!";
  std::string secondBonusNotificationMessage{};
  std::string thirdBonusNotificationTitle = "Bonus Ready!";
  std::string thirdBonusNotificationMessage{};
  std::string fourthBonusNotificationTitle = "Bonus Ready!";
  std::string fourthBonusNotificationMessage{};
  std::string supportEmail = "support@tresmonte.example";
  std::string ratingsSummaryPrePromptText = "Let us know how we are doing";
  std::string shareEmailTitle{};
  std::string shareEmailMessage{};
  std::string kwSupportUrl = "https://www.tresmonte.example/support";
  // The web account's forgot-password page.
  // The web service's picture of an account without one of its own, a path on the service.
  std::string kwDefaultAvatarPath = "/static/img/default_avatar.png";
  std::string forgotPasswordUrl = "https://www.tresmonte.example/accounts/password/reset/";
  // The web service's HTTPS origin, without a trailing slash.
  std::string webServiceOrigin = "https://www.tresmonte.example";
  std::string kwPersonalDataRequestUrl = "https://www.tresmonte.example/privacy/ccpa";
  std::string kwFacebookUrl = "https://www.facebook.com/tresmonte";
  std::string kwTwitterUrl = "https://twitter.com/tresmonte";
  // The in-app legal texts: a path is on the web service, a whole https address anywhere.
  std::string termsAndConditionsURL = "/kw_api/docs/terms/";
  std::string californiaConsumerProtectionActURL = "/kw_api/docs/ccpa/";
  std::string privacyPolicyURL = "/kw_api/docs/privacy/";
  std::string responsiblePlayURL = "/kw_api/docs/rp/";
  std::string engineServicesDevelopmentEnvironment{};
  std::optional<NakamaScriptableConfig> nakamaConfig{};
  // The web sites behind the fixed pages of AppConstants::Urls.
  std::string makerWebSite = "https://www.orrindale.example";
  std::string brandWebSite = "https://www.tresmonte.example";
  // The remote configuration's document: a JSON file (relative to the assets folder; empty: the
  // app's own remote_config/<app>.json), or, when the URL is set, fetched from it instead.
  std::string remoteConfigFile{};
  std::string remoteConfigUrl{};
  // The URL scheme of the app's own links ("scheme://bonus/ID"); links of any other are ignored.
  std::string deepLinkScheme = "tresmonte";
  // The remote-configuration key that lists the e-mail campaigns that may pay; empty: none pays.
  std::string emailCampaignsRemoteKey{};
};

// Reads an asset's JSON text. A key the asset does not know, or a value of the wrong type, is
// refused with the key named in `error`. Keys are then taken from TRESMONTE_KEY_<field>
// environment variables where set, so real keys need not sit in the asset.
std::optional<AppConfig> ParseAppConfig(std::string_view text, std::string& error);
std::optional<AppConfig> LoadAppConfig(const std::filesystem::path& file, std::string& error);

// The asset the build was configured with (assets/app_config/<name>.json).
std::string_view BuildAppConfigName();
std::filesystem::path AppConfigPath(std::string_view name);
