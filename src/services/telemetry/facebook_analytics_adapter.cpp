/*
 * Translates typed game events into app events for the social network SDK, giving each one its own
 * name, parameter list and value to sum. A method builds its list on the stack with the small
 * entry helpers, then calls the purchase, standard or custom method, which adds a gate and
 * forwards to Send. Send drops the event when the SDK is not initialized or the configured log
 * level is below the gate. LogAddToWishlist is the exception, calling the SDK directly. The
 * adapter code here keeps no state between calls, and the order of entries in a list is the order
 * in which they are added.
 */
#include "services/telemetry/facebook_analytics_adapter.h"

#include "engine/culture.h"
#include "platform/social_network_sdk.h"
#include "services/telemetry/velkrin_settings.h"
#include "shell/app_constants.h"

namespace Tolvane {
namespace {

using platform::AnalyticsParameters;
using platform::AnalyticsValue;
using Entry = std::pair<std::string, AnalyticsValue>;

// Lowest configured log level at which an event is sent: purchase events use 0, standard events 1
// and custom events 2. The enum is unscoped so that its values convert to the integer gate Send
// takes.
enum Gate { P = 0, S = 1, F = 2 };

// Keeps the key even when the text is null, pairing it with std::monostate, so the entry is
// present without a value. An empty string is not null and stays an empty string. Use AddWhenGiven
// or AddWhenNotEmpty where the key itself should disappear.
Entry T(const char* name, const Text& value) {
  if (!value) return {name, std::monostate{}};
  return {name, *value};
}
// This helper and the next three differ in the number type they carry: the parameter type fixes
// the type of the stored value, so picking another helper changes the type the SDK receives.
Entry I(const char* name, std::int32_t value) { return {name, value}; }
Entry L(const char* name, std::int64_t value) { return {name, value}; }
Entry Fl(const char* name, float value) { return {name, value}; }
Entry D(const char* name, double value) { return {name, value}; }
Entry Dec(const char* name, std::int64_t value) { return {name, std::to_string(value)}; }

// False for null and for an empty string alike; the null test has to come first because the second
// half dereferences the text.
bool NotEmpty(const Text& text) { return text && !text->empty(); }

// Leaves the key out when the text is null but keeps an empty string, so "" still produces an
// entry.
void AddWhenGiven(AnalyticsParameters& parameters, const char* name, const Text& value) {
  if (value) parameters.push_back(T(name, value));
}

// Stricter than AddWhenGiven: null and "" both leave the list unchanged.
void AddWhenNotEmpty(AnalyticsParameters& parameters, const char* name, const Text& value) {
  if (NotEmpty(value)) parameters.push_back(T(name, value));
}

// Gives the bundle id as a std::string, which converts to the Text that T expects.
std::string ApplicationIdentifier() { return ApplicationInfo::BundleId; }

}  // namespace

// Reads the SDK's state on each call. Send makes the same test itself, so callers of the Log
// methods need not ask first.
bool FacebookAnalyticsAdapter::IsInitialized() { return platform::SocialNetworkSdk::Current().IsInitialized(); }

// The shared exit for the gated events. The name, the value and the parameter pointer go through
// unchanged, and null parameters are accepted here. The pointer refers to a caller's local list,
// which lives until that caller returns.
void FacebookAnalyticsAdapter::Send(std::int32_t gate, const std::string& name, float valueToSum,
                                    const AnalyticsParameters* parameters) {
  platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
  // An event raised before the SDK is ready is dropped; this adapter keeps no queue to replay it
  // from.
  if (!sdk.IsInitialized()) return;
  // Passes when the level is equal to the gate or higher: level 1 lets purchase and standard
  // events through and stops custom ones.
  if (VelkrinSettings::Instance().getLogLevelForAnalytics(VelkrinSettings::FACEBOOK_ANALYTICS_NAME) < gate) return;
  sdk.LogTypedAppEvent(name, valueToSum, parameters);
}

// The lowest gate, so purchases still go out at level 0, where standard and custom events are
// stopped.
void FacebookAnalyticsAdapter::LogFacebookPurchaseEvent(const std::string& name, float valueToSum,
                                                        const AnalyticsParameters* parameters) {
  Send(P, name, valueToSum, parameters);
}
// Gate 1. The choice between this method and the custom one is made per event and does not depend
// on the name having an fb_ prefix: "Startup Step" is sent from here too.
void FacebookAnalyticsAdapter::LogFacebookStandardEvent(const std::string& name, float valueToSum,
                                                        const AnalyticsParameters* parameters) {
  Send(S, name, valueToSum, parameters);
}
// Gate 2, the strictest of the three; moving an event from the standard method to this one makes
// it vanish at level 1.
void FacebookAnalyticsAdapter::LogFacebookCustomEvent(const std::string& name, float valueToSum,
                                                      const AnalyticsParameters* parameters) {
  Send(F, name, valueToSum, parameters);
}

// Does nothing: user properties given to this adapter are discarded and no SDK call is made.
void FacebookAnalyticsAdapter::SetUserProperty(const Text&, const Text&) {}
// Does nothing either, so an ad impression leaves no event on this channel.
void FacebookAnalyticsAdapter::LogAdImpression(const Text&, double, const Params&) {}

// Uses the same event name as LogTutorialComplete, so in the reports the two are told apart by
// their parameters, chiefly fb_description.
void FacebookAnalyticsAdapter::LogTutorialStep(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                                               std::int32_t totalDuration, const Text& tutorialName) {
  // The step number goes out under three keys, while the readable step name travels as
  // fb_description. For step 3, fb_content_id, step_name and step_number all hold 3.
  const AnalyticsParameters p{T("fb_description", stepName), I("fb_content_id", stepNumber), I("step_name", stepNumber),
                              I("step_number", stepNumber),  T("tutorial_name", tutorialName),
                              I("total_duration", totalDuration), I("step_duration", stepDuration), I("fb_success", 1)};
  LogFacebookStandardEvent("fb_mobile_tutorial_completion", 0, &p);
}

// The step name argument is ignored; the step is identified by its number alone. fb_success is not
// sent for a skip.
void FacebookAnalyticsAdapter::LogTutorialSkip(const Text&, std::int32_t stepNumber, std::int32_t stepDuration,
                                               std::int32_t totalDuration, const Text& tutorialName) {
  const AnalyticsParameters p{I("step_name", stepNumber), I("step_number", stepNumber), T("tutorial_name", tutorialName),
                              I("total_duration", totalDuration), I("step_duration", stepDuration)};
  LogFacebookStandardEvent("Tutorial Skip", 0, &p);
}

// Takes no step name and puts a fixed constant in fb_description instead. The step number appears
// under four entries here, one of them keyed by PARAM_KEY_TUTORIAL_STEP_NUMBER.
void FacebookAnalyticsAdapter::LogTutorialComplete(std::int32_t stepNumber, std::int32_t stepDuration,
                                                   std::int32_t totalDuration, const Text& tutorialName) {
  const AnalyticsParameters p{T("fb_description", std::string(PARAM_VALUE_STEP_NAME_TUTORIAL_COMPLETE)),
                              I(PARAM_KEY_TUTORIAL_STEP_NUMBER, stepNumber),
                              I("fb_content_id", stepNumber),
                              I("step_name", stepNumber),
                              I("step_number", stepNumber),
                              T("tutorial_name", tutorialName),
                              I("total_duration", totalDuration),
                              I("step_duration", stepDuration),
                              I("fb_success", 1)};
  LogFacebookStandardEvent("fb_mobile_tutorial_completion", 0, &p);
}

// The currency is that of the current culture's region at the time of the call, not one tied to a
// purchase.
void FacebookAnalyticsAdapter::LogLoginComplete(UserLoginMethod method) {
  // The method goes as the enumeration's value, not its description.
  const AnalyticsParameters p{I("fb_registration_method", static_cast<std::int32_t>(method)),
                              T("fb_currency", engine::Culture::Current().regionCurrency)};
  LogFacebookStandardEvent("fb_mobile_complete_registration", 0, &p);
}

// Delegates, so a login and a registration with the same method produce the same event with the
// same gate. A change to LogLoginComplete changes both.
void FacebookAnalyticsAdapter::LogRegistrationComplete(UserLoginMethod method) { LogLoginComplete(method); }

// The count is carried as a parameter and the value to sum stays 0, so totals of the value say
// nothing about friends.
void FacebookAnalyticsAdapter::LogFriendCountUpdate(std::int32_t friendCount) {
  const AnalyticsParameters p{I("Count", friendCount)};
  LogFacebookCustomEvent(FACEBOOK_EVENT_FRIEND_COUNT, 0, &p);
}

// Passes the address of an empty list, not null; LogSupportRequest is the event that passes null.
void FacebookAnalyticsAdapter::LogEmailSignUpPopup() {
  const AnalyticsParameters p;
  LogFacebookCustomEvent("Email Signup Popup", 0, &p);
}

void FacebookAnalyticsAdapter::LogEmailSignUpSubmitted() {
  const AnalyticsParameters p;
  LogFacebookCustomEvent("Email Signup Submitted", 0, &p);
}

// Treats its texts in three ways: an empty or null user id or platform loses its key, a missing
// login type is replaced, and a null VIP level keeps its key without a value.
void FacebookAnalyticsAdapter::LogPlayerData(const Text& platform, const Text& userId, const Text& logInType,
                                             std::int32_t playerLevel, const Text& vipLevel) {
  AnalyticsParameters p;
  AddWhenNotEmpty(p, "userID", userId);
  AddWhenNotEmpty(p, "platform", platform);
  // Null and "" both become "none", so logInType always has text. The Text(...) wrapper gives both
  // branches of the conditional the same type.
  p.push_back(T("logInType", NotEmpty(logInType) ? logInType : Text("none")));
  p.push_back(I("playerLevel", playerLevel));
  p.push_back(T("vipLevel", vipLevel));
  LogFacebookCustomEvent("Player Data", 0, &p);
}

// All three keys are always present; a null text shows up as a key without a value.
void FacebookAnalyticsAdapter::LogCrossPromo(const Text& app, const Text& promoType, const Text& destination) {
  const AnalyticsParameters p{T("app", app), T("promoType", promoType), T("destination", destination)};
  LogFacebookCustomEvent("Cross Promo Data", 0, &p);
}

// The three counts are sent as numbers, not as the decimal text used by the game data events.
void FacebookAnalyticsAdapter::LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed,
                                               std::int32_t finishingWin) {
  const AnalyticsParameters p{I("CreditsWon", creditsWon), I("RoundsPlayed", roundsPlayed),
                              I("FinishingWin", finishingWin)};
  LogFacebookCustomEvent("DoubleUpGame", 0, &p);
}

