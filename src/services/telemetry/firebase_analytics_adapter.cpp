/*
 * Turns typed game events into named Firebase Analytics events. Each Log method picks a fixed
 * event name, builds its parameter list with the small T, I, R and B helpers, and hands both to
 * one of three tier methods. Those tiers add a gate number and meet in Send, which drops the event
 * or passes it to the analytics SDK, depending on the configured log level. User properties go to
 * the SDK directly and skip that check. Collection is switched on separately, by a step that the
 * constructor queues for the main thread once Firebase reports itself available.
 */
#include "services/telemetry/firebase_analytics_adapter.h"

#include "engine/culture.h"
#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "platform/mobile_analytics_sdk.h"
#include "services/telemetry/firebase_controller.h"
#include "services/telemetry/velkrin_settings.h"
#include "services/telemetry/velkrin_user.h"

namespace Tolvane {
namespace {

using platform::AnalyticsParameters;
using platform::AnalyticsValue;

// Lowest log level at which a tier is still sent. The values are ordered because Send compares
// them numerically with the configured level, so a higher number means an event that is dropped
// sooner. Renumbering them changes which events leave the device.
enum Gate { P = 0, S = 1, F = 2 };

// Builds a text parameter. A missing value keeps its key and carries std::monostate, so the
// parameter list has the same length whether or not the caller had the text. An empty but present
// string stays a string and is not treated as missing.
std::pair<std::string, AnalyticsValue> T(const char* name, const Text& value) {
  if (!value) return {name, std::monostate{}};
  return {name, *value};
}
// Builds an integer parameter. The 32-bit counts passed by many callers widen to 64 bits without
// loss.
std::pair<std::string, AnalyticsValue> I(const char* name, std::int64_t value) { return {name, value}; }
// Builds a floating-point parameter. Float arguments are widened to double, which keeps the
// float's rounding: 4.99f arrives as about 4.98999977, not 4.99.
std::pair<std::string, AnalyticsValue> R(const char* name, double value) { return {name, value}; }
// Sends a flag as the text "True" or "False", not as a number or a boolean. The capital letter is
// part of the value, so anything that filters on it must match "True" exactly.
std::pair<std::string, AnalyticsValue> B(const char* name, bool value) {
  return {name, std::string(value ? "True" : "False")};
}

// Runs on the main thread through the dispatcher, after Firebase has become available. It uses no
// adapter state, which lets it be queued as a plain function.
void ReadyStep() {
  engine::Log::Info("Firebase Analytics Adapter Initialised");
  platform::MobileAnalyticsSdk::Current().SetAnalyticsCollectionEnabled(true);
}

}  // namespace

// Registers for availability and returns without waiting for it. The lambda captures nothing, so
// the pending callback holds no reference to this adapter and does not depend on how long it
// lives.
FirebaseAnalyticsAdapter::FirebaseAnalyticsAdapter() {
  // The platform may report itself available on the thread that finished its check.
  FirebaseController::CallWhenFireBaseAvailable(
      [] { engine::MainThreadDispatcher::Instance().Enqueue(ReadyStep); });
  // Set once the callback is registered, so it tells that construction is done. It does not tell
  // that ReadyStep has run or that collection is enabled yet.
  isInitialized = true;
}

// Common exit for every Log method. The caller has already built the parameters by the time the
// gate is tested, so a dropped event still costs that work but does not reach the SDK.
void FirebaseAnalyticsAdapter::Send(std::int32_t gate, const std::string& name, const AnalyticsParameters& parameters) {
  // The level is read on each call, so a changed setting applies from the next event. With level
  // 1, a purchase event (gate 0) and a standard event (gate 1) pass, while a full event (gate 2)
  // is dropped because 1 < 2. A negative level drops all three tiers.
  if (VelkrinSettings::Instance().getLogLevelForAnalytics(VelkrinSettings::FIREBASE_ANALYTICS_NAME) < gate) return;
  platform::MobileAnalyticsSdk& sdk = platform::MobileAnalyticsSdk::Current();
  // Events logged with {} take the name-only overload. An event whose single text is missing still
  // holds one entry, so it takes the overload with parameters.
  if (parameters.empty())
    sdk.LogEvent(name);
  else
    sdk.LogEvent(name, parameters);
}

// Least restrictive tier: passes at level 0 and above. Only LogIapPurchase uses it.
void FirebaseAnalyticsAdapter::SendFirebasePurchaseEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Send(P, name, parameters);
}
// Middle tier: needs level 1 or higher.
void FirebaseAnalyticsAdapter::SendFirebaseStandardEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Send(S, name, parameters);
}
// Most detailed tier: needs level 2 or higher, so these events are the first to disappear when the
// level is lowered.
void FirebaseAnalyticsAdapter::SendFirebaseFullEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Send(F, name, parameters);
}

