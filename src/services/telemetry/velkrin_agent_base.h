/*
 * Gives every typed operation an empty body, so an adapter can derive from it and implement just
 * the events its service accepts. A call to an operation that is not overridden returns at once,
 * with no error, log line or queueing. The class has no state and can be instantiated as an agent
 * that discards everything. A new operation in IVelkrinAgent needs an empty body here too, or this
 * class and adapters relying on it become abstract.
 */
#pragma once

#include "services/telemetry/velkrin_agent.h"

namespace Tolvane {

// Every typed event ignored; adapters that send only a few events override just those.
class VelkrinAgentBase : public IVelkrinAgent {
public:
  // The override keyword on each body makes a changed signature in the interface a compile error
  // here. Parameters are unnamed because nothing reads them.
  void LogTutorialStep(const Text&, std::int32_t, std::int32_t, std::int32_t, const Text&) override {}
  void LogTutorialSkip(const Text&, std::int32_t, std::int32_t, std::int32_t, const Text&) override {}
  void LogTutorialComplete(std::int32_t, std::int32_t, std::int32_t, const Text&) override {}
  void LogLoginComplete(UserLoginMethod) override {}
  void LogRegistrationComplete(UserLoginMethod) override {}
  void LogFriendCountUpdate(std::int32_t) override {}
  void LogEmailSignUpPopup() override {}
  void LogEmailSignUpSubmitted() override {}
  void LogPlayerData(const Text&, const Text&, const Text&, std::int32_t, const Text&) override {}
  void LogCrossPromo(const Text&, const Text&, const Text&) override {}
  void LogDoubleUpGame(std::int32_t, std::int32_t, std::int32_t) override {}
  void LogSurveyUrlClick(const Text&) override {}
  // No tier falls back to another: an adapter that overrides just LogHighPurchase drops low and
  // mid purchases.
  void LogLowPurchase() override {}
  void LogMidPurchase() override {}
  void LogHighPurchase() override {}
  void LogTosAccepted(const Text&) override {}
  void LogAppRatingPromptShow(std::int32_t, const Text&) override {}
  void LogAppRatingPromptComplete(double, double) override {}
  void LogAdInterstitialShow(const Text&, const Text&) override {}
  void LogAdImpression(const Text&, double, const Params&) override {}
  void LogLocalNotificationClick(const Text&, const Text&, bool) override {}
  void LogRemoteNotificationClick(const Text&, const Text&) override {}
  void LogNotificationsEnabled() override {}
  void LogCrossPromoCatalogShow(const Text&) override {}
  void LogCrossPromoCatalogClick(const Text&, const Text&) override {}
  void LogIapPurchase(const Text&, const Text&, float, const Text&, std::int32_t, float, std::int32_t, std::int32_t, std::int32_t, const Text&, const Text&, const Text&, const Text&) override {}
  void LogIapStoreImpression(const Text&, const Text&) override {}
  void LogIapClick(const Text&, float, const Text&, const Text&) override {}
  // The promo and seasonal operations are independent, so overriding LogPromoIapPurchase does not
  // capture seasonal purchases.
  void LogPromoIapImpression(const Text&, float, const Text&) override {}
  void LogPromoIapClick(const Text&, float, const Text&) override {}
  void LogPromoIapPurchase(const Text&, float, const Text&) override {}
  void LogSeasonalPromoClick(const Text&, float, const Text&, const Text&) override {}
  void LogSeasonalPromoPurchase(const Text&, float, const Text&, const Text&) override {}
  void LogStartTrial(const Text&, const Text&) override {}
  void LogSubscribe(const Text&, const Text&) override {}
  void LogOutOfCoinsDialogShow(std::int32_t, const Params&) override {}
  void LogAddToWishlist(const Text&, const Text&, const Text&, double, const Text&) override {}
  void LogSupportRequest() override {}
  // An override must repeat these exact types and should be marked override. With a 32-bit sum and
  // no override keyword it would merely hide this body, and calls through IVelkrinAgent would
  // still end here.
  void LogGame(const Text&, const Text&, std::int32_t, std::int64_t, std::int64_t, std::int32_t, bool, std::int32_t, std::int64_t, std::int64_t) override {}
  void LogBellquistWin(const Text&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void LogBellquistClaim(std::int32_t) override {}
  void LogBellquistReset() override {}
  void LogVIPLevelUp(std::int32_t) override {}
  void LogDeepLinkClick(const Text&) override {}
  void LogKenoGame(const Text&, std::int32_t, std::int32_t, std::int32_t, std::int64_t) override {}
  void LogLevelEnd(const Text&, std::int64_t) override {}
  // The level is 64-bit, so a derived version taking std::int32_t would not replace this one.
  void LogLevelUpPlayer(std::int64_t) override {}
  void LogAchievementComplete(const Text&) override {}
  void LogAchievementBonusCollect(const Text&, std::int64_t) override {}
  void LogBonusHourlyCollect(std::int64_t, const Text&) override {}
  void LogCrash(const Text&) override {}
  void LogANR(const Text&) override {}
  void LogBonusDailyCollect(std::int64_t, const Text&) override {}
  void LogDialogShow(const Text&, const Text&) override {}
  void LogSearch(const Text&, const Text&, const Text&, const Text&, const Text&) override {}
  void LogView(const Text&, const Text&, const Text&, const Text&, float) override {}
  void LogStartupStep(const Text&, std::int32_t, float, float) override {}
  void LogUserOnBoardingStep(const Text&, std::int32_t, float, float) override {}
  void LogDailyBonusStep(const Text&) override {}
  // Properties are dropped like events; nothing is remembered for a later read.
  void SetUserProperty(const Text&, const Text&) override {}
};

}  // namespace Tolvane