void FacebookAnalyticsAdapter::LogSurveyUrlClick(const Text& surveyUrl) {
  const AnalyticsParameters p{T("surveyUrl", surveyUrl)};
  LogFacebookCustomEvent("Survey Url Click", 0, &p);
}

// The tier is expressed by the event name alone. No price is taken, so nothing here checks which
// tier a purchase belongs to; the caller decides. The mid and high methods work the same way.
void FacebookAnalyticsAdapter::LogLowPurchase() {
  const AnalyticsParameters p;
  LogFacebookCustomEvent("Low Purchase", 0, &p);
}

void FacebookAnalyticsAdapter::LogMidPurchase() {
  const AnalyticsParameters p;
  LogFacebookCustomEvent("Mid Purchase", 0, &p);
}

void FacebookAnalyticsAdapter::LogHighPurchase() {
  const AnalyticsParameters p;
  LogFacebookCustomEvent("High Purchase", 0, &p);
}

void FacebookAnalyticsAdapter::LogTosAccepted(const Text& tosVersion) {
  const AnalyticsParameters p{T("tosVersion", tosVersion)};
  LogFacebookCustomEvent("TOS Accepted", 0, &p);
}

// The show count is sent twice, as a parameter and as the value to sum. On the third showing both
// are 3, so a sum over showings 1 to 3 gives 6, not 3.
void FacebookAnalyticsAdapter::LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName) {
  // Not const, because the placement is appended afterwards when there is one.
  AnalyticsParameters p{T("fb_content_type", ApplicationIdentifier()), T("fb_content_id", ApplicationIdentifier()),
                        I("Show Count", showCount)};
  AddWhenGiven(p, PARAM_KEY_PLACEMENT, placementName);
  LogFacebookStandardEvent("Rate Prompt Show", static_cast<float>(showCount), &p);
}

