/*
 * Gives the rest of the program read access to the configuration through static members, with no
 * object to create or pass around. Configure comes first: it stores an AppConfig, and the
 * accessors then look up their field through Config(). Remote numbers take a second route:
 * SetRemoteValues installs a source, the multiplier setters pull from it, and the scaled awards
 * use CreditMultiplier on their next call. The nested structs hold key names and other fixed
 * strings, apart from members that read the configuration or the remote source.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/app_config.h"

// The one place every subsystem reads the build's configuration through. The reads answer the
// configured asset at call time; only the game-server connection is cached.
class AppConstants {
public:
  enum class NakamaConfigurationType : std::int32_t { PRODUCTION = 0, DEBUG = 1, LOCAL = 2 };
  // A default-built value, with an empty server and port 0, is what NakamaConfig answers when the
  // asset has no connection. Test the server for that, since env reads PRODUCTION in that case
  // too.
  struct NakamaConfiguration {
    std::string protocol;
    std::string server;
    std::int32_t port = 0;
    std::string key;
    NakamaConfigurationType env = NakamaConfigurationType::PRODUCTION;
  };

  // Replaces the configuration; every mode does this first, from the build's asset.
  static void Configure(const AppConfig& config);
  // Loads the build's asset and configures from it; false, logged, when the asset is unusable.
  static bool ConfigureFromBuildAsset();
  // The same with the asset of that name (assets/app_config/<name>.json).
  static bool ConfigureFromAsset(std::string_view name);
  static void ResetForTests();
  // Answers a reference into the one stored configuration. It stays valid across Configure, but
  // what it refers to is then overwritten, so a caller that needs the earlier value must copy it;
  // a string_view or c_str() taken from a field may be left dangling.
  static const AppConfig& Config();

  static const std::string& AppName() { return Config().appName; }
  static const std::string& ChatGameName() { return Config().appName; }
  static const std::string& APIAppkey() { return Config().apiKey; }
  static AppType App() { return Config().app; }
  // The apps whose lobby is the keno menu.
  static bool IsKenoApp() { return App() == AppType::Keno || App() == AppType::Ombrisk; }
  static int DefaultGame() { return Config().defaultGame; }
  static bool GoogleLoginSupported() { return Config().googleLoginEnabled; }
  // Takes the Google Play value of the three, the same one StoreSpecificStringValue::GetValue()
  // answers; values given for ios or amazon have no effect on this accessor or the next two.
  static const std::string& AdMediationKey() { return Config().adMediationKey.googlePlay; }
  static const std::string& AltAttributionGUID() { return Config().altAttributionKey.googlePlay; }
  static const std::string& GoogleClientID() { return Config().googleClientId.googlePlay; }
  static const std::string& GoogleWebClientID() { return Config().googleWebClientId; }
  static const std::string& AttributionKey() { return Config().attributionKey; }
  static const std::string& LegacyBackendKey() { return Config().legacyBackendKey; }
  static const std::string& AdNetworkIOSKey() { return Config().AdNetworkIOSKey; }
  static const std::string& AppleID() { return Config().appleId; }
  static const std::string& IAPPrefix() { return Config().iapPrefix; }
  static int AppStartingCurrency() { return Config().startCurrency; }
  static int AppWelcomeAward() { return Config().appWelcomeAward; }
  static int TutorialAward() { return Config().tutorialAward; }
  static int FacebookFirstTimeLoginAward() { return Config().facebookFirstTimeLoginAward; }
  // Not scaled, although DailyAwardBonusPerDay is: with both at 100 and a credit multiplier of 2,
  // this gives 100 and the per-day award 200.
  static int DailyAwardBonusPerFriend() { return Config().dailyBonusAwardPerFriend; }
  static int StartingBetDenom() { return Config().startingBetDenom; }
  static int BigWinAmount() { return Config().bigWinAmount; }
  static const std::string& FacebookPageLink() { return Config().facebookPage; }
  static const std::string& AttributionLinkURL() { return Config().attributionLink; }
  static int HourlyBonusInterval() { return Config().hourlyBonusInterval; }
  static int DailyBonusInterval() { return Config().dailyBonusInterval; }
  static int NewPlayerDealTime() { return Config().newPlayerDealTime; }
  static int FirstDefaultNotificationTime() { return Config().firstDefaultNotificationTime; }
  static int SecondDefaultNotificationTime() { return Config().secondDefaultNotificationTime; }
  static int ThirdDefaultNotificationTime() { return Config().thirdDefaultNotificationTime; }
  static int FourthDefaultNotificationTime() { return Config().fourthDefaultNotificationTime; }
  // The title defaults to empty while the message has a text, here and for the daily bonus; a
  // caller must cope with an empty title.
  static const std::string& HourlyBonusNotificationTitle() { return Config().hourlyBonusNotificationTitle; }
  static const std::string& HourlyBonusNotificationMessage() { return Config().hourlyBonusNotificationMessage; }
  static const std::string& DailyBonusNotificationTitle() { return Config().dailyBonusNotificationTitle; }
  static const std::string& DailyBonusNotificationMessage() { return Config().dailyBonusNotificationMessage; }
  // The other way round from the hourly and daily pairs: the first to fourth notifications have a
  // default title and an empty default message.
  static const std::string& FirstBonusNotificationTitle() { return Config().firstBonusNotificationTitle; }
  static const std::string& FirstBonusNotificationMessage() { return Config().firstBonusNotificationMessage; }
  static const std::string& SecondBonusNotificationTitle() { return Config().secondBonusNotificationTitle; }
  static const std::string& SecondBonusNotificationMessage() { return Config().secondBonusNotificationMessage; }
  static const std::string& ThirdBonusNotificationTitle() { return Config().thirdBonusNotificationTitle; }
  static const std::string& ThirdBonusNotificationMessage() { return Config().thirdBonusNotificationMessage; }
  static const std::string& FourthBonusNotificationTitle() { return Config().fourthBonusNotificationTitle; }
  static const std::string& FourthBonusNotificationMessage() { return Config().fourthBonusNotificationMessage; }
  static const std::string& SupportEmail() { return Config().supportEmail; }
  static const std::string& ForgotPasswordUrl() { return Config().forgotPasswordUrl; }
  static const std::string& RatingsSummaryPrePromptText() { return Config().ratingsSummaryPrePromptText; }
  static const std::string& ShareEmailTitle() { return Config().shareEmailTitle; }
  static const std::string& ShareEmailMessage() { return Config().shareEmailMessage; }
  static const std::string& KWSupportUrl() { return Config().kwSupportUrl; }
  static const std::string& KWPersonalDataRequestUrl() { return Config().kwPersonalDataRequestUrl; }
  static const std::string& KWFacebookUrl() { return Config().kwFacebookUrl; }
  static const std::string& KWTwitterUrl() { return Config().kwTwitterUrl; }
  // Handed out unresolved. A value that is a path, as the default is, has to be joined to
  // Config().webServiceOrigin before it can be opened; that origin has no trailing slash and the
  // default path starts with one, so plain joining works.
  static const std::string& TermsAndConditionsURL() { return Config().termsAndConditionsURL; }
  static const std::string& CaliforniaConsumerProtectionActURL() { return Config().californiaConsumerProtectionActURL; }
  static const std::string& PrivacyPolicyURL() { return Config().privacyPolicyURL; }
  static const std::string& ResponsiblePlayURL() { return Config().responsiblePlayURL; }
  static const std::string& EngineServicesDevEnvironment() { return Config().engineServicesDevelopmentEnvironment; }

  // Awards that scale with the credit multiplier, computed at each call.
  static int HourlyBonusAward();
  static int WatchVideoCoinAward();
  static int RatingAward();
  static int DailyAwardBonusPerDay();

  // 1 at every launch and never stored.
  static inline int CreditMultiplier = 1;
  // Not applied by any award method here: the four scaled awards use CreditMultiplier alone, so
  // code that pays by this or by AchievementRewardMultiplier does its own multiplying.
  static inline int WheelMultiplier = 1;
  static inline int AchievementRewardMultiplier = 1;
  // Where the multipliers and the seasonal promo key read their remote values; the app's start
  // points it at the remote configuration. Unset, every read answers its fallback.
  struct RemoteValues {
    // Must answer `fallback` when it has no value for the key. The multiplier setters pass their
    // current value there, and that is what keeps a failed read from changing it.
    std::function<int(const std::string& key, int fallback)> getInt;
    std::function<std::string(const std::string& key, const std::string& fallback)> getString;
  };
  // Replaces both functions together and reads nothing yet: the multipliers stay as they are until
  // their setters are called, while SettingsKeys::SeasonalPromo() uses the new source from its
  // next call. Whatever the functions capture by reference must live as long as they are
  // installed.
  static void SetRemoteValues(RemoteValues values);
  // Each takes its remote integer, keeping the current value when the read fails.
  static void SetCreditMultiplier();
  static void SetWheelMultiplier();
  static void SetAchievementRewardMultiplier();

  // Built from the asset on first use and kept for the run; empty (and not kept) without one.
  // Plain HTTP is kept only for a loopback host; any other host is switched to HTTPS, logged.
  static NakamaConfiguration NakamaConfig();
  static NakamaConfiguration GetNakamaConfigurationFrom(const NakamaScriptableConfig::Configuration& configuration,
                                                        NakamaConfigurationType env);

  // Written month first, so compare versions for equality only: as text, a December version sorts
  // after one from the following January.
  static constexpr std::string_view TosVersion = "09-29-2020";
  static constexpr std::string_view Whatsapp = "Whatsapp";
  static constexpr std::string_view GlobalChatChannel = "Public";
  static constexpr std::string_view LocalChatChannel = "";

  // The fixed pages, on the configured web sites.
  struct Urls {
    // Built on makerWebSite; the other four pages are on brandWebSite.
    static std::string PrivacyPolicy();
    static std::string TermsOfService();
    static std::string ResponsiblePlay();
    static std::string DoNotSell();
    static std::string CCPA();
  };

  // The build's own switches, each off unless the asset turns it on. They do not look at the
  // remote configuration, so a caller that also wants the remote answer has to ask for it
  // separately.
  struct FeatureEnabled {
    static bool Progressives() { return Config().progressivesEnabled; }
    static bool Achievements() { return Config().achievementsEnabled; }
    static bool VIP() { return Config().vipEnabled; }
    static bool CrossPromo() { return Config().crossPromoEnabled; }
    static bool SeasonalPromoEnabled() { return Config().seasonalPromoEnabled; }
    static bool OfflineCoinTrackerEnabled() { return Config().offlineCoinTrackerEnabled; }
    static bool TosUpdatedPopupEnabled() { return Config().tosUpdatedPopupEnabled; }
    static bool DailyWheelAnimationEnabled() { return Config().dailyWheelAnimationEnabled; }
    static bool CoinStreamEnabled() { return Config().coinStreamEnabled; }
    static bool AdQualityEnabled() { return Config().adQualityEnabled; }
    static bool ContestAvailable() { return Config().contestAvailable; }
    static bool BigWinRating() { return Config().bigWinRatingEnabled; }
    static bool InAppPlayStoreReview() { return Config().inAppPlayStoreReviewEnabled; }
    static bool DynamicOutOfCoinsEnabled() { return Config().dynamicOutOfCoinsEnabled; }
    static bool DoubleUp() { return Config().doubleUpEnabled; }
  };

  struct Versions {
    static constexpr std::string_view V1 = "V1";
    static constexpr std::string_view V2 = "V2";
    static constexpr std::string_view V3 = "V3";
  };

  // Key names only; the values come from the remote source. They are string_view while
  // RemoteValues takes std::string, so a key has to be converted at the call. The three multiplier
  // keys are not listed here: their setters spell them out.
  struct RemoteConfig {
    static constexpr std::string_view DebugBuild = "debug_build";
    static constexpr std::string_view ProfileDialogVersion = "profile_dialog_version";
    static constexpr std::string_view EmailSignup = "email_signup";
    static constexpr std::string_view ContestRequiredVersion = "contest_required_version";
    static constexpr std::string_view OutOfCoinsPackages = "out_of_coins_packages";
    static constexpr std::string_view GameInfo = "game_info";
    struct SeasonalFeatures {
      static constexpr std::string_view ActiveSeason = "active_season";
      static constexpr std::string_view ActiveSeasonalOffer = "active_seasonal_offer";
      static constexpr std::string_view InGameSeasonals = "in_game_seasonals";
    };
    struct FeatureEnabled {
      static constexpr std::string_view FeatureList = "enabled_features";
      static constexpr std::string_view TosUpdatedPopup = "tos_updated_popup";
      static constexpr std::string_view OfflineCoinTracker = "offline_coin_tracker";
      static constexpr std::string_view DailyWheelAnimation = "daily_wheel_animation";
      static constexpr std::string_view GameInfoDialog = "game_info_dialog";
      static constexpr std::string_view CoinStreamAnimation = "coin_stream_animation";
    };
    struct CrossPromo {
      static constexpr std::string_view ProfileKey = "cross_promo_profile";
      static constexpr std::string_view PopupKey = "cross_promo_popup";
      // Plain texts, not AppType values: "Cardavel" is not an AppType member name, though the
      // other four are. The 5 must follow the list, since a size left too large adds empty
      // entries.
      static constexpr std::array<std::string_view, 5> ProfileFallbackNames = {"Keno", "VL", "Cardavel", "Spin", "Corlith"};
    };
    struct SeasonalOffer {
      // The value under this key becomes the end of the stored key in
      // SettingsKeys::SeasonalPromo(), so a new remote value starts a fresh stored entry and
      // leaves the one saved under the old value unread.
      static constexpr std::string_view PromoKey = "seasonal_promo_key";
      static constexpr std::string_view Coins = "seasonal_promo_coins";
      static constexpr std::string_view Active = "seasonal_promo_active";
    };
    struct PredictiveStore {
      static constexpr std::string_view CustomOfferEnabled = "custom_offer_enabled";
      static constexpr std::string_view CoinSaleOffer = "coin_sale_offer";
      static constexpr std::string_view CustomIapsEnabled = "custom_iaps_enabled";
      static constexpr std::string_view CoinStoreProducts = "coin_store_products";
      static constexpr std::string_view CustomOfferDelay = "custom_offer_delay";
      static constexpr std::string_view CustomOfferTimer = "custom_offer_timer";
    };
  };

  // The names settings are stored under, spelled in several styles. Keep each spelling: a renamed
  // key no longer finds what an installed app has already saved.
  struct SettingsKeys {
    static constexpr std::string_view appRatingKey = "app_rating";
    static constexpr std::string_view sessionKey = "session";
    static constexpr std::string_view SeasonalCardBackEnabled = "seasonal_card_backs_enabled";
    static constexpr std::string_view OfferLastPurchased = "offer_last_purchased";
    static constexpr std::string_view SupportTimeout = "support_timeout";
    static constexpr std::string_view LastAnnouncementTimestamp = "lastAnnouncementTimestamp";
    // Used as a prefix, hence the closing underscore: for account 42 the full key is
    // signed_in_offline_coin_tracker_42.
    static constexpr std::string_view OfflineCoinTracker = "signed_in_offline_coin_tracker_";
    // "SeasonalPromo" and the remote promo key, built at each call.
    static std::string SeasonalPromo();
    struct NotificationPermissions {
      static constexpr std::string_view DayDenied = "notification_permission_day_denied";
      static constexpr std::string_view RequestScheduled = "notification_permission_request_scheduled";
      static constexpr std::string_view ScheduleDaysWaiting = "notification_permission_schedule_days_waiting";
      static constexpr std::string_view AndroidTimesDenied = "android_notification_permission_times_denied";
    };
    struct TermsOfService {
      static constexpr std::string_view FirstDate = "TosFirstDate";
      static constexpr std::string_view CurrentDate = "TosCurrentDate";
      static constexpr std::string_view CurrentVersion = "TosCurrentVersion";
    };
    struct EmailSignup {
      static constexpr std::string_view EmailProvidedPrefsKey = "email_signup_complete";
      static constexpr std::string_view EmailNotProvidedPrefsKey = "email_signup_not_provided";
      static constexpr std::string_view EmailSignupResponse = "email_signup_response";
      static constexpr std::string_view EmailSignupBonusID = "email_signup_bonus_id";
    };
  };
  // The stored-settings key prefix the signed-in offline coin tracker appends the account to.
  struct PlayerPrefs {
    static constexpr std::string_view OfflineCoinTracker = SettingsKeys::OfflineCoinTracker;
  };

  struct CrossPromoType {
    static constexpr std::string_view Popup = "PopupDialog";
    static constexpr std::string_view Profile = "ProfileDialog";
  };

  struct ProductIds {
    static constexpr std::string_view SeasonalOffer = "com.orrindale.tresmonte.seasonaloffer";
    // Empty when the asset leaves the id out, so check before using it as a product.
    static const std::string& NewPlayerOffer() { return Config().newPlayerOfferIAPId; }
  };
};

// The application's version and identifier.
class ApplicationInfo {
public:
  // A view of a string literal, valid for the whole run; "0.0.0" when the build does not define
  // TRESMONTE_APP_VERSION.
  static std::string_view VersionNumber();
  // Constructed at start-up in app_constants.cpp, in an order not fixed against other source
  // files, so their static initialisers must not read it.
  static const std::string BundleId;
};
