/*
 * Each logging call turns its arguments into strings and appends one named record to a
 * process-wide list; nothing is sent from here. Three function-local statics hold the state: the
 * event list, the start-up step counter and the user properties. Start-up steps take their number
 * and previous time from the counter, while onboarding steps work theirs out by searching the
 * list. None of this state is locked, so calls must not overlap across threads. ResetForTests
 * empties all three.
 */
#include "services/telemetry/velkrin.h"

#include <cstdio>
#include <fmt/format.h>

#include "engine/time.h"
#include "services/web/user_data.h"

namespace {

// Built on first use, so code that logs during static initialisation still finds a constructed
// list. It grows until ResetForTests clears it.
std::vector<Velkrin::RecordedEvent>& Events() {
  static std::vector<Velkrin::RecordedEvent> events;
  return events;
}

// Carries the count and clock reading from one start-up step to the next. Both start at zero, so
// the first step's duration is measured from the engine clock's zero.
struct StartupSteps {
  int number = 0;
  double lastSeconds = 0;
};

StartupSteps& Steps() {
  static StartupSteps steps;
  return steps;
}

// Kept apart from the events: setting a property adds no record to the list.
std::map<std::string, std::string>& Properties() {
  static std::map<std::string, std::string> properties;
  return properties;
}

// Rounds for display only; the counter keeps the full double, so rounding errors do not build up
// from step to step.
std::string ThreeDecimals(double seconds) { return fmt::format("{:.3f}", seconds); }

}  // namespace

void Velkrin::LogLevelUpPlayer(int newLevel) {
  // Parameters live in a std::map, so they are read back in key order whatever order they are
  // listed in here.
  Events().push_back({"LogLevelUpPlayer", {{"level", std::to_string(newLevel)}}});
}

void Velkrin::LogDialogShow(const std::string& dialogName, const std::string& placement) {
  Events().push_back({"LogDialogShow", {{"dialog", dialogName}, {"placement", placement}}});
}

void Velkrin::LogGame(const std::string& game, const std::string& family, int numHands,
                      std::int64_t totalBet, std::int64_t totalWin, int denom, bool contest,
                      int gameCount, std::int64_t totalCoinsBet, std::int64_t totalCoinsWon) {
  // The flag is spelled out as "True" or "False" because std::to_string would turn a bool into "1"
  // or "0". Tests that compare the text depend on this spelling.
  Events().push_back({"LogGame",
                      {{"game", game},
                       {"family", family},
                       {"hands", std::to_string(numHands)},
                       {"totalBet", std::to_string(totalBet)},
                       {"totalWin", std::to_string(totalWin)},
                       {"denom", std::to_string(denom)},
                       {"contest", contest ? "True" : "False"},
                       {"gameCount", std::to_string(gameCount)},
                       {"totalCoinsBet", std::to_string(totalCoinsBet)},
                       {"totalCoinsWon", std::to_string(totalCoinsWon)}}});
}

void Velkrin::LogKenoGame(const std::string& game, int totalBet, int totalWin, int denom, std::int64_t totalGames) {
  Events().push_back({"LogKenoGame",
                      {{"game", game},
                       {"totalBet", std::to_string(totalBet)},
                       {"totalWin", std::to_string(totalWin)},
                       {"denom", std::to_string(denom)},
                       {"totalGames", std::to_string(totalGames)}}});
}

void Velkrin::LogDoubleUpGame(int creditsWon, int roundsPlayed, int finishingWin) {
  Events().push_back({"LogDoubleUpGame",
                      {{"CreditsWon", std::to_string(creditsWon)},
                       {"RoundsPlayed", std::to_string(roundsPlayed)},
                       {"FinishingWin", std::to_string(finishingWin)}}});
}

void Velkrin::LogAchievementComplete(const std::string& achievementName) {
  Events().push_back({"LogAchievementComplete", {{"achievementName", achievementName}}});
}

void Velkrin::Init(const std::string& /*tag*/) {
  // Both values are read from UserData at the moment of the call, so later changes there do not
  // alter the record.
  Events().push_back({"Init",
                      {{"session", std::to_string(UserData::GetSessionCount())},
                       {"daysSinceInstall", std::to_string(UserData::GetDaysSinceInstall())}}});
}