// The rating itself goes out as the value to sum and the maximum as a parameter. A rating of 4 out
// of 5 gives a value of 4 and fb_max_rating_value 5. The value is narrowed from double to float;
// the maximum stays a double.
void FacebookAnalyticsAdapter::LogAppRatingPromptComplete(double rating, double maxRating) {
  const AnalyticsParameters p{T("fb_content_type", ApplicationIdentifier()), T("fb_content_id", ApplicationIdentifier()),
                              D("fb_max_rating_value", maxRating)};
  LogFacebookStandardEvent("fb_mobile_rate", static_cast<float>(rating), &p);
}

// The two texts differ on null: a null network has no entry, while a null placement keeps its key
// without a value.
void FacebookAnalyticsAdapter::LogAdInterstitialShow(const Text& placementName, const Text& network) {
  AnalyticsParameters p;
  AddWhenGiven(p, "Network", network);
  p.push_back(T(PARAM_KEY_PLACEMENT, placementName));
  LogFacebookCustomEvent("Ad Interstitial Impression", 0, &p);
}

// The startup kind is folded into the description: true gives "LocalNotificationColdStartup" and
// false gives "LocalNotificationWarmStartup".
void FacebookAnalyticsAdapter::LogLocalNotificationClick(const Text& notificationName, const Text& notificationType,
                                                         bool coldStartup) {
  const AnalyticsParameters p{
      T("Type", notificationType),
      T("fb_description", std::string("LocalNotification") + (coldStartup ? "ColdStartup" : "WarmStartup")),
      T("Name", notificationName)};
  LogFacebookCustomEvent(FACEBOOK_EVENT_LOCAL_NOTIFICATION_CLICK, 0, &p);
}