// Goes straight to the SDK, so the log level does not hold it back. Missing arguments become empty
// strings here, unlike missing event text, which T sends as std::monostate.
void FirebaseAnalyticsAdapter::SetUserProperty(const Text& name, const Text& property) {
  platform::MobileAnalyticsSdk::Current().SetUserProperty(name.value_or(""), property.value_or(""));
}

// Step and total durations are forwarded as whole numbers in whatever unit the caller uses;
// nothing is converted or added up here.
void FirebaseAnalyticsAdapter::LogTutorialStep(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                                               std::int32_t totalDuration, const Text& tutorialName) {
  SendFirebaseStandardEvent("tutorial_step", {T("tutorial_step_name", stepName), I("tutorial_step_number", stepNumber),
                                              I("tutorial_step_duration", stepDuration),
                                              I("tutorial_total_duration", totalDuration),
                                              T("tutorial_tutorial_name", tutorialName)});
}

// Carries the same five keys as the tutorial_step event, so the two can be compared field by field
// and differ only in event name.
void FirebaseAnalyticsAdapter::LogTutorialSkip(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                                               std::int32_t totalDuration, const Text& tutorialName) {
  SendFirebaseStandardEvent("tutorial_skip", {T("tutorial_step_name", stepName), I("tutorial_step_number", stepNumber),
                                              I("tutorial_step_duration", stepDuration),
                                              I("tutorial_total_duration", totalDuration),
                                              T("tutorial_tutorial_name", tutorialName)});
}

void FirebaseAnalyticsAdapter::LogTutorialComplete(std::int32_t stepNumber, std::int32_t stepDuration,
                                                   std::int32_t totalDuration, const Text& tutorialName) {
  SendFirebaseStandardEvent("tutorial_complete",
                            {I("tutorial_step_name", stepNumber), I("tutorial_step_duration", stepDuration),
                             I("tutorial_total_duration", totalDuration), T("tutorial_tutorial_name", tutorialName)});
}

// The login method is sent as its enum description, so editing that description changes the
// reported value. Registration uses the same "method" key and the same text.
void FirebaseAnalyticsAdapter::LogLoginComplete(UserLoginMethod method) {
  SendFirebaseStandardEvent("login_complete", {T("method", EnumEx::GetEnumDescription(method))});
}

void FirebaseAnalyticsAdapter::LogRegistrationComplete(UserLoginMethod method) {
  SendFirebaseStandardEvent("registration_complete", {T("method", EnumEx::GetEnumDescription(method))});
}

void FirebaseAnalyticsAdapter::LogFriendCountUpdate(std::int32_t friendCount) {
  SendFirebaseStandardEvent("friend_count_update", {T("friend_count", std::to_string(friendCount))});
}

void FirebaseAnalyticsAdapter::LogEmailSignUpPopup() { SendFirebaseFullEvent("email_signup_popup", {}); }
void FirebaseAnalyticsAdapter::LogEmailSignUpSubmitted() { SendFirebaseFullEvent("email_signup_submitted", {}); }

