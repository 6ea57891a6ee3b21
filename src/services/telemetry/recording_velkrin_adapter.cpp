/*
 * Turns each delivery into an entry in one of two in-memory lists that tests read back. Generic
 * deliveries go through LogAnalyticsEvent into events; typed ones are one-line forwards to Record,
 * which puts the operation name and its arguments into calls. On both paths the order is the same:
 * throw if failing is set, keep the entry, then run onCall. ArgumentText and ArgumentKind later
 * turn a kept argument into text and a type word, so a test can compare both value and type.
 * Install or Add must run before the code under test logs anything, since nothing is recorded
 * until the recorder is registered.
 */
#include "services/telemetry/recording_velkrin_adapter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/formats.h"
#include "services/telemetry/velkrin.h"
#include "services/telemetry/velkrin_impl.h"
#include "services/telemetry/velkrin_settings.h"

namespace Tolvane {

// Registration comes last, so the recorder is added to the dispatcher that Velkrin::Impl() gives
// after the reset, and under default settings rather than those of an earlier test.
std::shared_ptr<RecordingVelkrinAdapter> RecordingVelkrinAdapter::Install(std::string name) {
  Velkrin::ResetForTests();
  VelkrinSettings::SetForTests(VelkrinSettings{});
  return Add(std::move(name));
}

// The returned pointer and the registered one share the same object, so the test reads the very
// lists the dispatcher fills. It resets nothing: after Install, a call to Add gives a second
// recorder beside the first.
std::shared_ptr<RecordingVelkrinAdapter> RecordingVelkrinAdapter::Add(std::string name) {
  auto recorder = std::make_shared<RecordingVelkrinAdapter>(std::move(name));
  Velkrin::Impl().RegisterAgent(recorder);
  return recorder;
}

// Searches both lists, so a test need not know which form was delivered. The match is exact and
// case-sensitive: two typed LogTosAccepted calls and no generic event of that name give 2, and an
// unknown name gives 0.
std::size_t RecordingVelkrinAdapter::Count(const std::string& eventName) const {
  const auto generic = std::count_if(events.begin(), events.end(), [&](const Event& event) { return event.name == eventName; });
  const auto typed = std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.operation == eventName; });
  // count_if yields a signed difference type; neither count can be negative, so the cast keeps the
  // sum.
  return static_cast<std::size_t>(generic + typed);
}

// std::visit picks the overload for the type the argument holds. Different arguments can give the
// same text: an absent text, a null dictionary and the literal text "null" all read "null", and
// the number 1 reads the same as int or long. Pair it with ArgumentKind where that difference
// matters.
std::string RecordingVelkrinAdapter::ArgumentText(const Argument& argument) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(float number) const { return engine::Format::General(number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(double number) const { return engine::Format::General(number); }
    // The enum is written as its underlying number, so reordering the enumerators would change the
    // text tests compare with.
    std::string operator()(UserLoginMethod method) const { return std::to_string(static_cast<int>(method)); }
    // A null dictionary reads "null" while an empty one reads "{}", so the two stay distinct.
    // Entries a=1 and b=2 read "{a=1,b=2}".
    std::string operator()(const Params& dictionary) const {
      if (!dictionary) return "null";
      std::string text = "{";
      // The text starts as "{", of size 1, so the comma is left out before the first entry and put
      // before each later one.
      for (const auto& [key, value] : *dictionary) text += (text.size() > 1 ? "," : "") + key + "=" + TextOf(value);
      return text + "}";
    }
  };
  return std::visit(Visitor{}, argument);
}

// The word shows the stored type where ArgumentText cannot: a 32-bit 5 is "int" and a 64-bit 5 is
// "long". A null dictionary is still "dictionary", whereas an absent text is "null".
const char* RecordingVelkrinAdapter::ArgumentKind(const Argument& argument) {
  // Indexed by the variant's position, so the words must stay in the order of Argument's
  // alternatives: int64_t is alternative 3 and gives "long". Adding or moving an alternative means
  // changing this table with it.
  static constexpr const char* kinds[] = {"null", "text", "int", "long", "single", "bool", "double", "enum", "dictionary"};
  return kinds[argument.index()];
}