// Has no startup flag, so the description is the same text each time.
void FacebookAnalyticsAdapter::LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) {
  const AnalyticsParameters p{T("Type", notificationType), T("fb_description", std::string("RemoteNotification")),
                              T("Name", notificationName)};
  LogFacebookCustomEvent(FACEBOOK_EVENT_REMOTE_NOTIFICATION_CLICK, 0, &p);
}

void FacebookAnalyticsAdapter::LogNotificationsEnabled() {
  const AnalyticsParameters p;
  LogFacebookCustomEvent("notifications_enabled", 0, &p);
}

// The fixed promo type "catalog" is shared with the click event below, so shows and clicks can be
// matched on it.
void FacebookAnalyticsAdapter::LogCrossPromoCatalogShow(const Text& appLocation) {
  const AnalyticsParameters p{T(PARAM_KEY_PLACEMENT, appLocation), T(PARAM_KEY_PROMO_TYPE, std::string("catalog"))};
  LogFacebookCustomEvent(FACEBOOK_EVENT_CROSS_PROMO_CATALOG_SHOW, 0, &p);
}

void FacebookAnalyticsAdapter::LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) {
  const AnalyticsParameters p{T(PARAM_KEY_APP_ID, appId), T(PARAM_KEY_PLACEMENT, placementName),
                              T(PARAM_KEY_PROMO_TYPE, std::string("catalog"))};
  LogFacebookCustomEvent(FACEBOOK_EVENT_CROSS_PROMO_CATALOG_CLICK, 0, &p);
}