// Keys here are camel case, such as "userId" and "logInType", while LogIapPurchase sends "user_id"
// and "log_in_type". Reports that join the two events have to map both spellings.
void FirebaseAnalyticsAdapter::LogPlayerData(const Text& platform, const Text& userId, const Text& logInType,
                                             std::int32_t playerLevel, const Text& vipLevel) {
  SendFirebaseStandardEvent("player_data", {T("platform", platform), T("userId", userId), T("logInType", logInType),
                                            I("playerLevel", playerLevel), T("vipLevel", vipLevel)});
}

void FirebaseAnalyticsAdapter::LogCrossPromo(const Text& app, const Text& promoType, const Text& destination) {
  SendFirebaseStandardEvent("cross_promo_data",
                            {T("app", app), T("promoType", promoType), T("destination", destination)});
}

void FirebaseAnalyticsAdapter::LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed,
                                               std::int32_t finishingWin) {
  SendFirebaseStandardEvent("DoubleUpGame", {I("CreditsWon", creditsWon), I("RoundsPlayed", roundsPlayed),
                                             I("FinishingWin", finishingWin)});
}

void FirebaseAnalyticsAdapter::LogSurveyUrlClick(const Text& surveyUrl) {
  SendFirebaseStandardEvent("survey_url_click", {T("surveyUrl", surveyUrl)});
}

// The caller decides which of the three purchase bands applies. No amount is passed or checked
// here, so the event name is the only information sent.
void FirebaseAnalyticsAdapter::LogLowPurchase() { SendFirebaseStandardEvent("low_purchase", {}); }
void FirebaseAnalyticsAdapter::LogMidPurchase() { SendFirebaseStandardEvent("mid_purchase", {}); }
void FirebaseAnalyticsAdapter::LogHighPurchase() { SendFirebaseStandardEvent("high_purchase", {}); }

void FirebaseAnalyticsAdapter::LogTosAccepted(const Text& tosVersion) {
  SendFirebaseStandardEvent("tos_accepted", {T("tos_version", tosVersion)});
}

void FirebaseAnalyticsAdapter::LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName) {
  SendFirebaseFullEvent("app_rating_prompt_show", {I("show_count", showCount), T("placement", placementName)});
}

// Sends the rating and its scale as two separate numbers. For 4 out of 5 the event holds 4.0 and
// 5.0, and no ratio is calculated.
void FirebaseAnalyticsAdapter::LogAppRatingPromptComplete(double rating, double maxRating) {
  SendFirebaseFullEvent("app_rating_prompt_complete", {R("rating", rating), R("max_rating", maxRating)});
}

void FirebaseAnalyticsAdapter::LogAdInterstitialShow(const Text& placementName, const Text& network) {
  SendFirebaseFullEvent("ad_interstitial_show", {T("placement", placementName), T("network", network)});
}

// Builds its list step by step because the number of external entries is known only at run time.
// The order is placement, then the external entries in their own iteration order, then revenue, so
// three external entries give five parameters.
void FirebaseAnalyticsAdapter::LogAdImpression(const Text& placementName, double revenueAmount,
                                               const Params& externalParams) {
  AnalyticsParameters parameters{T("placement", placementName)};
  // The external parameters may be absent, in which case just placement and value are sent.
  // Entries are appended without looking for an existing key, so an external "placement" or
  // "value" would appear beside the adapter's own entry and not replace it.
  if (externalParams)
    for (const auto& [key, value] : *externalParams) parameters.emplace_back(key, TextOf(value));
  parameters.push_back(R("value", revenueAmount));
  SendFirebaseFullEvent("ad_impression", parameters);
}

// The cold start flag goes through B, so a launch caused by the notification is reported as the
// text "True".
void FirebaseAnalyticsAdapter::LogLocalNotificationClick(const Text& notificationName, const Text& notificationType,
                                                         bool coldStartup) {
  SendFirebaseFullEvent("local_notification_click", {T("notification_name", notificationName),
                                                     T("notification_type", notificationType),
                                                     B("cold_startup", coldStartup)});
}