// The check for failing comes first, so a failed delivery leaves no entry and does not run onCall.
void RecordingVelkrinAdapter::LogAnalyticsEvent(const std::string& eventName, const Params& parameters) {
  if (failing) throw std::runtime_error("recording adapter set to fail");
  // The dictionary is kept as received beside the text map. With null parameters the map stays
  // empty, and only the dictionary member tells that apart from an empty dictionary.
  Event event{eventName, {}, parameters};
  if (parameters)
    for (const auto& [key, value] : *parameters) event.parameters[key] = TextOf(value);
  events.push_back(std::move(event));
  // Runs after the push, so the callback already finds this event in the list. The test guards
  // against an unset callback, since calling an empty std::function throws.
  if (onCall) onCall();
}

// Absent text becomes the monostate alternative; a present but empty text stays a string, so its
// kind is "text" and not "null".
RecordingVelkrinAdapter::Argument RecordingVelkrinAdapter::ToArgument(const Text& text) {
  if (!text) return std::monostate{};
  return *text;
}

// Each argument passes through ToArgument in the order given, so positions in Call::arguments
// match the parameters of the typed method. LogCrossPromo with "a", an absent text and "c" is kept
// as text "a", null, text "c". The template is defined ahead of the forwards below, which are what
// instantiate it.
template <typename... Args>
void RecordingVelkrinAdapter::Record(const char* operation, const Args&... arguments) {
  if (failing) throw std::runtime_error("recording adapter set to fail");
  calls.push_back(Call{operation, {ToArgument(arguments)...}});
  if (onCall) onCall();
}