// Steps at 1.25 s and then 3.0 s give the second record stepNumber "2", stepDuration "1.750" and
// totalDuration "3.000".
void Velkrin::LogStartupStep(const std::string& stepName) {
  StartupSteps& steps = Steps();
  const double now = engine::Time::RealtimeSinceStartup();
  ++steps.number;
  // Must be taken before lastSeconds is overwritten on the next line, or every duration would be
  // zero.
  const double stepDuration = now - steps.lastSeconds;
  steps.lastSeconds = now;
  Events().push_back({"LogStartupStep",
                      {{"stepName", stepName},
                       {"stepNumber", std::to_string(steps.number)},
                       {"stepDuration", ThreeDecimals(stepDuration)},
                       {"totalDuration", ThreeDecimals(now)}}});
}

// A repeated name replaces the earlier value, so the map holds the latest value for each name.
void Velkrin::SetUserProperty(const std::string& name, const std::string& value) { Properties()[name] = value; }

const std::map<std::string, std::string>& Velkrin::UserProperties() { return Properties(); }

void Velkrin::LogPlayerData(const std::string& userId, const std::string& loginType, int level,
                            const std::string& vip) {
  Events().push_back({"LogPlayerData",
                      {{"userId", userId}, {"loginType", loginType}, {"level", std::to_string(level)}, {"vip", vip}}});
}

void Velkrin::LogNotificationClick(const std::string& notificationId) {
  Events().push_back({"LogNotificationClick", {{"notificationId", notificationId}}});
}

// Returns the live list, not a copy: later events show up through the reference, and an append may
// move the records, so don't hold a reference to one element across a logging call.
const std::vector<Velkrin::RecordedEvent>& Velkrin::RecordedEvents() { return Events(); }

void Velkrin::ResetForTests() {
  Events().clear();
  // Without this the next start-up step would carry on the old numbering and measure from the old
  // time. Onboarding numbering needs no reset of its own, since it is derived from the cleared
  // list.
  Steps() = StartupSteps{};
  Properties().clear();
}

void Velkrin::LogBonusHourlyCollect(std::int64_t amount, const std::string& currency) {
  Events().push_back({"LogBonusHourlyCollect", {{"amount", std::to_string(amount)}, {"currency", currency}}});
}

void Velkrin::LogBellquistWin(const std::string& family, int hands, int totalBet, int totalWin, int denom) {
  Events().push_back({"LogBellquistWin",
                      {{"family", family},
                       {"hands", std::to_string(hands)},
                       {"totalBet", std::to_string(totalBet)},
                       {"totalWin", std::to_string(totalWin)},
                       {"denom", std::to_string(denom)}}});
}

void Velkrin::LogBellquistClaim(int totalWin) {
  Events().push_back({"LogBellquistClaim", {{"totalWin", std::to_string(totalWin)}}});
}

// An event without arguments is still recorded, with an empty parameter map.
void Velkrin::LogBellquistReset() { Events().push_back({"LogBellquistReset", {}}); }
namespace {

// Formats a price with two decimals and no currency: 4.99f widens to slightly less than 4.99 but
// still prints as "4.99". snprintf bounds the text to 31 characters plus the terminator.
std::string PriceText(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", price);
  return text;
}

// Shared body for the click and purchase events that carry a product, price, placement and user.
// The name is stored as the event name, so it has to match the calling method for readers that
// search the list by name.
void LogPromo(const char* name, const std::string& productId, float price, const std::string& placement,
              const std::string& userId) {
  Events().push_back({name, {{"productId", productId}, {"price", PriceText(price)}, {"placement", placement},
                             {"userId", userId}}});
}

}  // namespace

// The price tier is carried by the event name; the caller picks the method, and no threshold is
// checked here.
void Velkrin::LogLowPurchase(double price) { Events().push_back({"LogLowPurchase", {{"price", PriceText(price)}}}); }
void Velkrin::LogMidPurchase(double price) { Events().push_back({"LogMidPurchase", {{"price", PriceText(price)}}}); }
void Velkrin::LogHighPurchase(double price) { Events().push_back({"LogHighPurchase", {{"price", PriceText(price)}}}); }

void Velkrin::LogIapPurchase(const std::string& productId, const std::string& currency, double price,
                             const std::string& placement, const std::string& lastGame, const std::string& userId,
                             const std::string& sessionOrigin, const std::string& loginType) {
  Events().push_back({"LogIapPurchase",
                      {{"productId", productId}, {"currency", currency}, {"price", PriceText(price)},
                       {"placement", placement}, {"lastGame", lastGame}, {"userId", userId},
                       {"sessionOrigin", sessionOrigin}, {"loginType", loginType}}});
}