void FirebaseAnalyticsAdapter::LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) {
  SendFirebaseFullEvent("remote_notification_click",
                        {T("notification_name", notificationName), T("notification_type", notificationType)});
}

void FirebaseAnalyticsAdapter::LogNotificationsEnabled() { SendFirebaseFullEvent("notifications_enabled", {}); }

void FirebaseAnalyticsAdapter::LogCrossPromoCatalogShow(const Text& appLocation) {
  SendFirebaseFullEvent("cross_promo_catalog_show", {T("placement", appLocation)});
}

void FirebaseAnalyticsAdapter::LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) {
  SendFirebaseFullEvent("cross_promo_catalog_click", {T("app_id", appId), T("placement", placementName)});
}

// The one event that still passes at level 0. Promo and seasonal purchases use the full tier and
// the purchase bands use the standard tier, so lowering the level to 0 leaves this as the sole
// purchase record. The price is sent as a number under "value" with its currency beside it, and
// the running totals are taken from the caller as they are.
void FirebaseAnalyticsAdapter::LogIapPurchase(const Text& productId, const Text& currencyCode, float price,
                                              const Text& placementName, std::int32_t totalPurchaseCount,
                                              float totalPurchaseAmount, std::int32_t daysSinceInstall,
                                              std::int32_t session, std::int32_t playerLevel, const Text& userId,
                                              const Text& lastGamePlayed, const Text& sessionOrigin,
                                              const Text& logInType) {
  SendFirebasePurchaseEvent("purchase", {T("item_id", productId), T("currency", currencyCode), R("value", price),
                                         T("placement", placementName), I("total_purchase_count", totalPurchaseCount),
                                         R("total_purchase_amount", totalPurchaseAmount),
                                         I("days_since_install", daysSinceInstall), I("session", session),
                                         I("player_level", playerLevel), T("user_id", userId),
                                         T("last_game_played", lastGamePlayed), T("session_origin", sessionOrigin),
                                         T("log_in_type", logInType)});
}

void FirebaseAnalyticsAdapter::LogIapStoreImpression(const Text& placementName, const Text& userId) {
  SendFirebaseFullEvent("iap_store_impression", {T("placement", placementName), T("userId", userId)});
}

// The price is sent as text made by NumberText, whereas the promo events send "price" as a number.
// The same key therefore has different types depending on the event.
void FirebaseAnalyticsAdapter::LogIapClick(const Text& productId, float price, const Text& placementName,
                                           const Text& userId) {
  SendFirebaseFullEvent("iap_store_click", {T("item_id", productId), T("price", NumberText(price)),
                                            T("placement", placementName), T("userId", userId)});
}

void FirebaseAnalyticsAdapter::LogPromoIapImpression(const Text& packageName, float basePrice, const Text& placementName) {
  SendFirebaseFullEvent("promo_iap_impression",
                        {T("package_identifier", packageName), T("placement", placementName), R("price", basePrice)});
}

void FirebaseAnalyticsAdapter::LogPromoIapClick(const Text& packageName, float basePrice, const Text& placementName) {
  SendFirebaseFullEvent("promo_iap_show",
                        {T("package_identifier", packageName), T("placement", placementName), R("price", basePrice)});
}

void FirebaseAnalyticsAdapter::LogPromoIapPurchase(const Text& packageName, float basePrice, const Text& placementName) {
  SendFirebaseFullEvent("promo_iap_purchase",
                        {T("package_identifier", packageName), T("placement", placementName), R("price", basePrice)});
}

// Uses the promo events' keys plus "userId", which ties the click to a player.
void FirebaseAnalyticsAdapter::LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName,
                                                     const Text& userId) {
  SendFirebaseFullEvent("seasonal_promo_click", {T("package_identifier", packageName), T("placement", placementName),
                                                 R("price", basePrice), T("userId", userId)});
}

