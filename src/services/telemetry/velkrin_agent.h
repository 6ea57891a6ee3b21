/*
 * Defines the two interfaces between the analytics dispatcher and a service. One covers an
 * adapter's life cycle and a generic event made of a name and a dictionary; the other gives each
 * event its own typed operation. Neither derives from the other, so a class that fills both roles
 * inherits from both. The dispatcher registers and initialises an adapter, asks whether it is
 * ready, and then delivers events in the form chosen by its name. Every operation is pure virtual,
 * so adding one affects all implementers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "services/telemetry/velkrin_types.h"

namespace Tolvane {

// A service adapter as the dispatcher sees it. Every call comes on the main thread.
class IVelkrinAdapter {
public:
  // Virtual so that deleting an adapter through this interface runs the concrete class's
  // destructor.
  virtual ~IVelkrinAdapter() = default;
  // The service name; the dispatcher picks the generic or the typed form by it.
  virtual std::string GetAgentName() = 0;
  // Once, when the adapter is registered.
  virtual void Init() = 0;
  // False while the service cannot take events; the dispatcher queues them meanwhile.
  virtual bool IsInitialized() = 0;
  // The generic form: the dispatcher operation's name and its dictionary, which may be null.
  virtual void LogAnalyticsEvent(const std::string& eventName, const Params& parameters) = 0;
};

// The typed form: one operation per event, in the order services rely on. The four sums of a
// merged poker batch are 64-bit, so twenty large rounds never wrap.
class IVelkrinAgent {
public:
  // Needed separately from the adapter's destructor, because an agent may be deleted through this
  // unrelated base.
  virtual ~IVelkrinAgent() = default;
  // The three integers sit side by side with the same type, so swapping them still compiles.
  // Durations here are whole numbers: passing 1.75 would arrive as 1.
  virtual void LogTutorialStep(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                               std::int32_t totalDuration, const Text& tutorialName) = 0;
  virtual void LogTutorialSkip(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                               std::int32_t totalDuration, const Text& tutorialName) = 0;
  // Unlike the step and skip events this has no step name, so the step is identified by its number
  // and the tutorial name.
  virtual void LogTutorialComplete(std::int32_t stepNumber, std::int32_t stepDuration, std::int32_t totalDuration,
                                   const Text& tutorialName) = 0;
  virtual void LogLoginComplete(UserLoginMethod userLoginMethod) = 0;
  virtual void LogRegistrationComplete(UserLoginMethod userLoginMethod) = 0;
  virtual void LogFriendCountUpdate(std::int32_t friendCount) = 0;
  virtual void LogEmailSignUpPopup() = 0;
  virtual void LogEmailSignUpSubmitted() = 0;
  // Takes the platform first, an argument that Velkrin::LogPlayerData does not have.
  virtual void LogPlayerData(const Text& platform, const Text& userId, const Text& logInType, std::int32_t playerLevel,
                             const Text& vipLevel) = 0;
  virtual void LogCrossPromo(const Text& app, const Text& promoType, const Text& destination) = 0;
  virtual void LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed, std::int32_t finishingWin) = 0;
  virtual void LogSurveyUrlClick(const Text& surveyUrl) = 0;
  // The three purchase tiers carry no price; the choice of operation is the whole message.
  virtual void LogLowPurchase() = 0;
  virtual void LogMidPurchase() = 0;
  virtual void LogHighPurchase() = 0;
  virtual void LogTosAccepted(const Text& tosVersion) = 0;
  virtual void LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName) = 0;
  // The scale travels with the rating, so 4 of 5 and 8 of 10 can be compared. Both are doubles, so
  // a swapped pair goes unnoticed by the compiler.
  virtual void LogAppRatingPromptComplete(double rating, double maxRating) = 0;
  virtual void LogAdInterstitialShow(const Text& placementName, const Text& network) = 0;
  virtual void LogAdImpression(const Text& placementName, double revenueAmount, const Params& externalParams) = 0;
  // Only the local form tells whether the click started the app; the remote form below has no such
  // flag.
  virtual void LogLocalNotificationClick(const Text& notificationName, const Text& notificationType,
                                         bool coldStartup) = 0;
  virtual void LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) = 0;
  virtual void LogNotificationsEnabled() = 0;
  virtual void LogCrossPromoCatalogShow(const Text& appLocation) = 0;
  virtual void LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) = 0;
  // Both amounts are float, which holds about seven significant digits. Above 131,072 neighbouring
  // values are 1/64 apart, so a running total that large can no longer hold single cents.
  virtual void LogIapPurchase(const Text& productId, const Text& currencyCode, float price, const Text& placementName,
                              std::int32_t totalPurchaseCount, float totalPurchaseAmount, std::int32_t daysSinceInstall,
                              std::int32_t session, std::int32_t playerLevel, const Text& userId,
                              const Text& lastGamePlayed, const Text& sessionOrigin, const Text& logInType) = 0;
  virtual void LogIapStoreImpression(const Text& placementName, const Text& userId) = 0;
  virtual void LogIapClick(const Text& productId, float price, const Text& placementName, const Text& userId) = 0;
  // The three promo operations carry no user id, while the seasonal pair below requires one.
  virtual void LogPromoIapImpression(const Text& packageName, float basePrice, const Text& placementName) = 0;
  virtual void LogPromoIapClick(const Text& packageName, float basePrice, const Text& placementName) = 0;
  virtual void LogPromoIapPurchase(const Text& packageName, float basePrice, const Text& placementName) = 0;
  virtual void LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName,
                                     const Text& userId) = 0;
  virtual void LogSeasonalPromoPurchase(const Text& packageName, float basePrice, const Text& placementName,
                                        const Text& userId) = 0;
  virtual void LogStartTrial(const Text& packageIdentifier, const Text& packageName) = 0;
  virtual void LogSubscribe(const Text& packageIdentifier, const Text& packageName) = 0;
  // Anything beyond the level, such as a user id, has to travel in the dictionary.
  virtual void LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params& additionalParameters) = 0;
  // Price comes before currency and is a double here; LogView takes currency first and a float
  // price.
  virtual void LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData, double price,
                                const Text& currency) = 0;
  virtual void LogSupportRequest() = 0;
  // Twenty rounds of 200,000,000 make 4,000,000,000, past the 32-bit limit of 2,147,483,647, so an
  // override must keep these sums 64-bit when passing them on.
  virtual void LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet,
                       std::int64_t win, std::int32_t denom, bool contest, std::int32_t gameCount,
                       std::int64_t betCoins, std::int64_t winCoins) = 0;
  // Bet and win are 32-bit here, as in LogKenoGame, so a caller holding a 64-bit sum has to check
  // the range before narrowing.
  virtual void LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet, std::int32_t win,
                               std::int32_t denom) = 0;
  virtual void LogBellquistClaim(std::int32_t win) = 0;
  virtual void LogBellquistReset() = 0;
  virtual void LogVIPLevelUp(std::int32_t level) = 0;
  virtual void LogDeepLinkClick(const Text& url) = 0;
  virtual void LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom,
                           std::int64_t totalGames) = 0;
  virtual void LogLevelEnd(const Text& levelName, std::int64_t duration) = 0;
  // The player level is 64-bit here but 32-bit in LogPlayerData and LogIapPurchase.
  virtual void LogLevelUpPlayer(std::int64_t newLevel) = 0;
  virtual void LogAchievementComplete(const Text& achievementName) = 0;
  virtual void LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins) = 0;
  virtual void LogBonusHourlyCollect(std::int64_t amount, const Text& currency) = 0;
  virtual void LogCrash(const Text& crashText) = 0;
  virtual void LogANR(const Text& stackTrace) = 0;
  virtual void LogBonusDailyCollect(std::int64_t amount, const Text& currency) = 0;
  virtual void LogDialogShow(const Text& dialogName, const Text& placementName) = 0;
  virtual void LogSearch(const Text& contentId, const Text& contentType, const Text& contentData, const Text& uri,
                         const Text& results) = 0;
  virtual void LogView(const Text& contentId, const Text& contentType, const Text& contentData, const Text& currency,
                       float price) = 0;
  // Durations are float, so fractions survive, unlike the whole-number tutorial durations.
  // LogUserOnBoardingStep has the same signature, so calling one for the other compiles.
  virtual void LogStartupStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                              float totalDuration) = 0;
  virtual void LogUserOnBoardingStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                                     float totalDuration) = 0;
  virtual void LogDailyBonusStep(const Text& stepName) = 0;
  // Describes the user rather than an occurrence. Name and value share a type, so their order
  // matters.
  virtual void SetUserProperty(const Text& name, const Text& property) = 0;
};

}  // namespace Tolvane