void Velkrin::LogIapStoreImpression(const std::string& placement, const std::string& userId) {
  Events().push_back({"LogIapStoreImpression", {{"placement", placement}, {"userId", userId}}});
}

void Velkrin::LogIapClick(const std::string& productId, float price, const std::string& placement,
                          const std::string& userId) {
  LogPromo("LogIapClick", productId, price, placement, userId);
}

void Velkrin::LogOutOfCoinsDialogShow(int level, const std::string& userId) {
  Events().push_back({"LogOutOfCoinsDialogShow", {{"level", std::to_string(level)}, {"userId", userId}}});
}

// Builds its record directly because it has no user id, which LogPromo would require.
void Velkrin::LogPromoFirstTimeBuyerImpression(const std::string& productId, float price, const std::string& placement) {
  Events().push_back({"LogPromoFirstTimeBuyerImpression",
                      {{"productId", productId}, {"price", PriceText(price)}, {"placement", placement}}});
}

void Velkrin::LogPromoFirstTimeBuyerClick(const std::string& productId, float price, const std::string& placement,
                                          const std::string& userId) {
  LogPromo("LogPromoFirstTimeBuyerClick", productId, price, placement, userId);
}

void Velkrin::LogPromoFirstTimeBuyerPurchase(const std::string& productId, float price, const std::string& placement,
                                             const std::string& userId) {
  LogPromo("LogPromoFirstTimeBuyerPurchase", productId, price, placement, userId);
}

void Velkrin::LogSeasonalPromoPurchase(const std::string& productId, float price, const std::string& placement,
                                       const std::string& userId) {
  LogPromo("LogSeasonalPromoPurchase", productId, price, placement, userId);
}

void Velkrin::LogSeasonalPromoClick(const std::string& productId, float price, const std::string& placement,
                                    const std::string& userId) {
  LogPromo("LogSeasonalPromoClick", productId, price, placement, userId);
}

void Velkrin::LogAdImpression(const std::string& placement, double revenue,
                              const std::map<std::string, std::string>& parameters) {
  // Starts from a copy of the caller's parameters, so the caller's map stays unchanged.
  RecordedEvent event{"LogAdImpression", parameters};
  // Assigned after the copy, so these two arguments win over caller entries with the same keys.
  event.parameters["placement"] = placement;
  // Uses the shortest text that reads back as the same double, since ad revenue can be below a
  // cent: 0.0125 stays "0.0125", where PriceText would give "0.01".
  event.parameters["revenue"] = fmt::format("{}", revenue);
  Events().push_back(std::move(event));
}

void Velkrin::LogAchievementBonusCollect(const std::string& name, std::int64_t coins) {
  Events().push_back({"LogAchievementBonusCollect", {{"name", name}, {"coins", std::to_string(coins)}}});
}

void Velkrin::LogTosAccepted(const std::string& version) {
  Events().push_back({"LogTosAccepted", {{"version", version}}});
}

// Keeps no counter of its own. Steps at 2.5 s and then 4.0 s give the second record number "2",
// since_start "4.000" and since_previous "1.500".
void Velkrin::LogUserOnBoardingStep(const std::string& step) {
  // The steps already recorded give this one's number and the previous step's time.
  int number = 1;
  // Stays zero when no step is recorded yet, which makes the first step's since_previous equal its
  // since_start.
  double previous = 0.0;
  for (const RecordedEvent& event : Events()) {
    if (event.name != "LogUserOnBoardingStep") continue;
    ++number;
    // Each match overwrites the last, leaving the most recent step's time. at() and stod would
    // throw on a missing or non-numeric value, so the key and format written below must stay in
    // step with this line.
    previous = std::stod(event.parameters.at("since_start"));
  }
  const double now = engine::Time::RealtimeSinceStartup();
  char sinceStart[32], sincePrevious[32];
  std::snprintf(sinceStart, sizeof sinceStart, "%.3f", now);
  // The earlier time was read back from three-decimal text, so this difference can be off by about
  // half a millisecond.
  std::snprintf(sincePrevious, sizeof sincePrevious, "%.3f", now - previous);
  Events().push_back({"LogUserOnBoardingStep",
                      {{"step", step}, {"number", std::to_string(number)}, {"since_start", sinceStart},
                       {"since_previous", sincePrevious}}});
}

void Velkrin::LogSupportRequest(const std::string& title) {
  Events().push_back({"LogSupportRequest", {{"title", title}}});
}