void FirebaseAnalyticsAdapter::LogSeasonalPromoPurchase(const Text& packageName, float basePrice,
                                                        const Text& placementName, const Text& userId) {
  SendFirebaseFullEvent("seasonal_promo_purchase", {T("package_identifier", packageName), T("placement", placementName),
                                                    R("price", basePrice), T("userId", userId)});
}

void FirebaseAnalyticsAdapter::LogStartTrial(const Text& packageIdentifier, const Text& packageName) {
  SendFirebaseFullEvent("start_trial", {T("package_identifier", packageIdentifier), T("package_name", packageName)});
}

void FirebaseAnalyticsAdapter::LogSubscribe(const Text& packageIdentifier, const Text& packageName) {
  SendFirebaseFullEvent("subscribe", {T("package_identifier", packageIdentifier), T("package_name", packageName)});
}

void FirebaseAnalyticsAdapter::LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params&) {
  SendFirebaseFullEvent("out_of_coins_dialog_show", {I("level", playerLevel)});
}

void FirebaseAnalyticsAdapter::LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData,
                                                double price, const Text& currency) {
  SendFirebaseFullEvent("add_to_wish_list", {T("content_id", contentId), T("content_type", contentType),
                                             T("content_data", contentData), T("currency", currency),
                                             R("price", price)});
}

void FirebaseAnalyticsAdapter::LogSupportRequest() { SendFirebaseFullEvent("support_request", {}); }

// Bets and wins are given twice, once as totals and once in coins, next to the denomination. All
// of them come from the caller, and nothing here derives one from another or checks that they
// agree. The 64-bit types let large amounts through unshortened.
void FirebaseAnalyticsAdapter::LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet,
                                       std::int64_t win, std::int32_t denom, bool contest, std::int32_t gameCount,
                                       std::int64_t betCoins, std::int64_t winCoins) {
  SendFirebaseStandardEvent("game_data", {T("game_name", game), T("game_family", family), I("num_hands", numHands),
                                          I("total_bet", bet), I("total_win", win), I("denom", denom),
                                          B("contest", contest), I("game_count", gameCount),
                                          I("total_coins_bet", betCoins), I("total_coins_won", winCoins)});
}

// The game name is fixed, so the caller supplies only the family and the figures. The claim and
// reset events send the same "game_name", which lets all three be grouped together.
void FirebaseAnalyticsAdapter::LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet,
                                               std::int32_t win, std::int32_t denom) {
  SendFirebaseStandardEvent("bellquist_win", {T("game_name", std::string("Bellquist")), T("game_family", family),
                                              I("num_hands", numHands), I("total_bet", bet), I("total_win", win),
                                              I("denom", denom)});
}

void FirebaseAnalyticsAdapter::LogBellquistClaim(std::int32_t win) {
  SendFirebaseStandardEvent("bellquist_claim", {T("game_name", std::string("Bellquist")), I("total_win", win)});
}

void FirebaseAnalyticsAdapter::LogBellquistReset() {
  SendFirebaseStandardEvent("bellquist_reset", {T("game_name", std::string("Bellquist"))});
}

// Shares the "level" key with the level_up and out_of_coins_dialog_show events, so the event name
// is what tells a VIP level from a player level.
void FirebaseAnalyticsAdapter::LogVIPLevelUp(std::int32_t level) {
  SendFirebaseStandardEvent("vip_level_up", {I("level", level)});
}

void FirebaseAnalyticsAdapter::LogDeepLinkClick(const Text& url) { SendFirebaseFullEvent("deep_link_click", {T("url", url)}); }

void FirebaseAnalyticsAdapter::LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom,
                                           std::int64_t totalGames) {
  SendFirebaseStandardEvent("keno_game_data", {T("game_name", game), I("total_bet", bet), I("total_win", win),
                                               I("denom", denom), I("total_games", totalGames)});
}

void FirebaseAnalyticsAdapter::LogLevelEnd(const Text& levelName, std::int64_t duration) {
  SendFirebaseStandardEvent("level_end", {T("level_name", levelName), I("duration", duration)});
}

