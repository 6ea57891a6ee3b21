#include "services/telemetry/velkrin.h"

#include <memory>

#include "engine/time.h"
#include "services/telemetry/velkrin_impl.h"
#include "services/telemetry/velkrin_settings.h"
#include "shell/log_manager.h"

namespace {

struct FacadeState {
  std::unique_ptr<Velkrin> instance;
  std::unique_ptr<Tolvane::VelkrinImpl> impl;
  std::int32_t currentStartupStep = 0;
  float lastStartupStepTime = 0;
  std::int32_t currentUserOnBoardingStep = 0;
  float lastUserOnBoardingStepTime = 0;
};

FacadeState& State() {
  static FacadeState state;
  return state;
}

float SecondsSinceStart() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

}  // namespace

Velkrin& Velkrin::Instance() {
  FacadeState& state = State();
  if (!state.instance || !state.impl) {
    state.instance.reset(new Velkrin());
    state.impl = std::make_unique<Tolvane::VelkrinImpl>();
    LogManager::Log("Velkrin _instance && _impl Instances Created");
  }
  return *state.instance;
}

Tolvane::VelkrinImpl& Velkrin::Ready() {
  if (!State().instance || !State().impl) {
    Instance();
    LogManager::Log("Velkrin Client Initialized");
  }
  return *State().impl;
}

Tolvane::VelkrinImpl& Velkrin::Impl() { return Ready(); }

void Velkrin::Init(const std::string& sdkKey) {
  Instance();
  State().impl->Init(sdkKey);
}

void Velkrin::ResetForTests() {
  State() = FacadeState{};
  Tolvane::VelkrinSettings::ResetForTests();
  Tolvane::VelkrinUser::ResetForTests();
}

// ---- start-up, onboarding and user properties

void Velkrin::LogStartupStep(const Text& stepName) {
  Tolvane::VelkrinImpl& impl = Ready();
  FacadeState& state = State();
  const float now = SecondsSinceStart();
  ++state.currentStartupStep;
  const float stepDuration = now - state.lastStartupStepTime;
  state.lastStartupStepTime = now;
  impl.LogStartupStep(stepName, state.currentStartupStep, stepDuration, now);
}

void Velkrin::LogUserOnBoardingStep(const Text& stepName) {
  Tolvane::VelkrinImpl& impl = Ready();
  FacadeState& state = State();
  const float now = SecondsSinceStart();
  ++state.currentUserOnBoardingStep;
  const float stepDuration = now - state.lastUserOnBoardingStepTime;
  state.lastUserOnBoardingStepTime = now;
  impl.LogUserOnBoardingStep(stepName, state.currentUserOnBoardingStep, stepDuration, now);
}

void Velkrin::LogDailyBonusStep(const Text& stepName) { Ready().LogDailyBonusStep(stepName); }

void Velkrin::LogPlayerData(const Text& userId, const Text& logInType, std::int32_t playerLevel, const Text& vipLevel) {
  Ready().LogPlayerData(userId, logInType, playerLevel, vipLevel);
}

void Velkrin::SetUserProperty(const Text& name, const Text& property) { Ready().SetUserProperty(name, property); }

// ---- sign-in and social

void Velkrin::LogLoginComplete(UserLoginMethod userLoginMethod) { Ready().LogLoginComplete(userLoginMethod); }

void Velkrin::LogRegistrationComplete(UserLoginMethod userLoginMethod) {
  Ready().LogRegistrationComplete(userLoginMethod);
}

void Velkrin::LogFriendCountUpdate(std::int32_t friendCount) { Ready().LogFriendCountUpdate(friendCount); }

// ---- game rounds and the bingo card

void Velkrin::LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet, std::int64_t win,
                      std::int32_t denom, bool contest, std::int32_t gameCount, std::int64_t betCoins,
                      std::int64_t winCoins) {
  Ready().LogGame(game, family, numHands, bet, win, denom, contest, gameCount, betCoins, winCoins);
}

void Velkrin::LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom,
                          std::int64_t totalGames) {
  Ready().LogKenoGame(game, bet, win, denom, totalGames);
}

