#pragma once

#include <cstdint>
#include <string>

#include "services/telemetry/velkrin_types.h"

namespace Tolvane {
class VelkrinImpl;
}

// The analytics facade: one operation per named event. Callers never talk to a service; each
// operation hands the event to the dispatcher, made with the facade on first use, which sends
// it to every configured service. Nothing is reported back. Main thread only.
class Velkrin {
public:
  using Text = Tolvane::Text;
  using Params = Tolvane::Params;
  using UserLoginMethod = Tolvane::UserLoginMethod;

  static Velkrin& Instance();
  // Start-up: creates the analytics user record, which counts this launch as a session. The key
  // is not used.
  static void Init(const std::string& sdkKey);
  static Tolvane::VelkrinImpl& Impl();

  // Start-up, onboarding and user properties. The two step series number from 1 per process and
  // time themselves in real seconds since start.
  static void LogStartupStep(const Text& stepName);
  static void LogUserOnBoardingStep(const Text& stepName);
  static void LogDailyBonusStep(const Text& stepName);
  static void LogPlayerData(const Text& userId = std::nullopt, const Text& logInType = std::string("none"),
                            std::int32_t playerLevel = 0, const Text& vipLevel = std::string());
  static void SetUserProperty(const Text& name, const Text& property);

  // Sign-in and social.
  static void LogLoginComplete(UserLoginMethod userLoginMethod);
  static void LogRegistrationComplete(UserLoginMethod userLoginMethod);
  static void LogFriendCountUpdate(std::int32_t friendCount);

  // Game rounds and the bingo card. LogGame is one merged batch of poker rounds.
  static void LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet, std::int64_t win,
                      std::int32_t denom, bool contest, std::int32_t gameCount, std::int64_t betCoins = 0,
                      std::int64_t winCoins = 0);
  static void LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom,
                          std::int64_t totalGames);
  static void LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed, std::int32_t finishingWin);
  static void LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet, std::int32_t win,
                              std::int32_t denom);
  static void LogBellquistClaim(std::int32_t win);
  static void LogBellquistReset();

  // Purchases, store and offers. A purchase is added to the stored counters before the event
  // reads them.
  static void LogIapPurchase(const Text& productId, const Text& currencyCode, double price, const Text& placementName,
                             const Text& lastGamePlayed = std::nullopt, const Text& userId = std::nullopt,
                             const Text& sessionOrigin = std::string("Organic"),
                             const Text& logInType = std::string());
  static void LogLowPurchase();
  static void LogMidPurchase();
  static void LogHighPurchase();
  static void LogIapStoreImpression(const Text& placementName = std::string(), const Text& userId = std::string());
  static void LogIapClick(const Text& productId, float price, const Text& placementName = std::string(),
                          const Text& userId = std::string());
  static void LogPromoFirstTimeBuyerImpression(const Text& packageName, float basePrice,
                                               const Text& placementName = std::string());
  static void LogPromoFirstTimeBuyerClick(const Text& packageName, float basePrice,
                                          const Text& placementName = std::string(),
                                          const Text& userId = std::string());
  static void LogPromoFirstTimeBuyerPurchase(const Text& packageName, float basePrice,
                                             const Text& placementName = std::string(),
                                             const Text& userId = std::string());
  static void LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName = std::string(),
                                    const Text& userId = std::string());
  static void LogSeasonalPromoPurchase(const Text& packageName, float basePrice,
                                       const Text& placementName = std::string(), const Text& userId = std::string());
  // The extra parameters reach the typed services only.
  static void LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params& additionalParameters = nullptr);
  // The caller's dictionary is the event's dictionary, unchanged.
  static void LogAdImpression(const Text& placementName, double revenueAmount, const Params& externalParams = nullptr);

  // Bonuses, levels and achievements.
  static void LogBonusDailyCollect(std::int64_t amount, const Text& currency);
  static void LogBonusHourlyCollect(std::int64_t amount, const Text& currency);
  static void LogLevelUpPlayer(std::int32_t newLevel);
  static void LogVIPTierIncrease(std::int32_t level);
  static void LogAchievementComplete(const Text& achievementName);
  static void LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins);

  // Tutorials: the step counter and its clocks are the dispatcher's.
  static void LogTutorialStep(const Text& stepName, const Text& tutorialName = std::string("default"));
  static void LogTutorialSkip(const Text& stepName, const Text& tutorialName = std::string("default"));
  static void LogTutorialComplete(const Text& tutorialName = std::string("default"));

  // Dialogs, prompts and engagement.
  static void LogDialogShow(const Text& dialogName, const Text& placementName);
  static void LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName = std::string());
  static void LogAppRatingPromptComplete(double rating, double maxRating = 5);
  static void LogSurveyUrlClick(const Text& surveyUrl);
  static void LogTosAccepted(const Text& tosVersion);
  static void LogEmailSignUpPopup();
  static void LogEmailSignUpSubmitted();
  static void LogNotificationsEnabled();
  static void LogSupportRequest();
  static void LogCrossPromo(const Text& app, const Text& promoType, const Text& destination);

  // Notifications, links and diagnostics.
  static void LogLocalNotificationClick(const Text& notificationName, const Text& notificationType, bool coldStartup);
  static void LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType);
  static void LogDeepLinkClick(const Text& url);
  static void LogCrash(const Text& crashText);
  static void LogANR(const Text& stackTrace);

  // Logged by the developers' event test screen only.
  static void LogAdInterstitialShow(const Text& placementName, const Text& network = std::nullopt);
  static void LogAdInterstitialClick(const Text& placementName, const Text& network = std::nullopt);
  static void LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData, double price,
                               const Text& currency);
  static void LogAddToCart(const Text& contentId, const Text& contentType, const Text& contentData, double price,
                           const Text& currency);
  static void LogCrossPromoCatalogShow(const Text& placementName);
  static void LogCrossPromoCatalogClick(const Text& appId, const Text& placementName);
  static void LogStartTrial(const Text& packageIdentifier, const Text& packageName);
  static void LogSubscribe(const Text& packageIdentifier, const Text& packageName);
  static void LogLevelEnd(const Text& gameName, std::int64_t duration = 0);
  static void LogSearch(const Text& contentId, const Text& contentType, const Text& contentData, const Text& uri,
                        const Text& results);
  static void LogView(const Text& contentId, const Text& contentType, const Text& contentData,
                      const Text& currency = std::nullopt, float price = 0);

  // Drops the facade, its dispatcher and the step series; the next event builds them anew.
  static void ResetForTests();

private:
  Velkrin() = default;
  static Tolvane::VelkrinImpl& Ready();
};