// Sends the price both as a parameter and as the value to sum, under the purchase gate. The check
// on automatic logging comes first, because sending as well would count the purchase twice.
void FacebookAnalyticsAdapter::LogIapPurchase(const Text& productId, const Text& currencyCode, float price,
                                              const Text& placementName, std::int32_t totalPurchaseCount,
                                              float totalPurchaseAmount, std::int32_t daysSinceInstall,
                                              std::int32_t session, std::int32_t playerLevel, const Text& userId,
                                              const Text& lastGamePlayed, const Text& sessionOrigin,
                                              const Text& logInType) {
  // The library reports purchases itself while its automatic logging is on.
  if (platform::SocialNetworkSdk::Current().AutoLogAppEventsEnabled()) return;
  AnalyticsParameters p{T("fb_content_id", productId),
                        T("fb_currency", currencyCode),
                        Fl("Price", price),
                        I("Total Purchase Count", totalPurchaseCount),
                        Fl("Total Purchase Amount", totalPurchaseAmount),
                        I("Days Since Install", daysSinceInstall),
                        I("Session", session),
                        I("Player Level", playerLevel),
                        T("Last Game Played", lastGamePlayed),
                        T("Session Origin", sessionOrigin),
                        T("Log In Type", logInType)};
  // An unknown user leaves out the userId key instead of sending an empty one. Both optional
  // entries are appended last, after the fixed ones.
  AddWhenNotEmpty(p, "userId", userId);
  AddWhenGiven(p, PARAM_KEY_PLACEMENT, placementName);
  // The value is the price of this purchase, not the running total. With a price of 5 and a total
  // of 20, the value is 5 and 20 appears just in "Total Purchase Amount".
  LogFacebookPurchaseEvent("fb_mobile_purchase", price, &p);
}

// With neither a placement nor a user id the list is empty, but the event is still sent.
void FacebookAnalyticsAdapter::LogIapStoreImpression(const Text& placementName, const Text& userId) {
  AnalyticsParameters p;
  AddWhenGiven(p, PARAM_KEY_PLACEMENT, placementName);
  AddWhenNotEmpty(p, "userId", userId);
  LogFacebookCustomEvent("IAP Store Impression", 0, &p);
}

// The value to sum is the price of the clicked product, so it adds up interest and not revenue.
void FacebookAnalyticsAdapter::LogIapClick(const Text& productId, float price, const Text& placementName,
                                           const Text& userId) {
  AnalyticsParameters p{T("fb_content_id", productId), Fl("Price", price)};
  AddWhenGiven(p, PARAM_KEY_PLACEMENT, placementName);
  AddWhenNotEmpty(p, "userId", userId);
  LogFacebookCustomEvent("IAP Click", price, &p);
}

// The package name is ignored and the price has no parameter of its own; it is found in the value
// to sum. The click and purchase events carry both as parameters.
void FacebookAnalyticsAdapter::LogPromoIapImpression(const Text&, float basePrice, const Text& placementName) {
  AnalyticsParameters p;
  AddWhenGiven(p, PARAM_KEY_PLACEMENT, placementName);
  LogFacebookCustomEvent("Promo Impression", basePrice, &p);
}

void FacebookAnalyticsAdapter::LogPromoIapClick(const Text& packageName, float basePrice, const Text& placementName) {
  AnalyticsParameters p{T("fb_content_id", packageName), Fl("Price", basePrice)};
  AddWhenGiven(p, PARAM_KEY_PLACEMENT, placementName);
  LogFacebookCustomEvent("Promo Click", basePrice, &p);
}

// Has the same parameters as LogPromoIapClick and differs by the event name. It goes through the
// custom method, so it needs level 2, and it does not test automatic logging as LogIapPurchase
// does.
void FacebookAnalyticsAdapter::LogPromoIapPurchase(const Text& packageName, float basePrice, const Text& placementName) {
  AnalyticsParameters p{T("fb_content_id", packageName), Fl("Price", basePrice)};
  AddWhenGiven(p, PARAM_KEY_PLACEMENT, placementName);
  LogFacebookCustomEvent("Promo Purchase", basePrice, &p);
}

// Unlike the other promo events, the price is sent as text and the value to sum is 0. The
// placement uses the literal key "placementName", not PARAM_KEY_PLACEMENT.
void FacebookAnalyticsAdapter::LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName,
                                                     const Text& userId) {
  AnalyticsParameters p{T("Package", packageName), T("Price", NumberText(basePrice))};
  AddWhenGiven(p, "placementName", placementName);
  AddWhenNotEmpty(p, "userId", userId);
  LogFacebookCustomEvent("Seasonal Promo Click", 0, &p);
}