void Velkrin::LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed, std::int32_t finishingWin) {
  Ready().LogDoubleUpGame(creditsWon, roundsPlayed, finishingWin);
}

void Velkrin::LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet, std::int32_t win,
                              std::int32_t denom) {
  Ready().LogBellquistWin(family, numHands, bet, win, denom);
}

void Velkrin::LogBellquistClaim(std::int32_t win) { Ready().LogBellquistClaim(win); }

void Velkrin::LogBellquistReset() { Ready().LogBellquistReset(); }

// ---- purchases, store and offers

void Velkrin::LogIapPurchase(const Text& productId, const Text& currencyCode, double price, const Text& placementName,
                             const Text& lastGamePlayed, const Text& userId, const Text& sessionOrigin,
                             const Text& logInType) {
  Ready().LogIapPurchase(productId, currencyCode, static_cast<float>(price), placementName, lastGamePlayed, userId,
                         sessionOrigin, logInType);
}

void Velkrin::LogLowPurchase() { Ready().LogLowPurchase(); }
void Velkrin::LogMidPurchase() { Ready().LogMidPurchase(); }
void Velkrin::LogHighPurchase() { Ready().LogHighPurchase(); }

void Velkrin::LogIapStoreImpression(const Text& placementName, const Text& userId) {
  Ready().LogIapStoreImpression(placementName, userId);
}

void Velkrin::LogIapClick(const Text& productId, float price, const Text& placementName, const Text& userId) {
  Ready().LogIapClick(productId, price, placementName, userId);
}

void Velkrin::LogPromoFirstTimeBuyerImpression(const Text& packageName, float basePrice, const Text& placementName) {
  Ready().LogPromoFirstTimeBuyerImpression(packageName, basePrice, placementName);
}

void Velkrin::LogPromoFirstTimeBuyerClick(const Text& packageName, float basePrice, const Text& placementName,
                                          const Text& userId) {
  Ready().LogPromoFirstTimeBuyerClick(packageName, basePrice, placementName, userId);
}

void Velkrin::LogPromoFirstTimeBuyerPurchase(const Text& packageName, float basePrice, const Text& placementName,
                                             const Text& userId) {
  Ready().LogPromoFirstTimeBuyerPurchase(packageName, basePrice, placementName, userId);
}

void Velkrin::LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName,
                                    const Text& userId) {
  Ready().LogSeasonalPromoClick(packageName, basePrice, placementName, userId);
}

void Velkrin::LogSeasonalPromoPurchase(const Text& packageName, float basePrice, const Text& placementName,
                                       const Text& userId) {
  Ready().LogSeasonalPromoPurchase(packageName, basePrice, placementName, userId);
}

void Velkrin::LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params& additionalParameters) {
  Ready().LogOutOfCoinsDialogShow(playerLevel, additionalParameters);
}

void Velkrin::LogAdImpression(const Text& placementName, double revenueAmount, const Params& externalParams) {
  Ready().LogAdImpression(placementName, revenueAmount, externalParams);
}

// ---- bonuses, levels and achievements

void Velkrin::LogBonusDailyCollect(std::int64_t amount, const Text& currency) {
  Ready().LogBonusDailyCollect(amount, currency);
}

void Velkrin::LogBonusHourlyCollect(std::int64_t amount, const Text& currency) {
  Ready().LogBonusHourlyCollect(amount, currency);
}

void Velkrin::LogLevelUpPlayer(std::int32_t newLevel) { Ready().LogLevelUpPlayer(newLevel); }

void Velkrin::LogVIPTierIncrease(std::int32_t level) { Ready().LogVIPLevelUp(level); }

void Velkrin::LogAchievementComplete(const Text& achievementName) { Ready().LogAchievementComplete(achievementName); }

void Velkrin::LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins) {
  Ready().LogAchievementBonusCollect(achievementName, coins);
}

// ---- tutorials

void Velkrin::LogTutorialStep(const Text& stepName, const Text& tutorialName) {
  Ready().LogTutorialStep(stepName, tutorialName);
}