// The "character" parameter is a constant that marks the level as coming from player experience.
void FirebaseAnalyticsAdapter::LogLevelUpPlayer(std::int64_t newLevel) {
  SendFirebaseStandardEvent("level_up", {I("level", newLevel), T("character", std::string("player_xp"))});
}

// The achievement's name is sent under "achievement_id" here but under "achievement_name" in the
// bonus event, so matching an unlock to its bonus means comparing those two keys.
void FirebaseAnalyticsAdapter::LogAchievementComplete(const Text& achievementName) {
  SendFirebaseStandardEvent("unlock_achievement", {T("achievement_id", achievementName)});
}

// Coins are sent as decimal text, so 500 becomes "500". The hourly and daily bonus events send
// their amount as an integer instead.
void FirebaseAnalyticsAdapter::LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins) {
  SendFirebaseStandardEvent("achievement_bonus_collect",
                            {T("achievement_name", achievementName), T("coins", std::to_string(coins))});
}

void FirebaseAnalyticsAdapter::LogBonusHourlyCollect(std::int64_t amount, const Text& currency) {
  SendFirebaseStandardEvent("bonus_hourly_collect", {I("amount", amount), T("currency", currency)});
}

// Uses the full tier while LogANR uses the standard one. At level 1, ANR events are sent and crash
// events are not.
void FirebaseAnalyticsAdapter::LogCrash(const Text& crashText) { SendFirebaseFullEvent("crash", {T("crashText", crashText)}); }

// The stack trace is passed on whole, since nothing in this adapter shortens text before it
// reaches the SDK.
void FirebaseAnalyticsAdapter::LogANR(const Text& stackTrace) {
  SendFirebaseStandardEvent("ANR", {T("stack_trace", stackTrace)});
}

void FirebaseAnalyticsAdapter::LogBonusDailyCollect(std::int64_t amount, const Text& currency) {
  SendFirebaseStandardEvent("bonus_daily_collect", {I("amount", amount), T("currency", currency)});
}

void FirebaseAnalyticsAdapter::LogDialogShow(const Text& dialogName, const Text& placementName) {
  SendFirebaseFullEvent("dialog_show", {T("dialog_name", dialogName), T("placement", placementName)});
}

// The three content keys match those of the view and wish list events. A field that does not apply
// can be left missing and its key is still sent.
void FirebaseAnalyticsAdapter::LogSearch(const Text& contentId, const Text& contentType, const Text& contentData,
                                         const Text& uri, const Text& results) {
  SendFirebaseFullEvent("search", {T("content_id", contentId), T("content_type", contentType),
                                   T("content_data", contentData), T("uri", uri), T("results", results)});
}

void FirebaseAnalyticsAdapter::LogView(const Text& contentId, const Text& contentType, const Text& contentData,
                                       const Text& currency, float price) {
  SendFirebaseFullEvent("view", {T("content_id", contentId), T("content_type", contentType),
                                 T("content_data", contentData), T("currency", currency), R("price", price)});
}

// Durations are fractional here, unlike the whole-number tutorial durations. The
// user_onboarding_step event has the same four keys, so a change to one usually needs the same
// change in the other to keep them comparable.
void FirebaseAnalyticsAdapter::LogStartupStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                                              float totalDuration) {
  SendFirebaseFullEvent("startup_step", {T("step_name", stepName), I("step_number", stepNumber),
                                         R("step_duration", stepDuration), R("total_duration", totalDuration)});
}

void FirebaseAnalyticsAdapter::LogUserOnBoardingStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                                                     float totalDuration) {
  SendFirebaseFullEvent("user_onboarding_step", {T("step_name", stepName), I("step_number", stepNumber),
                                                 R("step_duration", stepDuration), R("total_duration", totalDuration)});
}

void FirebaseAnalyticsAdapter::LogDailyBonusStep(const Text& stepName) {
  SendFirebaseFullEvent("daily_bonus_step", {T("step_name", stepName)});
}

}  // namespace Tolvane
