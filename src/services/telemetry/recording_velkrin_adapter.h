/*
 * Declares a test double that stands where a real analytics adapter would and exposes what it was
 * sent through public lists. The name given at construction decides which form the dispatcher
 * delivers: generic events fill events, typed operations fill calls. Tests steer it by setting
 * ready, failing and onCall directly, then read the lists or use Count, ArgumentText and
 * ArgumentKind. The typed overrides share one private template, Record, with a pair of ToArgument
 * overloads that fit each parameter into the Argument variant.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "services/telemetry/velkrin_agent.h"

namespace Tolvane {

// An adapter that keeps every call it receives, for tests: the generic form when its name is
// one the dispatcher sends the generic form to ("Engine Analytics" by default), the typed form
// otherwise. It can be held not ready, or made to fail every delivery.
class RecordingVelkrinAdapter : public IVelkrinAdapter, public IVelkrinAgent {
public:
  static constexpr const char* GenericName = "Engine Analytics";
  // For a recorder that should get typed calls; it works only while the dispatcher does not count
  // this name among those that take the generic form.
  static constexpr const char* TypedName = "Recording";

  using Argument = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, bool, double,
                                UserLoginMethod, Params>;
  // One generic delivery, kept both as text and in its original form.
  struct Event {
    std::string name;
    // Each value's text (TextOf), for tests that read values as the services write them.
    std::map<std::string, std::string> parameters;
    // The parameters as received, with their value types. Null when the caller passed null, a case
    // the text map shows only as empty.
    Params dictionary;
  };
  // One typed delivery, with the name of the method that was called.
  struct Call {
    std::string operation;
    // In the order of the method's parameters; empty for a method that takes none.
    std::vector<Argument> arguments;
  };

  // The name is fixed for the recorder's lifetime, so switching between generic and typed delivery
  // takes a new recorder.
  explicit RecordingVelkrinAdapter(std::string name = GenericName) : name_(std::move(name)) {}

  // A fresh facade whose dispatcher has this recorder as its only adapter.
  static std::shared_ptr<RecordingVelkrinAdapter> Install(std::string name = GenericName);
  // Registers one more recorder with the current dispatcher.
  static std::shared_ptr<RecordingVelkrinAdapter> Add(std::string name);

  // Adds matches from both lists: a name found once in events and twice in calls gives 3.
  std::size_t Count(const std::string& eventName) const;
  // "null" for an absent text or dictionary; else the argument's text.
  static std::string ArgumentText(const Argument& argument);
  // A word for the stored type, such as "int", "long" or "single". It depends on the order of
  // Argument's alternatives, which must match the table in the definition.
  static const char* ArgumentKind(const Argument& argument);

  // Only reported through IsInitialized; the recorder itself does not look at it when logging, so
  // a call that reaches it while false is still kept.
  bool ready = true;
  // While true, each logging call and SetUserProperty throws std::runtime_error before anything is
  // kept. Init, IsInitialized and GetAgentName work as usual.
  bool failing = false;
  // Run after each call is kept, as a service's own callback might.
  std::function<void()> onCall;
  // Lets a test check how often the adapter was initialised, including zero or repeated calls.
  int initCalls = 0;
  // Generic deliveries in order of arrival. Events and calls are separate lists, so the order
  // between a generic and a typed delivery is not kept.
  std::vector<Event> events;
  std::vector<Call> calls;

  std::string GetAgentName() override { return name_; }
  // Counts the call and leaves ready alone, so a recorder held not ready stays so after Init until
  // the test changes it.
  void Init() override { ++initCalls; }
  // Read anew at each query, so a test can flip ready in the middle of a run.
  bool IsInitialized() override { return ready; }
  // The only override that fills events; the typed overrides below fill calls.
  void LogAnalyticsEvent(const std::string& eventName, const Params& parameters) override;

  // This and the typed overrides after it hand their parameters unchanged to Record. Integer and
  // floating-point widths matter, because each parameter's declared type decides which alternative
  // is stored and so what ArgumentKind returns.
  void LogTutorialStep(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                       std::int32_t totalDuration, const Text& tutorialName) override;
  void LogTutorialSkip(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                       std::int32_t totalDuration, const Text& tutorialName) override;
  void LogTutorialComplete(std::int32_t stepNumber, std::int32_t stepDuration, std::int32_t totalDuration,
                           const Text& tutorialName) override;
  void LogLoginComplete(UserLoginMethod userLoginMethod) override;
  void LogRegistrationComplete(UserLoginMethod userLoginMethod) override;
  void LogFriendCountUpdate(std::int32_t friendCount) override;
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
  void LogAdImpression(const Text& placementName, double revenueAmount, const Params& externalParams) override;
  void LogLocalNotificationClick(const Text& notificationName, const Text& notificationType,
                                 bool coldStartup) override;
  void LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) override;
  void LogNotificationsEnabled() override;
  void LogCrossPromoCatalogShow(const Text& appLocation) override;
  void LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) override;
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
  void LogStartupStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                      float totalDuration) override;
  void LogUserOnBoardingStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                             float totalDuration) override;
  void LogDailyBonusStep(const Text& stepName) override;
  // Kept in calls under its own name, like a typed log call.
  void SetUserProperty(const Text& name, const Text& property) override;

private:
  // The body is in the source file, so Record can be used only where that definition is visible;
  // the overrides that call it are defined there too.
  template <typename... Args>
  void Record(const char* operation, const Args&... arguments);
  // As a non-template it wins over the template below for a Text, which turns an absent text into
  // the null alternative.
  static Argument ToArgument(const Text& text);
  // Takes the parameters that are not Text: numbers, flags, the login method and dictionaries.
  template <typename T>
  static Argument ToArgument(const T& value) {
    // T is exactly one of the variant's types for the parameters used here, so a float stays a
    // float and is not widened to double.
    return Argument(value);
  }

  std::string name_;
};

}  // namespace Tolvane