void Velkrin::LogTutorialSkip(const Text& stepName, const Text& tutorialName) {
  Ready().LogTutorialSkip(stepName, tutorialName);
}

void Velkrin::LogTutorialComplete(const Text& tutorialName) { Ready().LogTutorialComplete(tutorialName); }

// ---- dialogs, prompts and engagement

void Velkrin::LogDialogShow(const Text& dialogName, const Text& placementName) {
  Ready().LogDialogShow(dialogName, placementName);
}

void Velkrin::LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName) {
  Ready().LogAppRatingPromptShow(showCount, placementName);
}

void Velkrin::LogAppRatingPromptComplete(double rating, double maxRating) {
  Ready().LogAppRatingPromptComplete(rating, maxRating);
}

void Velkrin::LogSurveyUrlClick(const Text& surveyUrl) { Ready().LogSurveyUrlClick(surveyUrl); }
void Velkrin::LogTosAccepted(const Text& tosVersion) { Ready().LogTosAccepted(tosVersion); }
void Velkrin::LogEmailSignUpPopup() { Ready().LogEmailSignUpPopup(); }
void Velkrin::LogEmailSignUpSubmitted() { Ready().LogEmailSignUpSubmitted(); }
void Velkrin::LogNotificationsEnabled() { Ready().LogNotificationsEnabled(); }
void Velkrin::LogSupportRequest() { Ready().LogSupportRequest(); }

void Velkrin::LogCrossPromo(const Text& app, const Text& promoType, const Text& destination) {
  Ready().LogCrossPromo(app, promoType, destination);
}

// ---- notifications, links and diagnostics

void Velkrin::LogLocalNotificationClick(const Text& notificationName, const Text& notificationType, bool coldStartup) {
  Ready().LogLocalNotificationClick(notificationName, notificationType, coldStartup);
}

void Velkrin::LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) {
  Ready().LogRemoteNotificationClick(notificationName, notificationType);
}

void Velkrin::LogDeepLinkClick(const Text& url) { Ready().LogDeepLinkClick(url); }
void Velkrin::LogCrash(const Text& crashText) { Ready().LogCrash(crashText); }
void Velkrin::LogANR(const Text& stackTrace) { Ready().LogANR(stackTrace); }

// ---- the developer test screen's events

void Velkrin::LogAdInterstitialShow(const Text& placementName, const Text& network) {
  Ready().LogAdInterstitialShow(placementName, network);
}

void Velkrin::LogAdInterstitialClick(const Text& placementName, const Text& network) {
  Ready().LogAdInterstitialShow(placementName, network);
}

void Velkrin::LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData, double price,
                               const Text& currency) {
  Ready().LogAddToWishlist(contentId, contentType, contentData, price, currency);
}

void Velkrin::LogAddToCart(const Text& contentId, const Text& contentType, const Text& contentData, double price,
                           const Text& currency) {
  Ready().LogAddToWishlist(contentId, contentType, contentData, price, currency);
}

void Velkrin::LogCrossPromoCatalogShow(const Text& placementName) { Ready().LogCrossPromoCatalogShow(placementName); }

void Velkrin::LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) {
  Ready().LogCrossPromoCatalogClick(appId, placementName);
}

void Velkrin::LogStartTrial(const Text& packageIdentifier, const Text& packageName) {
  Ready().LogStartTrial(packageIdentifier, packageName);
}

void Velkrin::LogSubscribe(const Text& packageIdentifier, const Text& packageName) {
  Ready().LogSubscribe(packageIdentifier, packageName);
}

void Velkrin::LogLevelEnd(const Text& gameName, std::int64_t duration) { Ready().LogLevelEnd(gameName, duration); }

void Velkrin::LogSearch(const Text& contentId, const Text& contentType, const Text& contentData, const Text& uri,
                        const Text& results) {
  Ready().LogSearch(contentId, contentType, contentData, uri, results);
}

void Velkrin::LogView(const Text& contentId, const Text& contentType, const Text& contentData, const Text& currency,
                      float price) {
  Ready().LogView(contentId, contentType, contentData, currency, price);
}
