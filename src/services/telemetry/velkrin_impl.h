/*
 * Fans one analytics call out to several services by carrying it in two forms at once: a method
 * name with a Params dictionary, and a closure that replays the typed operation on an
 * IVelkrinAgent. Both forms pass through ExecuteAnalyticsMethod, below which an adapter's
 * readiness decides between delivery and queueing. Waiting events for different adapters share one
 * vector, so order and limits are kept per adapter rather than by position or total size. The
 * shorter overloads leave out figures such as step numbers and purchase totals, which the longer
 * interface forms require.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/telemetry/velkrin_agent.h"
#include "services/telemetry/velkrin_user.h"

namespace Tolvane {

// The analytics dispatcher: builds each event's dictionary and typed call and hands them to
// every registered adapter in registration order, the generic form to the services that take
// it and the typed form to the others. An adapter that is not ready gets the event queued, at
// most MaxEventQueueSize entries per adapter, and receives it, in logging order, before the
// first later event that finds it ready. Main thread only: it takes no locks.
class VelkrinImpl : public IVelkrinAgent, public IVelkrinAdapter {
public:
  using TypedCall = std::function<void(IVelkrinAgent&)>;

  // One event waiting for one adapter: an event that two unready adapters miss takes two entries.
  // Name, dictionary and closure are held by value, so the entry stays usable after the logging
  // call has returned.
  struct QueuedEvent {
    // May run long after the logging call has ended, so the closure has to own what it captures; a
    // captured reference to a Text or Params argument would dangle by then. std::function also
    // requires the captures to be copyable.
    TypedCall functionToExecute;
    std::string method;
    Params eventParams;
    // Shared ownership keeps the adapter alive for as long as an entry still names it.
    std::shared_ptr<IVelkrinAdapter> merrovakAgent;
    // Starts false, so a new entry counts as pending. A flag can mark an entry as delivered
    // without erasing it, which would shift the entries behind it.
    bool sent = false;
    // Tells entries apart while a delivery logs an event of its own.
    std::uint64_t sequence = 0;
  };

  // The limit applies to each adapter, not to the vector: three adapters that never become ready
  // can hold 150 entries between them.
  static constexpr std::size_t MaxEventQueueSize = 50;

  // Registers the adapters the settings record names.
  VelkrinImpl();

  // Logs the session and the days since install; creating the user record counts the session.
  // The key is not used.
  void Init(const std::string& sdkKey);
  // A missing adapter is skipped; otherwise it is initialised and appended. The dispatcher's
  // own construction is the only caller outside tests.
  void RegisterAgent(std::shared_ptr<IVelkrinAdapter> adapter);
  // Tests only whether the vector is empty; it looks neither at the sent flag nor at which adapter
  // an entry is for.
  bool HasQueuedEvent() const { return !eventQueue.empty(); }
  // The name, closure and dictionary must describe the same event, since nothing in the types ties
  // them together. With events A and B waiting for an adapter, logging C once it is ready gives it
  // A, B, C; without a later call, A and B stay queued.
  void ExecuteAnalyticsMethod(const std::string& method, TypedCall functionToExecute, Params eventParams);

  const std::vector<std::shared_ptr<IVelkrinAdapter>>& Agents() const { return agents; }
  // A live view, not a snapshot: logging another event can add or remove entries and invalidate
  // iterators and element references taken from it.
  const std::vector<QueuedEvent>& EventQueue() const { return eventQueue; }
  // Hands out the dispatcher's own tutorial state for modification, so changes made through it are
  // seen by later use of the same object. The reference is valid only while the dispatcher lives.
  TutorialAnalytics& Tutorial() { return tutorialAnalytics; }

  // The operations the facade calls with its own arguments.
  void LogTutorialStep(const Text& stepName, const Text& tutorialName);
  void LogTutorialSkip(const Text& stepName, const Text& tutorialName);
  void LogTutorialComplete(const Text& tutorialName);
  // Argument count alone separates this from the interface form, whose first Text is the platform
  // and not the user id.
  void LogPlayerData(const Text& userId, const Text& logInType, std::int32_t playerLevel, const Text& vipLevel);
  // Leaves out the purchase count, purchase amount, days since install, session and player level
  // that the interface form needs. Here lastGamePlayed comes before userId, while the interface
  // form has them the other way round; both are Text, so a swap compiles unnoticed.
  void LogIapPurchase(const Text& productId, const Text& currencyCode, float price, const Text& placementName,
                      const Text& lastGamePlayed, const Text& userId, const Text& sessionOrigin,
                      const Text& logInType);
  // An int32 argument picks this overload and an int64 one picks the interface override, so the
  // width of the caller's variable decides which runs. Through an IVelkrinAgent reference only the
  // int64 form is reachable from this pair.
  void LogLevelUpPlayer(std::int32_t newLevel);
  // Virtual, so a subclass's version is reached through a VelkrinImpl reference; during this
  // class's constructor, a call still resolves to the version here.
  virtual void LogPromoFirstTimeBuyerClick(const Text& packageName, float basePrice, const Text& placementName,
                                           const Text& userId);
  virtual void LogPromoFirstTimeBuyerPurchase(const Text& packageName, float basePrice, const Text& placementName,
                                              const Text& userId);
  void LogPromoFirstTimeBuyerImpression(const Text& packageName, float basePrice, const Text& placementName);

  // IVelkrinAdapter: the dispatcher is never registered as one of its own adapters.
  std::string GetAgentName() override;
  // An empty argument list selects this adapter hook, not the session-logging overload, so leaving
  // out the key still compiles.
  void Init() override;
  bool IsInitialized() override { return true; }
  // Generic events sent to the dispatcher itself are dropped. As it also reports itself
  // initialised, registering it as an adapter would lose them without queueing.
  void LogAnalyticsEvent(const std::string&, const Params&) override {}

  // IVelkrinAgent.
  void LogTutorialStep(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                       std::int32_t totalDuration, const Text& tutorialName) override;
  void LogTutorialSkip(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                       std::int32_t totalDuration, const Text& tutorialName) override;
  void LogTutorialComplete(std::int32_t stepNumber, std::int32_t stepDuration, std::int32_t totalDuration,
                           const Text& tutorialName) override;
  void LogLoginComplete(UserLoginMethod userLoginMethod) override;
  void LogRegistrationComplete(UserLoginMethod userLoginMethod) override;
  void LogFriendCountUpdate(std::int32_t friendCount) override;
  // Takes no arguments and returns nothing, the one shape that fits the member pointer
  // LogEmptyEvent accepts.
  void LogEmailSignUpPopup() override;
  void LogEmailSignUpSubmitted() override;
  void LogPlayerData(const Text& platform, const Text& userId, const Text& logInType, std::int32_t playerLevel,
                     const Text& vipLevel) override;
  void LogCrossPromo(const Text& app, const Text& promoType, const Text& destination) override;
  void LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed, std::int32_t finishingWin) override;
  void LogSurveyUrlClick(const Text& surveyUrl) override;
  void LogLowPurchase() override;
  void LogMidPurchase() override;
  void LogHighPurchase() override;
  void LogTosAccepted(const Text& tosVersion) override;
  void LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName) override;
  void LogAppRatingPromptComplete(double rating, double maxRating) override;
  void LogAdInterstitialShow(const Text& placementName, const Text& network) override;
  // The caller's dictionary arrives by reference, so an event that may wait in the queue needs its
  // own copy of it.
  void LogAdImpression(const Text& placementName, double revenueAmount, const Params& externalParams) override;
  void LogLocalNotificationClick(const Text& notificationName, const Text& notificationType,
                                 bool coldStartup) override;
  void LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) override;
  void LogNotificationsEnabled() override;
  void LogCrossPromoCatalogShow(const Text& appLocation) override;
  void LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) override;
  // Price is a float here but a double in LogAddToWishlist: 4.99 held as a float widens to about
  // 4.98999977, so the two should not be compared for equality.
  void LogIapPurchase(const Text& productId, const Text& currencyCode, float price, const Text& placementName,
                      std::int32_t totalPurchaseCount, float totalPurchaseAmount, std::int32_t daysSinceInstall,
                      std::int32_t session, std::int32_t playerLevel, const Text& userId, const Text& lastGamePlayed,
                      const Text& sessionOrigin, const Text& logInType) override;
  void LogIapStoreImpression(const Text& placementName, const Text& userId) override;
  void LogIapClick(const Text& productId, float price, const Text& placementName, const Text& userId) override;
  void LogPromoIapImpression(const Text& packageName, float basePrice, const Text& placementName) override;
  void LogPromoIapClick(const Text& packageName, float basePrice, const Text& placementName) override;
  void LogPromoIapPurchase(const Text& packageName, float basePrice, const Text& placementName) override;
  void LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName,
                             const Text& userId) override;
  void LogSeasonalPromoPurchase(const Text& packageName, float basePrice, const Text& placementName,
                                const Text& userId) override;
  void LogStartTrial(const Text& packageIdentifier, const Text& packageName) override;
  void LogSubscribe(const Text& packageIdentifier, const Text& packageName) override;
  void LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params& additionalParameters) override;
  void LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData, double price,
                        const Text& currency) override;
  void LogSupportRequest() override;
  // Bets and wins are 64-bit here but 32-bit in LogBellquistWin and LogKenoGame. A win of
  // 3000000000 fits here, while narrowed to 32 bits it would typically become -1294967296.
  void LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet, std::int64_t win,
               std::int32_t denom, bool contest, std::int32_t gameCount, std::int64_t betCoins,
               std::int64_t winCoins) override;
  void LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet, std::int32_t win,
                       std::int32_t denom) override;
  void LogBellquistClaim(std::int32_t win) override;
  void LogBellquistReset() override;
  void LogVIPLevelUp(std::int32_t level) override;
  void LogDeepLinkClick(const Text& url) override;
  void LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom,
                   std::int64_t totalGames) override;
  void LogLevelEnd(const Text& levelName, std::int64_t duration) override;
  void LogLevelUpPlayer(std::int64_t newLevel) override;
  void LogAchievementComplete(const Text& achievementName) override;
  void LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins) override;
  void LogBonusHourlyCollect(std::int64_t amount, const Text& currency) override;
  void LogCrash(const Text& crashText) override;
  void LogANR(const Text& stackTrace) override;
  void LogBonusDailyCollect(std::int64_t amount, const Text& currency) override;
  void LogDialogShow(const Text& dialogName, const Text& placementName) override;
  void LogSearch(const Text& contentId, const Text& contentType, const Text& contentData, const Text& uri,
                 const Text& results) override;
  void LogView(const Text& contentId, const Text& contentType, const Text& contentData, const Text& currency,
               float price) override;
  // Durations are float here and whole numbers in the tutorial calls, where passing 1.75 would be
  // cut to 1.
  void LogStartupStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                      float totalDuration) override;
  void LogUserOnBoardingStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                             float totalDuration) override;
  void LogDailyBonusStep(const Text& stepName) override;
  void SetUserProperty(const Text& name, const Text& property) override;

  // The name the typed platform argument of the player-data event carries.
  static std::string RunningPlatformName();

private:
  void ExecuteAnalyticsMethodInternal(const std::string& method, const TypedCall& functionToExecute,
                                      const Params& eventParams);
  // Works through references, and a delivery can log an event that grows or shrinks eventQueue.
  // Arguments that point into an entry of that vector would not survive this, so a replay needs
  // copies held outside it.
  void Deliver(IVelkrinAdapter& adapter, const std::string& method, const TypedCall& functionToExecute,
               const Params& eventParams);
  // Takes the shared pointer, where Deliver needs only a reference, because the new entry has to
  // share ownership of the adapter.
  void Queue(const std::shared_ptr<IVelkrinAdapter>& adapter, const std::string& method,
             const TypedCall& functionToExecute, const Params& eventParams);
  // Counts by adapter identity because the vector mixes all adapters' entries: with 50 for one and
  // 3 for another its size is 53, yet the second still has room for 47.
  std::size_t QueuedFor(const IVelkrinAdapter* adapter) const;
  // Covers the operations without parameters. The pointer names the interface's virtual member, so
  // calling through it reaches the override of whichever agent it is applied to.
  void LogEmptyEvent(const char* method, void (IVelkrinAgent::*operation)());

  std::vector<std::shared_ptr<IVelkrinAdapter>> agents;
  TutorialAnalytics tutorialAnalytics;
  PurchaseAnalytics purchaseAnalytics;
  // Held in memory only, and no destructor is declared to flush it: entries still waiting when the
  // dispatcher is destroyed are discarded.
  std::vector<QueuedEvent> eventQueue;
  // Kept apart from the vector's size, which falls when entries are removed and so could give the
  // same number twice.
  std::uint64_t nextSequence_ = 0;
};

}  // namespace Tolvane