// In this and the forwards that follow, the operation text repeats the method's own name, since
// that is what Count compares. A renamed method needs its text changed too, and so do the tests
// that look for it.
void RecordingVelkrinAdapter::LogTutorialStep(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration, std::int32_t totalDuration, const Text& tutorialName) { Record("LogTutorialStep", stepName, stepNumber, stepDuration, totalDuration, tutorialName); }
void RecordingVelkrinAdapter::LogTutorialSkip(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration, std::int32_t totalDuration, const Text& tutorialName) { Record("LogTutorialSkip", stepName, stepNumber, stepDuration, totalDuration, tutorialName); }
void RecordingVelkrinAdapter::LogTutorialComplete(std::int32_t stepNumber, std::int32_t stepDuration, std::int32_t totalDuration, const Text& tutorialName) { Record("LogTutorialComplete", stepNumber, stepDuration, totalDuration, tutorialName); }
// The method is kept as an enum argument rather than a number, so its kind is "enum" while its
// text is numeric.
void RecordingVelkrinAdapter::LogLoginComplete(UserLoginMethod userLoginMethod) { Record("LogLoginComplete", userLoginMethod); }
void RecordingVelkrinAdapter::LogRegistrationComplete(UserLoginMethod userLoginMethod) { Record("LogRegistrationComplete", userLoginMethod); }
void RecordingVelkrinAdapter::LogFriendCountUpdate(std::int32_t friendCount) { Record("LogFriendCountUpdate", friendCount); }
// With no parameters the call is kept with an empty argument list, so the operation name is all a
// test can check.
void RecordingVelkrinAdapter::LogEmailSignUpPopup() { Record("LogEmailSignUpPopup"); }
void RecordingVelkrinAdapter::LogEmailSignUpSubmitted() { Record("LogEmailSignUpSubmitted"); }
void RecordingVelkrinAdapter::LogPlayerData(const Text& platform, const Text& userId, const Text& logInType, std::int32_t playerLevel, const Text& vipLevel) { Record("LogPlayerData", platform, userId, logInType, playerLevel, vipLevel); }
void RecordingVelkrinAdapter::LogCrossPromo(const Text& app, const Text& promoType, const Text& destination) { Record("LogCrossPromo", app, promoType, destination); }
void RecordingVelkrinAdapter::LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed, std::int32_t finishingWin) { Record("LogDoubleUpGame", creditsWon, roundsPlayed, finishingWin); }
void RecordingVelkrinAdapter::LogSurveyUrlClick(const Text& surveyUrl) { Record("LogSurveyUrlClick", surveyUrl); }
void RecordingVelkrinAdapter::LogLowPurchase() { Record("LogLowPurchase"); }
void RecordingVelkrinAdapter::LogMidPurchase() { Record("LogMidPurchase"); }
void RecordingVelkrinAdapter::LogHighPurchase() { Record("LogHighPurchase"); }
void RecordingVelkrinAdapter::LogTosAccepted(const Text& tosVersion) { Record("LogTosAccepted", tosVersion); }
void RecordingVelkrinAdapter::LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName) { Record("LogAppRatingPromptShow", showCount, placementName); }
// Both values are kept as "double"; prices passed as float elsewhere in this class are "single",
// so expected kinds differ between methods.
void RecordingVelkrinAdapter::LogAppRatingPromptComplete(double rating, double maxRating) { Record("LogAppRatingPromptComplete", rating, maxRating); }
void RecordingVelkrinAdapter::LogAdInterstitialShow(const Text& placementName, const Text& network) { Record("LogAdInterstitialShow", placementName, network); }
// The dictionary is stored as one argument at index 2, not spread into entries; ArgumentText gives
// it as a single braced text.
void RecordingVelkrinAdapter::LogAdImpression(const Text& placementName, double revenueAmount, const Params& externalParams) { Record("LogAdImpression", placementName, revenueAmount, externalParams); }
// coldStartup reads "True" or "False" with a capital letter, not "true" or "1".
void RecordingVelkrinAdapter::LogLocalNotificationClick(const Text& notificationName, const Text& notificationType, bool coldStartup) { Record("LogLocalNotificationClick", notificationName, notificationType, coldStartup); }
void RecordingVelkrinAdapter::LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) { Record("LogRemoteNotificationClick", notificationName, notificationType); }
void RecordingVelkrinAdapter::LogNotificationsEnabled() { Record("LogNotificationsEnabled"); }
void RecordingVelkrinAdapter::LogCrossPromoCatalogShow(const Text& appLocation) { Record("LogCrossPromoCatalogShow", appLocation); }
void RecordingVelkrinAdapter::LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) { Record("LogCrossPromoCatalogClick", appId, placementName); }
// Thirteen arguments, so tests index by position: price is at 2, totalPurchaseCount at 4,
// totalPurchaseAmount at 5 and logInType at 12. The two amounts are "single" and the counts
// between them are "int".
void RecordingVelkrinAdapter::LogIapPurchase(const Text& productId, const Text& currencyCode, float price, const Text& placementName, std::int32_t totalPurchaseCount, float totalPurchaseAmount, std::int32_t daysSinceInstall, std::int32_t session, std::int32_t playerLevel, const Text& userId, const Text& lastGamePlayed, const Text& sessionOrigin, const Text& logInType) { Record("LogIapPurchase", productId, currencyCode, price, placementName, totalPurchaseCount, totalPurchaseAmount, daysSinceInstall, session, playerLevel, userId, lastGamePlayed, sessionOrigin, logInType); }
void RecordingVelkrinAdapter::LogIapStoreImpression(const Text& placementName, const Text& userId) { Record("LogIapStoreImpression", placementName, userId); }
void RecordingVelkrinAdapter::LogIapClick(const Text& productId, float price, const Text& placementName, const Text& userId) { Record("LogIapClick", productId, price, placementName, userId); }
void RecordingVelkrinAdapter::LogPromoIapImpression(const Text& packageName, float basePrice, const Text& placementName) { Record("LogPromoIapImpression", packageName, basePrice, placementName); }
void RecordingVelkrinAdapter::LogPromoIapClick(const Text& packageName, float basePrice, const Text& placementName) { Record("LogPromoIapClick", packageName, basePrice, placementName); }
void RecordingVelkrinAdapter::LogPromoIapPurchase(const Text& packageName, float basePrice, const Text& placementName) { Record("LogPromoIapPurchase", packageName, basePrice, placementName); }
void RecordingVelkrinAdapter::LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName, const Text& userId) { Record("LogSeasonalPromoClick", packageName, basePrice, placementName, userId); }
void RecordingVelkrinAdapter::LogSeasonalPromoPurchase(const Text& packageName, float basePrice, const Text& placementName, const Text& userId) { Record("LogSeasonalPromoPurchase", packageName, basePrice, placementName, userId); }
void RecordingVelkrinAdapter::LogStartTrial(const Text& packageIdentifier, const Text& packageName) { Record("LogStartTrial", packageIdentifier, packageName); }
void RecordingVelkrinAdapter::LogSubscribe(const Text& packageIdentifier, const Text& packageName) { Record("LogSubscribe", packageIdentifier, packageName); }
void RecordingVelkrinAdapter::LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params& additionalParameters) { Record("LogOutOfCoinsDialogShow", playerLevel, additionalParameters); }
void RecordingVelkrinAdapter::LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData, double price, const Text& currency) { Record("LogAddToWishlist", contentId, contentType, contentData, price, currency); }
void RecordingVelkrinAdapter::LogSupportRequest() { Record("LogSupportRequest"); }
// Widths are mixed here: bet, win, betCoins and winCoins (indexes 3, 4, 8 and 9) are "long", while
// numHands, denom and gameCount are "int".
void RecordingVelkrinAdapter::LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet, std::int64_t win, std::int32_t denom, bool contest, std::int32_t gameCount, std::int64_t betCoins, std::int64_t winCoins) { Record("LogGame", game, family, numHands, bet, win, denom, contest, gameCount, betCoins, winCoins); }
// bet and win are 32-bit here, so their kind is "int", unlike the same names in LogGame.
void RecordingVelkrinAdapter::LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet, std::int32_t win, std::int32_t denom) { Record("LogBellquistWin", family, numHands, bet, win, denom); }
void RecordingVelkrinAdapter::LogBellquistClaim(std::int32_t win) { Record("LogBellquistClaim", win); }
void RecordingVelkrinAdapter::LogBellquistReset() { Record("LogBellquistReset"); }
void RecordingVelkrinAdapter::LogVIPLevelUp(std::int32_t level) { Record("LogVIPLevelUp", level); }
void RecordingVelkrinAdapter::LogDeepLinkClick(const Text& url) { Record("LogDeepLinkClick", url); }
// Only totalGames is 64-bit; bet, win and denom are kept as "int".
void RecordingVelkrinAdapter::LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom, std::int64_t totalGames) { Record("LogKenoGame", game, bet, win, denom, totalGames); }
void RecordingVelkrinAdapter::LogLevelEnd(const Text& levelName, std::int64_t duration) { Record("LogLevelEnd", levelName, duration); }
// The level is kept as "long" here but as "int" in LogVIPLevelUp.
void RecordingVelkrinAdapter::LogLevelUpPlayer(std::int64_t newLevel) { Record("LogLevelUpPlayer", newLevel); }
void RecordingVelkrinAdapter::LogAchievementComplete(const Text& achievementName) { Record("LogAchievementComplete", achievementName); }
void RecordingVelkrinAdapter::LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins) { Record("LogAchievementBonusCollect", achievementName, coins); }
void RecordingVelkrinAdapter::LogBonusHourlyCollect(std::int64_t amount, const Text& currency) { Record("LogBonusHourlyCollect", amount, currency); }
void RecordingVelkrinAdapter::LogCrash(const Text& crashText) { Record("LogCrash", crashText); }
void RecordingVelkrinAdapter::LogANR(const Text& stackTrace) { Record("LogANR", stackTrace); }
void RecordingVelkrinAdapter::LogBonusDailyCollect(std::int64_t amount, const Text& currency) { Record("LogBonusDailyCollect", amount, currency); }
void RecordingVelkrinAdapter::LogDialogShow(const Text& dialogName, const Text& placementName) { Record("LogDialogShow", dialogName, placementName); }
void RecordingVelkrinAdapter::LogSearch(const Text& contentId, const Text& contentType, const Text& contentData, const Text& uri, const Text& results) { Record("LogSearch", contentId, contentType, contentData, uri, results); }
// price is a float and comes last, after currency; LogAddToWishlist takes a double price before
// currency.
void RecordingVelkrinAdapter::LogView(const Text& contentId, const Text& contentType, const Text& contentData, const Text& currency, float price) { Record("LogView", contentId, contentType, contentData, currency, price); }
// Durations are floats in this method and the next, whereas the tutorial methods take whole
// numbers.
void RecordingVelkrinAdapter::LogStartupStep(const Text& stepName, std::int32_t stepNumber, float stepDuration, float totalDuration) { Record("LogStartupStep", stepName, stepNumber, stepDuration, totalDuration); }
void RecordingVelkrinAdapter::LogUserOnBoardingStep(const Text& stepName, std::int32_t stepNumber, float stepDuration, float totalDuration) { Record("LogUserOnBoardingStep", stepName, stepNumber, stepDuration, totalDuration); }
void RecordingVelkrinAdapter::LogDailyBonusStep(const Text& stepName) { Record("LogDailyBonusStep", stepName); }
// A property change goes into the same list as the log calls, so it adds to calls.size() and keeps
// its place among them in order.
void RecordingVelkrinAdapter::SetUserProperty(const Text& name, const Text& property) { Record("SetUserProperty", name, property); }

}  // namespace Tolvane