// Mirrors LogSeasonalPromoClick entry for entry; keep the two in step so that clicks and purchases
// can be compared.
void FacebookAnalyticsAdapter::LogSeasonalPromoPurchase(const Text& packageName, float basePrice,
                                                        const Text& placementName, const Text& userId) {
  AnalyticsParameters p{T("Package", packageName), T("Price", NumberText(basePrice))};
  AddWhenGiven(p, "placementName", placementName);
  AddWhenNotEmpty(p, "userId", userId);
  LogFacebookCustomEvent("Seasonal Promo Purchase", 0, &p);
}

// Sent with gate 2, while LogSubscribe below has the same parameters and gate 1. At level 1 a
// subscription is reported and a trial is not.
void FacebookAnalyticsAdapter::LogStartTrial(const Text& packageIdentifier, const Text& packageName) {
  const AnalyticsParameters p{T("Identifier", packageIdentifier), T("Name", packageName)};
  LogFacebookCustomEvent("Start Trial", 0, &p);
}

void FacebookAnalyticsAdapter::LogSubscribe(const Text& packageIdentifier, const Text& packageName) {
  const AnalyticsParameters p{T("Identifier", packageIdentifier), T("Name", packageName)};
  LogFacebookStandardEvent("Subscribe", 0, &p);
}

// Puts the level first and then appends the caller's own pairs in their order. Nothing checks for
// repeated keys, so a caller's "Level" would make a second entry beside the first.
void FacebookAnalyticsAdapter::LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params& additionalParameters) {
  AnalyticsParameters p{I("Level", playerLevel)};
  // The dictionary may be missing, and the loop dereferences it, so this test is needed; without
  // it the event goes out with the level alone.
  if (additionalParameters)
    for (const auto& [key, value] : *additionalParameters) {
      AnalyticsValue converted;
      // Copies the held value with its own type, in the same way as the engine adapter's
      // ToServiceValues.
      std::visit([&converted](const auto& v) { converted = v; }, value);
      p.emplace_back(key, converted);
    }
  LogFacebookCustomEvent("Out Of Coins Dailog Impression", 0, &p);
}

// Calls the SDK directly instead of going through Send, because Send would apply a gate. For that
// reason it has to repeat the initialization check itself.
void FacebookAnalyticsAdapter::LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData,
                                                double price, const Text& currency) {
  platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
  if (!sdk.IsInitialized()) return;
  // Sent at every level.
  const AnalyticsParameters p{T("fb_description", contentData), T("fb_content_id", contentId),
                              T("fb_content_type", contentType), T("fb_currency", currency)};
  // The price goes out as the value to sum, narrowed to float, and has no entry in the list; the
  // currency it belongs to is in fb_currency.
  sdk.LogTypedAppEvent("fb_mobile_add_to_wishlist", static_cast<float>(price), &p);
}

// The one event here with a null parameter pointer, so whatever sits behind Send has to accept
// null.
void FacebookAnalyticsAdapter::LogSupportRequest() { LogFacebookCustomEvent("Support Request", 0, nullptr); }

// All the numbers go out as decimal text and the contest flag as "True" or "False", so each value
// in the list is a string or, for a null name or family, empty of value. Bets and wins appear both
// in the given amount and in coins; no conversion between the two is done here.
void FacebookAnalyticsAdapter::LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet,
                                       std::int64_t win, std::int32_t denom, bool contest, std::int32_t gameCount,
                                       std::int64_t betCoins, std::int64_t winCoins) {
  const AnalyticsParameters p{T("Name", game),
                              T("Family", family),
                              Dec("Hands", numHands),
                              Dec("TotalBet", bet),
                              Dec("TotalWin", win),
                              Dec("Denom", denom),
                              T("Contest", std::string(contest ? "True" : "False")),
                              Dec("GameCount", gameCount),
                              Dec("TotalCoinsBet", betCoins),
                              Dec("TotalCoinsWon", winCoins)};
  LogFacebookCustomEvent("Game Data", 0, &p);
}

// The win is sent as exact text and as a float value to sum. A float holds whole numbers exactly
// up to 16,777,216, so a win of 16,777,217 keeps its last digit in TotalWin but not in the value.
void FacebookAnalyticsAdapter::LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet,
                                               std::int32_t win, std::int32_t denom) {
  const AnalyticsParameters p{T("Name", std::string("Bellquist")), T("Family", family), Dec("Hands", numHands),
                              Dec("TotalBet", bet), Dec("TotalWin", win), Dec("Denom", denom),
                              T("Contest", std::string("ContestInactive"))};
  LogFacebookCustomEvent("Bellquist Data", static_cast<float>(win), &p);
}

// Reports the amount the same two ways as LogBellquistWin but under another event name, so a win
// and its later claim each add to their own total.
void FacebookAnalyticsAdapter::LogBellquistClaim(std::int32_t win) {
  const AnalyticsParameters p{T("Name", std::string("Bellquist")), Dec("TotalWin", win)};
  LogFacebookCustomEvent("Bellquist Claim Data", static_cast<float>(win), &p);
}

void FacebookAnalyticsAdapter::LogBellquistReset() {
  const AnalyticsParameters p{T("Name", std::string("Bellquist"))};
  LogFacebookCustomEvent("Bellquist Reset Data", 0, &p);
}

// The level is a number here, while LogLevelUpPlayer sends its level as text.
void FacebookAnalyticsAdapter::LogVIPLevelUp(std::int32_t level) {
  const AnalyticsParameters p{I("Level", level)};
  LogFacebookCustomEvent("VIP Level Up Data", 0, &p);
}

void FacebookAnalyticsAdapter::LogDeepLinkClick(const Text& url) {
  const AnalyticsParameters p{T("url", url)};
  LogFacebookCustomEvent("Deep Link Click", 0, &p);
}

// Shares the keys Name, TotalBet, TotalWin and Denom with LogGame, again as text. The value to sum
// is 0, so winnings have to be read from TotalWin.
void FacebookAnalyticsAdapter::LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom,
                                           std::int64_t totalGames) {
  const AnalyticsParameters p{T("Name", game), Dec("TotalBet", bet), Dec("TotalWin", win), Dec("Denom", denom),
                              Dec("TotalGames", totalGames)};
  LogFacebookCustomEvent("Keno Game Data", 0, &p);
}

// fb_level holds the name of the level, and the duration stays a 64-bit number in whatever unit
// the caller used.
void FacebookAnalyticsAdapter::LogLevelEnd(const Text& levelName, std::int64_t duration) {
  const AnalyticsParameters p{T("fb_level", levelName), L("Duration", duration)};
  LogFacebookStandardEvent("fb_mobile_level_achieved", 0, &p);
}

// Here fb_level holds the player's new level as decimal text, so the key has a different meaning
// from the one in LogLevelEnd; "xp" marks this use.
void FacebookAnalyticsAdapter::LogLevelUpPlayer(std::int64_t newLevel) {
  const AnalyticsParameters p{Dec("fb_level", newLevel), T("fb_content_type", std::string("xp"))};
  LogFacebookCustomEvent(FACEBOOK_EVENT_LEVEL_UP_PLAYER, 0, &p);
}

void FacebookAnalyticsAdapter::LogAchievementComplete(const Text& achievementName) {
  const AnalyticsParameters p{T("Name", achievementName)};
  LogFacebookStandardEvent("fb_mobile_achievement_unlocked", 0, &p);
}

// The coins are in the parameters alone, with a value to sum of 0, unlike the hourly and daily
// bonus events.
void FacebookAnalyticsAdapter::LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins) {
  const AnalyticsParameters p{T("AchievementName", achievementName), Dec("Coins", coins)};
  LogFacebookCustomEvent("Achievement Bonus Collect", 0, &p);
}

// The amount is sent twice: as exact text, and as a float that rounds large amounts. Amounts in
// different currencies land in the same sum, so split by Currency before reading totals.
void FacebookAnalyticsAdapter::LogBonusHourlyCollect(std::int64_t amount, const Text& currency) {
  const AnalyticsParameters p{Dec("Amount", amount), T("Currency", currency)};
  LogFacebookCustomEvent("Bonus Hourly Collect", static_cast<float>(amount), &p);
}

// The text is passed on at full length; this method does no trimming. The event needs level 2, so
// crashes are not reported at lower levels.
void FacebookAnalyticsAdapter::LogCrash(const Text& crashText) {
  const AnalyticsParameters p{T("CrashText", crashText)};
  LogFacebookCustomEvent("Crash", 0, &p);
}

void FacebookAnalyticsAdapter::LogANR(const Text& stackTrace) {
  const AnalyticsParameters p{T("stackTrace", stackTrace)};
  LogFacebookCustomEvent("ANR", 0, &p);
}

// Same list and value as LogBonusHourlyCollect; the event name keeps the two bonuses apart.
void FacebookAnalyticsAdapter::LogBonusDailyCollect(std::int64_t amount, const Text& currency) {
  const AnalyticsParameters p{Dec("Amount", amount), T("Currency", currency)};
  LogFacebookCustomEvent("Bonus Daily Collect", static_cast<float>(amount), &p);
}

void FacebookAnalyticsAdapter::LogDialogShow(const Text& dialogName, const Text& placementName) {
  const AnalyticsParameters p{T(PARAM_KEY_PLACEMENT, placementName), T("Name", dialogName)};
  LogFacebookCustomEvent(FACEBOOK_EVENT_DIALOG_SHOW, 0, &p);
}

// The uri argument is what goes out as the search string, and the results are passed as one text.
void FacebookAnalyticsAdapter::LogSearch(const Text& contentId, const Text& contentType, const Text& contentData,
                                         const Text& uri, const Text& results) {
  const AnalyticsParameters p{T("fb_content_type", contentType), T("fb_description", contentData),
                              T("fb_content_id", contentId), T("fb_search_string", uri), T("Results", results)};
  LogFacebookStandardEvent("fb_mobile_search", 0, &p);
}

// The price is given both as the "Value" parameter and as the value to sum, so summing this event
// adds up the prices of viewed items, not sales.
void FacebookAnalyticsAdapter::LogView(const Text& contentId, const Text& contentType, const Text& contentData,
                                       const Text& currency, float price) {
  const AnalyticsParameters p{T("fb_content_id", contentId), T("fb_content_type", contentType),
                              T("fb_description", contentData), T("fb_currency", currency), Fl("Value", price)};
  LogFacebookStandardEvent("fb_mobile_content_view", price, &p);
}

// Durations are floats here, where the tutorial events use whole numbers, and the keys are spelled
// with spaces, so the two families don't share parameters.
void FacebookAnalyticsAdapter::LogStartupStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                                              float totalDuration) {
  const AnalyticsParameters p{T("Step Name", stepName), I("Step Number", stepNumber), Fl("Step Duration", stepDuration),
                              Fl("Total Duration", totalDuration)};
  LogFacebookStandardEvent("Startup Step", 0, &p);
}

// Builds the same four entries as LogStartupStep; the event name alone separates them, so a key
// changed in one should be changed in the other.
void FacebookAnalyticsAdapter::LogUserOnBoardingStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                                                     float totalDuration) {
  const AnalyticsParameters p{T("Step Name", stepName), I("Step Number", stepNumber), Fl("Step Duration", stepDuration),
                              Fl("Total Duration", totalDuration)};
  LogFacebookStandardEvent("User On Boarding Step", 0, &p);
}

// Carries just the name, so the order or timing of the daily bonus steps can't be read from the
// parameters.
void FacebookAnalyticsAdapter::LogDailyBonusStep(const Text& stepName) {
  const AnalyticsParameters p{T("Step Name", stepName)};
  LogFacebookStandardEvent("Daily Bonus Step", 0, &p);
}

}  // namespace Tolvane
