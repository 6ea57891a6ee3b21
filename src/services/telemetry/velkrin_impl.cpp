/*
 * Fans logged events out to the registered service adapters. Log methods prepare two forms of an
 * event, a lambda that makes the typed call and a dictionary for generic services, and pass both
 * to ExecuteAnalyticsMethod. That first replays queued events for adapters that have become ready,
 * then takes the new event to the adapters in registration order: Deliver picks the form by the
 * agent's name and contains exceptions, while Queue holds the event for an adapter that is not
 * ready. The lambdas capture by value because a queued one runs after the caller's arguments are
 * gone.
 */
#include "services/telemetry/velkrin_impl.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "services/telemetry/analytics_adapter_factory.h"
#include "services/telemetry/velkrin_settings.h"
#include "shell/log_manager.h"

namespace Tolvane {
namespace {

// The services that take the generic form; only the engine's exists in this app.
bool TakesGenericForm(const std::string& agentName) {
  // An exact, case-sensitive match on what GetAgentName returns. An adapter renamed out of this
  // list moves to the typed branch of Deliver, where it must also be an IVelkrinAgent; otherwise
  // each event sent to it ends as a logged error.
  return agentName == "Engine Analytics" || agentName == "Game Analytics" || agentName == "Adjust";
}

// Short form for dictionary entries, so that optional text becomes a parameter in the same way in
// each event.
ParamValue Value(const Text& text) { return FromText(text); }

// Replaces only absent text; an empty string passes through unchanged. The result holds a value in
// either case, which is what lets LogIapPurchase dereference lastGame.
Text OrDefault(const Text& text) { return text ? text : Text("default"); }

}  // namespace

// Registers the adapters chosen by the settings. They are read once, here, so a later change of
// settings does not alter the list. Registration order is also delivery order, with the
// attribution service last.
VelkrinImpl::VelkrinImpl() {
  const VelkrinSettings& settings = VelkrinSettings::Instance();
  // Takes a fixed set in place of the configured one: analytics options 1, 2 and 3 and attribution
  // option 1, each with 2 as the second argument. The return below keeps the configured services
  // from being registered on top of these.
  if (settings.GodMode) {
    for (const std::int32_t option : {1, 2, 3}) RegisterAgent(AnalyticsAdapterFactory::CreateAnalyticsAdapter(option, 2));
    RegisterAgent(AnalyticsAdapterFactory::CreateAttributionAdapter(1, 2));
    return;
  }
  // Pairs of service and level. A service of 0 marks an unused slot and is skipped whatever its
  // level. The slots are not compared with each other, so the same number in two of them asks the
  // factory twice.
  const std::pair<std::int32_t, std::int32_t> slots[] = {
      {settings.PrimaryAnalyticsService, settings.PrimaryAnalyticsLevel},
      {settings.SecondaryAnalyticsService, settings.SecondaryAnalyticsLevel},
      {settings.ExtraAnalyticsService, settings.ExtraAnalyticsLevel}};
  for (const auto& [service, level] : slots)
    if (service != 0) RegisterAgent(AnalyticsAdapterFactory::CreateAnalyticsAdapter(service, level));
  if (settings.AttributionService != 0)
    RegisterAgent(AnalyticsAdapterFactory::CreateAttributionAdapter(settings.AttributionService,
                                                                    settings.AttributionServiceLevel));
}

// Only writes the session and the days since install to the log. The configured adapters were
// already registered and initialized by the constructor, and the key is not used.
void VelkrinImpl::Init(const std::string& /*sdkKey*/) {
  LogManager::Log("Velkrin: Initialization Start");
  const VelkrinUser& user = VelkrinUser::Instance();
  LogManager::Log("Velkrin Session " + std::to_string(user.GetSession()));
  LogManager::Log("Velkrin Day " + std::to_string(user.GetDaysSinceInstall()));
}

// A null adapter is ignored, so a factory result can be passed in unchecked. The adapter need not
// be ready when its Init returns: events for it are queued until IsInitialized reports true.
void VelkrinImpl::RegisterAgent(std::shared_ptr<IVelkrinAdapter> adapter) {
  if (!adapter) return;
  adapter->Init();
  // Moved last, since the pointer is empty afterwards. The place in this vector sets the adapter's
  // turn in delivery.
  agents.push_back(std::move(adapter));
}

// The hub sends to adapters and is not one itself, so asking it for an agent name is a programming
// error and throws instead of returning a made-up name.
std::string VelkrinImpl::GetAgentName() { throw std::logic_error("VelkrinImpl is not an adapter"); }

// Not the start-up call, which is the overload that takes a key; this one throws for the same
// reason as GetAgentName.
void VelkrinImpl::Init() { throw std::logic_error("VelkrinImpl is not an adapter"); }

// Settled at compile time, one branch per build. Android needs its own test because it would
// otherwise fall to the last branch, which reports "Linux" for every target not matched above.
std::string VelkrinImpl::RunningPlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "OSX";
#else
  return "Linux";
#endif
}

// ---- delivery

void VelkrinImpl::ExecuteAnalyticsMethod(const std::string& method, TypedCall functionToExecute, Params eventParams) {
  // The replay comes before the new event, so an adapter that has just become ready gets its
  // events in the order they were logged. It is the logging of an event that starts the replay: an
  // adapter becoming ready sends nothing by itself.
  if (HasQueuedEvent()) {
    // A snapshot, and each entry marked sent before it goes: a delivery that logs an event of its
    // own replays the queue again, and must find nothing to send twice.
    const std::vector<QueuedEvent> snapshot = eventQueue;
    // Walks the copy, because a delivery can add to or erase from eventQueue and so invalidate
    // iterators into it.
    for (const QueuedEvent& entry : snapshot) {
      // Looks the entry up again by sequence number, the identity that survives moves within the
      // vector. Example: while entry 4 is being delivered, a nested call sends 5 and erases both;
      // back in this loop 5 is no longer found and is skipped.
      const auto live = std::find_if(eventQueue.begin(), eventQueue.end(),
                                     [&entry](const QueuedEvent& queued) { return queued.sequence == entry.sequence; });
      // Three cases are passed over: the entry was erased by a nested replay, it is marked by a
      // replay still in progress, or its adapter is not ready yet. In the last case it stays
      // queued for the next attempt.
      if (live == eventQueue.end() || live->sent || !entry.merrovakAgent->IsInitialized()) continue;
      // Marked on the live entry, as the snapshot is private to this call and a nested replay
      // would not see it. Since Deliver contains exceptions, a replayed event that fails is not
      // tried again.
      live->sent = true;
      // Reads from the snapshot, not through live, which may dangle once the delivery has changed
      // the queue.
      Deliver(*entry.merrovakAgent, entry.method, entry.functionToExecute, entry.eventParams);
    }
    // Removes the sent entries in one pass after the loop. Events queued during the replay are
    // unsent and stay.
    std::erase_if(eventQueue, [](const QueuedEvent& entry) { return entry.sent; });
  }
  // Runs even when older events are still waiting, since each adapter's readiness is judged by
  // itself.
  ExecuteAnalyticsMethodInternal(method, functionToExecute, eventParams);
}

// Decides per adapter, so one event can go out to some services at once and be queued for others.
void VelkrinImpl::ExecuteAnalyticsMethodInternal(const std::string& method, const TypedCall& functionToExecute,
                                                 const Params& eventParams) {
  for (const std::shared_ptr<IVelkrinAdapter>& adapter : agents) {
    if (adapter->IsInitialized()) {
      Deliver(*adapter, method, functionToExecute, eventParams);
      continue;
    }
    Queue(adapter, method, functionToExecute, eventParams);
  }
}

// Sends one event to one adapter in the form it takes. Exceptions from the adapter or the typed
// call are logged here, so a failing service neither stops the loop over the others nor disturbs
// the code that logged the event.
void VelkrinImpl::Deliver(IVelkrinAdapter& adapter, const std::string& method, const TypedCall& functionToExecute,
                          const Params& eventParams) {
  // Declared outside the try so the handlers can name the service; it is still empty there if
  // GetAgentName was what threw.
  std::string agentName;
  try {
    agentName = adapter.GetAgentName();
    if (TakesGenericForm(agentName)) {
      // The method name goes along because the dictionary itself does not say which event it
      // belongs to.
      adapter.LogAnalyticsEvent(method, eventParams);
      return;
    }
    // The list holds plain IVelkrinAdapter pointers, so the typed interface has to be asked for.
    // An adapter without it gives null, and the throw below turns that into the same logged error
    // as any other failure.
    auto* agent = dynamic_cast<IVelkrinAgent*>(&adapter);
    if (!agent) throw std::logic_error(agentName + " takes no typed events");
    functionToExecute(*agent);
  } catch (const std::exception& failure) {
    LogManager::LogError("Error in Agent " + agentName);
    LogManager::LogError("Caught analytics event exception " + method + " " + failure.what());
  } catch (...) {
    // Reached by thrown objects that do not derive from std::exception and so have no what() to
    // quote.
    LogManager::LogError("Error in Agent " + agentName);
    LogManager::LogError("Caught analytics event exception " + method + " unknown failure");
  }
}

// Keeps an event for one adapter that is not ready. When that adapter's share is full, the new
// event is the one dropped and the older ones remain.
void VelkrinImpl::Queue(const std::shared_ptr<IVelkrinAdapter>& adapter, const std::string& method,
                        const TypedCall& functionToExecute, const Params& eventParams) {
  const std::string agentName = adapter->GetAgentName();
  LogManager::LogWarning("You are logging an events before " + agentName + " is initialized. QUEUEING");
  // Each adapter has its own limit: one service that never becomes ready must not crowd out
  // the events of another that is only briefly not ready.
  if (QueuedFor(adapter.get()) < MaxEventQueueSize) {
    // The entry holds the adapter by shared_ptr, which keeps it alive while the event waits, and
    // starts out unsent. Only stored events use up a sequence number, and each gets its own, which
    // the replay relies on to find the entry again.
    eventQueue.push_back(QueuedEvent{functionToExecute, method, eventParams, adapter, false, nextSequence_++});
    return;
  }
  LogManager::LogError("Event Queue is Larger than Max Size " + std::to_string(MaxEventQueueSize) +
                       ". This may be caused by uninitialized analytics SDKs");
}

// Counts by scanning the queue, so there is no separate tally to keep in step with erasures.
// Adapters are matched by address, not by name.
std::size_t VelkrinImpl::QueuedFor(const IVelkrinAdapter* adapter) const {
  return static_cast<std::size_t>(std::count_if(eventQueue.begin(), eventQueue.end(), [adapter](const QueuedEvent& entry) {
    return entry.merrovakAgent.get() == adapter;
  }));
}

// Serves events without arguments: the member pointer is captured and called on whichever agent
// receives the event. Generic services get an empty dictionary here, not null.
void VelkrinImpl::LogEmptyEvent(const char* method, void (IVelkrinAgent::*operation)()) {
  ExecuteAnalyticsMethod(method, [operation](IVelkrinAgent& agent) { (agent.*operation)(); }, MakeParams({}));
}

// ---- start-up, onboarding and user properties

void VelkrinImpl::LogStartupStep(const Text& stepName, std::int32_t stepNumber, float stepDuration, float totalDuration) {
  // Durations go to typed services as floats and to generic ones as text with three decimals in
  // the current culture: 1.25 becomes "1.250", or "1,250" with a decimal comma.
  ExecuteAnalyticsMethod(
      "LogStartupStep",
      [=](IVelkrinAgent& agent) { agent.LogStartupStep(stepName, stepNumber, stepDuration, totalDuration); },
      MakeParams({{"stepName", Value(stepName)},
                  {"stepNumber", IntText(stepNumber)},
                  {"stepDuration", F3Text(stepDuration)},
                  {"totalDuration", F3Text(totalDuration)}}));
}

void VelkrinImpl::LogUserOnBoardingStep(const Text& stepName, std::int32_t stepNumber, float stepDuration,
                                        float totalDuration) {
  ExecuteAnalyticsMethod(
      "LogUserOnBoardingStep",
      [=](IVelkrinAgent& agent) { agent.LogUserOnBoardingStep(stepName, stepNumber, stepDuration, totalDuration); },
      MakeParams({{"stepName", Value(stepName)},
                  {"stepNumber", IntText(stepNumber)},
                  {"stepDuration", F3Text(stepDuration)},
                  {"totalDuration", F3Text(totalDuration)}}));
}

void VelkrinImpl::LogDailyBonusStep(const Text& stepName) {
  ExecuteAnalyticsMethod(
      "LogDailyBonusStep", [=](IVelkrinAgent& agent) { agent.LogDailyBonusStep(stepName); },
      MakeParams({{"stepName", Value(stepName)}}));
}

void VelkrinImpl::LogPlayerData(const Text& userId, const Text& logInType, std::int32_t playerLevel,
                                const Text& vipLevel) {
  // Adds the platform and goes on to the longer overload. The platform reaches typed services
  // only, as the dictionary built there has no key for it.
  LogPlayerData(Text(RunningPlatformName()), userId, logInType, playerLevel, vipLevel);
}

void VelkrinImpl::LogPlayerData(const Text& platform, const Text& userId, const Text& logInType,
                                std::int32_t playerLevel, const Text& vipLevel) {
  // Absent and empty log-in types both become "none", so the dereference below always finds a
  // value. Typed services get the same substitute.
  const Text loginType = logInType && !logInType->empty() ? logInType : Text("none");
  auto dictionary = std::make_shared<ParameterDictionary>();
  // Without a user id the key is left out altogether, and the dictionary holds just logInType,
  // playerLevel and vipLevel. Typed services still get the id as it was given.
  if (userId && !userId->empty()) dictionary->Set("playerID", *userId);
  dictionary->Set("logInType", *loginType);
  dictionary->Set("playerLevel", playerLevel);
  dictionary->Set("vipLevel", Value(vipLevel));
  ExecuteAnalyticsMethod(
      "LogPlayerData",
      [=](IVelkrinAgent& agent) { agent.LogPlayerData(platform, userId, loginType, playerLevel, vipLevel); },
      dictionary);
}

void VelkrinImpl::SetUserProperty(const Text& name, const Text& property) {
  ExecuteAnalyticsMethod(
      "SetUserProperty", [=](IVelkrinAgent& agent) { agent.SetUserProperty(name, property); },
      MakeParams({{"name", Value(name)}, {"property", Value(property)}}));
}

// ---- sign-in and social

void VelkrinImpl::LogLoginComplete(UserLoginMethod userLoginMethod) {
  // Typed services get the enum itself, generic ones its description as text.
  ExecuteAnalyticsMethod(
      "LogLoginComplete", [=](IVelkrinAgent& agent) { agent.LogLoginComplete(userLoginMethod); },
      MakeParams({{"userLoginMethod", EnumEx::GetEnumDescription(userLoginMethod)}}));
}

void VelkrinImpl::LogRegistrationComplete(UserLoginMethod userLoginMethod) {
  ExecuteAnalyticsMethod(
      "LogRegistrationComplete", [=](IVelkrinAgent& agent) { agent.LogRegistrationComplete(userLoginMethod); },
      MakeParams({{"userLoginMethod", EnumEx::GetEnumDescription(userLoginMethod)}}));
}

void VelkrinImpl::LogFriendCountUpdate(std::int32_t friendCount) {
  // The count becomes text in the dictionary; sending the plain integer would change the kind that
  // the catalogue expects.
  ExecuteAnalyticsMethod(
      "LogFriendCountUpdate", [=](IVelkrinAgent& agent) { agent.LogFriendCountUpdate(friendCount); },
      MakeParams({{"friendCount", IntText(friendCount)}}));
}

// ---- game rounds and the bingo card

void VelkrinImpl::LogGame(const Text& game, const Text& family, std::int32_t numHands, std::int64_t bet,
                          std::int64_t win, std::int32_t denom, bool contest, std::int32_t gameCount,
                          std::int64_t betCoins, std::int64_t winCoins) {
  // Only hands is written as text among the numbers. The four totals stay 64-bit and denom and
  // gameCount 32-bit, and as the catalogue compares kinds, changing a parameter's type changes
  // what generic services receive.
  ExecuteAnalyticsMethod(
      "LogGame",
      [=](IVelkrinAgent& agent) {
        agent.LogGame(game, family, numHands, bet, win, denom, contest, gameCount, betCoins, winCoins);
      },
      MakeParams({{"game", Value(game)},
                  {"family", Value(family)},
                  {"hands", IntText(numHands)},
                  {"totalBet", bet},
                  {"totalWin", win},
                  {"denom", denom},
                  {"contest", contest},
                  {"gameCount", gameCount},
                  {"totalCoinsBet", betCoins},
                  {"totalCoinsWon", winCoins}}));
}

// Bet and win are 32-bit here and only the number of games is 64-bit, so totalBet is an int in
// this event but a long in LogGame.
void VelkrinImpl::LogKenoGame(const Text& game, std::int32_t bet, std::int32_t win, std::int32_t denom,
                              std::int64_t totalGames) {
  ExecuteAnalyticsMethod(
      "LogKenoGame", [=](IVelkrinAgent& agent) { agent.LogKenoGame(game, bet, win, denom, totalGames); },
      MakeParams({{"game", Value(game)}, {"totalBet", bet}, {"totalWin", win}, {"denom", denom},
                  {"totalGames", totalGames}}));
}

// The keys of this event begin with a capital, unlike those of the other round events. They are
// part of what services receive, so evening out the spelling would change the event.
void VelkrinImpl::LogDoubleUpGame(std::int32_t creditsWon, std::int32_t roundsPlayed, std::int32_t finishingWin) {
  ExecuteAnalyticsMethod(
      "LogDoubleUpGame",
      [=](IVelkrinAgent& agent) { agent.LogDoubleUpGame(creditsWon, roundsPlayed, finishingWin); },
      MakeParams({{"CreditsWon", creditsWon}, {"RoundsPlayed", roundsPlayed}, {"FinishingWin", finishingWin}}));
}

void VelkrinImpl::LogBellquistWin(const Text& family, std::int32_t numHands, std::int32_t bet, std::int32_t win,
                                  std::int32_t denom) {
  ExecuteAnalyticsMethod(
      "LogBellquistWin", [=](IVelkrinAgent& agent) { agent.LogBellquistWin(family, numHands, bet, win, denom); },
      MakeParams({{"family", Value(family)}, {"hands", numHands}, {"totalBet", bet}, {"totalWin", win},
                  {"denom", denom}}));
}

void VelkrinImpl::LogBellquistClaim(std::int32_t win) {
  ExecuteAnalyticsMethod(
      "LogBellquistClaim", [=](IVelkrinAgent& agent) { agent.LogBellquistClaim(win); },
      MakeParams({{"totalWin", win}}));
}

void VelkrinImpl::LogBellquistReset() { LogEmptyEvent("LogBellquistReset", &IVelkrinAgent::LogBellquistReset); }

// ---- purchases, store and offers

void VelkrinImpl::LogIapPurchase(const Text& productId, const Text& currencyCode, float price,
                                 const Text& placementName, const Text& lastGamePlayed, const Text& userId,
                                 const Text& sessionOrigin, const Text& logInType) {
  // The substitutes are made first and used in both forms, so typed and generic services see the
  // same product, currency and placement. User id, session origin and log-in type go on without a
  // default.
  const Text product = OrDefault(productId);
  const Text currency = OrDefault(currencyCode);
  const Text placement = OrDefault(placementName);
  const Text lastGame = OrDefault(lastGamePlayed);
  auto dictionary = std::make_shared<ParameterDictionary>();
  dictionary->Set("productID", Value(product));
  dictionary->Set("currencyCode", Value(currency));
  // PriceText keeps the decimal point in every culture: 4.99 stays "4.99" where NumberText would
  // write a comma.
  dictionary->Set("price", PriceText(price));
  dictionary->Set("placementName", Value(placement));
  // Absent text has already become "default" above, and empty text becomes the word "null" here.
  // The typed call passes the empty text on unchanged.
  dictionary->Set("lastGamePlayed", lastGame->empty() ? std::string("null") : *lastGame);
  dictionary->Set("sessionOrigin", Value(sessionOrigin));
  // Counted before it is read, so the event's totals include this purchase.
  purchaseAnalytics.AddPurchase(price);
  const VelkrinUser& user = VelkrinUser::Instance();
  // With one purchase of 4.99 already counted, a purchase of 19.99 reports a count of 2 and a
  // total of 24.98.
  dictionary->Set("totalPurchaseCount", purchaseAnalytics.GetPurchaseCount());
  dictionary->Set("totalPurchaseAmount", purchaseAnalytics.GetPurchaseTotal());
  dictionary->Set("daysSinceInstall", user.GetDaysSinceInstall());
  dictionary->Set("session", user.GetSession());
  dictionary->Set("playerLevel", user.GetPlayerLevel());
  dictionary->Set("playerID", Value(userId));
  dictionary->Set("logInType", Value(logInType));
  ExecuteAnalyticsMethod(
      "LogIapPurchase",
      [=](IVelkrinAgent& agent) {
        // Read when the call runs, not when the event was logged: an immediate delivery gives the
        // same figures as the dictionary, a queued one gives those at replay. A new
        // PurchaseAnalytics sees the earlier purchases because the totals are not held in one
        // object alone, and using it here avoids capturing this.
        const PurchaseAnalytics purchases;
        const VelkrinUser& record = VelkrinUser::Instance();
        agent.LogIapPurchase(product, currency, price, placement, purchases.GetPurchaseCount(),
                             purchases.GetPurchaseTotal(), record.GetDaysSinceInstall(), record.GetSession(),
                             record.GetPlayerLevel(), userId, lastGame, sessionOrigin, logInType);
      },
      dictionary);
}

// Applies no substitutes either: an absent product is not replaced by "default", and an empty last
// game is not turned into "null". A caller that wants them has to use the shorter overload.
void VelkrinImpl::LogIapPurchase(const Text& productId, const Text& currencyCode, float price,
                                 const Text& placementName, std::int32_t totalPurchaseCount,
                                 float totalPurchaseAmount, std::int32_t daysSinceInstall, std::int32_t session,
                                 std::int32_t playerLevel, const Text& userId, const Text& lastGamePlayed,
                                 const Text& sessionOrigin, const Text& logInType) {
  // The fully counted form, for a caller that has the counters already: nothing is added.
  ExecuteAnalyticsMethod(
      "LogIapPurchase",
      [=](IVelkrinAgent& agent) {
        agent.LogIapPurchase(productId, currencyCode, price, placementName, totalPurchaseCount, totalPurchaseAmount,
                             daysSinceInstall, session, playerLevel, userId, lastGamePlayed, sessionOrigin,
                             logInType);
      },
      MakeParams({{"productID", Value(productId)},
                  {"currencyCode", Value(currencyCode)},
                  {"price", PriceText(price)},
                  {"placementName", Value(placementName)},
                  {"lastGamePlayed", Value(lastGamePlayed)},
                  {"sessionOrigin", Value(sessionOrigin)},
                  {"totalPurchaseCount", totalPurchaseCount},
                  {"totalPurchaseAmount", totalPurchaseAmount},
                  {"daysSinceInstall", daysSinceInstall},
                  {"session", session},
                  {"playerLevel", playerLevel},
                  {"playerID", Value(userId)},
                  {"logInType", Value(logInType)}}));
}

// These three events carry no arguments, so the tier is told by the event's name alone. Choosing
// the tier is left to the caller, and no purchase is counted here.
void VelkrinImpl::LogLowPurchase() { LogEmptyEvent("LogLowPurchase", &IVelkrinAgent::LogLowPurchase); }
void VelkrinImpl::LogMidPurchase() { LogEmptyEvent("LogMidPurchase", &IVelkrinAgent::LogMidPurchase); }
void VelkrinImpl::LogHighPurchase() { LogEmptyEvent("LogHighPurchase", &IVelkrinAgent::LogHighPurchase); }

// Only the placement has a substitute, and both forms get it; the user id goes on as given.
void VelkrinImpl::LogIapStoreImpression(const Text& placementName, const Text& userId) {
  const Text placement = OrDefault(placementName);
  ExecuteAnalyticsMethod(
      "LogIapStoreImpression", [=](IVelkrinAgent& agent) { agent.LogIapStoreImpression(placement, userId); },
      MakeParams({{"placementName", Value(placement)}, {"playerID", Value(userId)}}));
}

// The price reaches typed services only, since the dictionary has no key for it.
void VelkrinImpl::LogIapClick(const Text& productId, float price, const Text& placementName, const Text& userId) {
  const Text product = OrDefault(productId);
  const Text placement = OrDefault(placementName);
  ExecuteAnalyticsMethod(
      "LogIapClick", [=](IVelkrinAgent& agent) { agent.LogIapClick(product, price, placement, userId); },
      MakeParams({{"placementName", Value(placement)}, {"productID", Value(product)}, {"playerID", Value(userId)}}));
}

// The base price goes through NumberText and so follows the culture, unlike the price of a
// purchase: 1.5 becomes "1,5" under a decimal comma.
void VelkrinImpl::LogPromoIapImpression(const Text& packageName, float basePrice, const Text& placementName) {
  ExecuteAnalyticsMethod(
      "LogPromoIapImpression",
      [=](IVelkrinAgent& agent) { agent.LogPromoIapImpression(packageName, basePrice, placementName); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}}));
}

void VelkrinImpl::LogPromoIapClick(const Text& packageName, float basePrice, const Text& placementName) {
  ExecuteAnalyticsMethod(
      "LogPromoIapClick", [=](IVelkrinAgent& agent) { agent.LogPromoIapClick(packageName, basePrice, placementName); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}}));
}

void VelkrinImpl::LogPromoIapPurchase(const Text& packageName, float basePrice, const Text& placementName) {
  ExecuteAnalyticsMethod(
      "LogPromoIapPurchase",
      [=](IVelkrinAgent& agent) { agent.LogPromoIapPurchase(packageName, basePrice, placementName); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}}));
}

// Splits the names: generic services see the first-time-buyer event, while typed ones get the
// general promo call. A typed service therefore cannot tell this impression from
// LogPromoIapImpression.
void VelkrinImpl::LogPromoFirstTimeBuyerImpression(const Text& packageName, float basePrice,
                                                   const Text& placementName) {
  ExecuteAnalyticsMethod(
      "LogPromoFirstTimeBuyerImpression",
      [=](IVelkrinAgent& agent) { agent.LogPromoIapImpression(packageName, basePrice, placementName); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}}));
}

// The user id goes into the dictionary only, because the general typed click is called with just
// package, price and placement.
void VelkrinImpl::LogPromoFirstTimeBuyerClick(const Text& packageName, float basePrice, const Text& placementName,
                                              const Text& userId) {
  ExecuteAnalyticsMethod(
      "LogPromoFirstTimeBuyerClick",
      [=](IVelkrinAgent& agent) { agent.LogPromoIapClick(packageName, basePrice, placementName); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}, {"playerID", Value(userId)}}));
}

// Split in the same way as the click. It does not touch the purchase counters; AddPurchase is
// called by the shorter LogIapPurchase overload.
void VelkrinImpl::LogPromoFirstTimeBuyerPurchase(const Text& packageName, float basePrice, const Text& placementName,
                                                 const Text& userId) {
  ExecuteAnalyticsMethod(
      "LogPromoFirstTimeBuyerPurchase",
      [=](IVelkrinAgent& agent) { agent.LogPromoIapPurchase(packageName, basePrice, placementName); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}, {"playerID", Value(userId)}}));
}

// Unlike the first-time-buyer events, both forms carry the same event name and the user id.
void VelkrinImpl::LogSeasonalPromoClick(const Text& packageName, float basePrice, const Text& placementName,
                                        const Text& userId) {
  ExecuteAnalyticsMethod(
      "LogSeasonalPromoClick",
      [=](IVelkrinAgent& agent) { agent.LogSeasonalPromoClick(packageName, basePrice, placementName, userId); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}, {"playerID", Value(userId)}}));
}

void VelkrinImpl::LogSeasonalPromoPurchase(const Text& packageName, float basePrice, const Text& placementName,
                                           const Text& userId) {
  ExecuteAnalyticsMethod(
      "LogSeasonalPromoPurchase",
      [=](IVelkrinAgent& agent) { agent.LogSeasonalPromoPurchase(packageName, basePrice, placementName, userId); },
      MakeParams({{"packageName", Value(packageName)}, {"basePrice", NumberText(basePrice)},
                  {"placementName", Value(placementName)}, {"playerID", Value(userId)}}));
}

// Generic services get the level alone; the additional parameters travel only in the typed call.
void VelkrinImpl::LogOutOfCoinsDialogShow(std::int32_t playerLevel, const Params& additionalParameters) {
  ExecuteAnalyticsMethod(
      "LogOutOfCoinsDialogShow",
      [=](IVelkrinAgent& agent) { agent.LogOutOfCoinsDialogShow(playerLevel, additionalParameters); },
      MakeParams({{"playerLevel", playerLevel}}));
}

// The caller's dictionary is the whole generic event. It is passed on as it is, null included, and
// the placement and revenue are not merged into it; typed services get all three.
void VelkrinImpl::LogAdImpression(const Text& placementName, double revenueAmount, const Params& externalParams) {
  ExecuteAnalyticsMethod(
      "LogAdImpression",
      [=](IVelkrinAgent& agent) { agent.LogAdImpression(placementName, revenueAmount, externalParams); },
      externalParams);
}

// ---- bonuses, levels and achievements

void VelkrinImpl::LogBonusDailyCollect(std::int64_t amount, const Text& currency) {
  // Typed services get the 64-bit amount as a number, generic ones as text.
  ExecuteAnalyticsMethod(
      "LogBonusDailyCollect", [=](IVelkrinAgent& agent) { agent.LogBonusDailyCollect(amount, currency); },
      MakeParams({{"amount", IntText(amount)}, {"currency", TextOf(Value(currency))}}));
}

void VelkrinImpl::LogBonusHourlyCollect(std::int64_t amount, const Text& currency) {
  ExecuteAnalyticsMethod(
      "LogBonusHourlyCollect", [=](IVelkrinAgent& agent) { agent.LogBonusHourlyCollect(amount, currency); },
      MakeParams({{"amount", IntText(amount)}, {"currency", TextOf(Value(currency))}}));
}

void VelkrinImpl::LogLevelUpPlayer(std::int32_t newLevel) {
  // The user record is told first, so it already knows the new level when the event goes out.
  // Purchase events read their player level from the same record.
  VelkrinUser::Instance().LevelUpPlayer(newLevel);
  // The cast selects the 64-bit overload; without it this method would call itself without end.
  LogLevelUpPlayer(static_cast<std::int64_t>(newLevel));
}

// Only sends the event. A caller that comes here directly leaves the user record as it is.
void VelkrinImpl::LogLevelUpPlayer(std::int64_t newLevel) {
  ExecuteAnalyticsMethod(
      "LogLevelUpPlayer", [=](IVelkrinAgent& agent) { agent.LogLevelUpPlayer(newLevel); },
      MakeParams({{"newLevel", IntText(newLevel)}}));
}

// The level stays an int in the dictionary, whereas LogLevelUpPlayer sends its level as text.
void VelkrinImpl::LogVIPLevelUp(std::int32_t level) {
  ExecuteAnalyticsMethod(
      "LogVIPLevelUp", [=](IVelkrinAgent& agent) { agent.LogVIPLevelUp(level); }, MakeParams({{"level", level}}));
}

void VelkrinImpl::LogAchievementComplete(const Text& achievementName) {
  ExecuteAnalyticsMethod(
      "LogAchievementComplete", [=](IVelkrinAgent& agent) { agent.LogAchievementComplete(achievementName); },
      MakeParams({{"achievementName", Value(achievementName)}}));
}

void VelkrinImpl::LogAchievementBonusCollect(const Text& achievementName, std::int64_t coins) {
  ExecuteAnalyticsMethod(
      "LogAchievementBonusCollect",
      [=](IVelkrinAgent& agent) { agent.LogAchievementBonusCollect(achievementName, coins); },
      MakeParams({{"achievementName", Value(achievementName)}, {"coins", IntText(coins)}}));
}

// ---- tutorials

void VelkrinImpl::LogTutorialStep(const Text& stepName, const Text& tutorialName) {
  // Counting comes first, so steps are numbered from 1 and the check below can recognize the first
  // one.
  tutorialAnalytics.IncrementCurrentStep();
  // A new tutorial starts its clocks at its first step, so that step reports 0 and 0.
  if (tutorialAnalytics.GetCurrentStep() == 1) tutorialAnalytics.ResetTimers();
  // Five arguments select the overload that just sends the event, so the step is counted once.
  LogTutorialStep(stepName, tutorialAnalytics.GetCurrentStep(), tutorialAnalytics.GetStepTime(),
                  tutorialAnalytics.GetTotalTime(), tutorialName);
}

// Durations are whole numbers here and are written without decimals: two seconds is "2", where a
// start-up step would say "2.000". The tutorial counter is neither read nor changed.
void VelkrinImpl::LogTutorialStep(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                                  std::int32_t totalDuration, const Text& tutorialName) {
  ExecuteAnalyticsMethod(
      "LogTutorialStep",
      [=](IVelkrinAgent& agent) {
        agent.LogTutorialStep(stepName, stepNumber, stepDuration, totalDuration, tutorialName);
      },
      MakeParams({{"stepName", Value(stepName)},
                  {"stepNumber", IntText(stepNumber)},
                  {"stepDuration", IntText(stepDuration)},
                  {"totalDuration", IntText(totalDuration)},
                  {"tutorialName", Value(tutorialName)}}));
}

// A skip counts as a step of its own, so after three steps it is number 4. The step name passed in
// is not used: the typed call carries the tutorial's name in that place, and the dictionary has no
// stepName key.
void VelkrinImpl::LogTutorialSkip(const Text& /*stepName*/, const Text& tutorialName) {
  tutorialAnalytics.IncrementCurrentStep();
  // Both times, and the step number below, are read before ResetTutorial, which would otherwise
  // leave the event reporting a tutorial that has not begun.
  const std::int32_t total = tutorialAnalytics.GetTotalTime();
  const std::int32_t step = tutorialAnalytics.GetStepTime();
  LogTutorialSkip(tutorialName, tutorialAnalytics.GetCurrentStep(), step, total, tutorialName);
  tutorialAnalytics.ResetTutorial();
}

void VelkrinImpl::LogTutorialSkip(const Text& stepName, std::int32_t stepNumber, std::int32_t stepDuration,
                                  std::int32_t totalDuration, const Text& tutorialName) {
  ExecuteAnalyticsMethod(
      "LogTutorialSkip",
      [=](IVelkrinAgent& agent) {
        agent.LogTutorialSkip(stepName, stepNumber, stepDuration, totalDuration, tutorialName);
      },
      MakeParams({{"tutorialName", Value(tutorialName)},
                  {"stepNumber", IntText(stepNumber)},
                  {"stepDuration", IntText(stepDuration)},
                  {"totalDuration", IntText(totalDuration)}}));
}

// Counts the completion as a last step, so a tutorial of three steps closes with number 4.
void VelkrinImpl::LogTutorialComplete(const Text& tutorialName) {
  tutorialAnalytics.IncrementCurrentStep();
  const std::int32_t total = tutorialAnalytics.GetTotalTime();
  const std::int32_t step = tutorialAnalytics.GetStepTime();
  LogTutorialComplete(tutorialAnalytics.GetCurrentStep(), step, total, tutorialName);
  // Without this the next tutorial would begin at step 5 after that example, and as its first step
  // would not be number 1, the clocks would not restart either.
  tutorialAnalytics.ResetTutorial();
}

// The fixed step name "tutorial_complete" appears in the dictionary only, giving generic services
// the same five keys as an ordinary step. The typed method gets no step name.
void VelkrinImpl::LogTutorialComplete(std::int32_t stepNumber, std::int32_t stepDuration, std::int32_t totalDuration,
                                      const Text& tutorialName) {
  ExecuteAnalyticsMethod(
      "LogTutorialComplete",
      [=](IVelkrinAgent& agent) { agent.LogTutorialComplete(stepNumber, stepDuration, totalDuration, tutorialName); },
      MakeParams({{"stepName", std::string("tutorial_complete")},
                  {"stepNumber", IntText(stepNumber)},
                  {"stepDuration", IntText(stepDuration)},
                  {"totalDuration", IntText(totalDuration)},
                  {"tutorialName", Value(tutorialName)}}));
}

// ---- dialogs, prompts and engagement

void VelkrinImpl::LogDialogShow(const Text& dialogName, const Text& placementName) {
  ExecuteAnalyticsMethod(
      "LogDialogShow", [=](IVelkrinAgent& agent) { agent.LogDialogShow(dialogName, placementName); },
      MakeParams({{"dialogName", Value(dialogName)}, {"placementName", Value(placementName)}}));
}

// The count comes from the caller and is not kept or increased here.
void VelkrinImpl::LogAppRatingPromptShow(std::int32_t showCount, const Text& placementName) {
  ExecuteAnalyticsMethod(
      "LogAppRatingPromptShow", [=](IVelkrinAgent& agent) { agent.LogAppRatingPromptShow(showCount, placementName); },
      MakeParams({{"showCount", IntText(showCount)}, {"placementName", Value(placementName)}}));
}

// Both ratings are doubles written by NumberText, so a fraction follows the culture: 4.5 becomes
// "4,5" with a decimal comma.
void VelkrinImpl::LogAppRatingPromptComplete(double rating, double maxRating) {
  ExecuteAnalyticsMethod(
      "LogAppRatingPromptComplete", [=](IVelkrinAgent& agent) { agent.LogAppRatingPromptComplete(rating, maxRating); },
      MakeParams({{"rating", NumberText(rating)}, {"maxRating", NumberText(maxRating)}}));
}

void VelkrinImpl::LogSurveyUrlClick(const Text& surveyUrl) {
  ExecuteAnalyticsMethod(
      "LogSurveyUrlClick", [=](IVelkrinAgent& agent) { agent.LogSurveyUrlClick(surveyUrl); },
      MakeParams({{"survey", Value(surveyUrl)}}));
}

// The key is spelled with an underscore, unlike its neighbours, and the catalogue expects it that
// way.
void VelkrinImpl::LogTosAccepted(const Text& tosVersion) {
  ExecuteAnalyticsMethod(
      "LogTosAccepted", [=](IVelkrinAgent& agent) { agent.LogTosAccepted(tosVersion); },
      MakeParams({{"tos_version", Value(tosVersion)}}));
}

void VelkrinImpl::LogEmailSignUpPopup() { LogEmptyEvent("LogEmailSignUpPopup", &IVelkrinAgent::LogEmailSignUpPopup); }

void VelkrinImpl::LogEmailSignUpSubmitted() {
  LogEmptyEvent("LogEmailSignUpSubmitted", &IVelkrinAgent::LogEmailSignUpSubmitted);
}

void VelkrinImpl::LogNotificationsEnabled() {
  LogEmptyEvent("LogNotificationsEnabled", &IVelkrinAgent::LogNotificationsEnabled);
}

// Passes no dictionary at all, unlike the events sent through LogEmptyEvent, so a generic adapter
// must accept a null Params. The catalogue row expects "null" and would fail on an empty
// dictionary.
void VelkrinImpl::LogSupportRequest() {
  ExecuteAnalyticsMethod("LogSupportRequest", [](IVelkrinAgent& agent) { agent.LogSupportRequest(); }, nullptr);
}

// Destination is the one key of this event with a capital; the catalogue compares keys with their
// case.
void VelkrinImpl::LogCrossPromo(const Text& app, const Text& promoType, const Text& destination) {
  ExecuteAnalyticsMethod(
      "LogCrossPromo", [=](IVelkrinAgent& agent) { agent.LogCrossPromo(app, promoType, destination); },
      MakeParams({{"app", Value(app)}, {"promoType", Value(promoType)}, {"Destination", Value(destination)}}));
}

// ---- notifications, links and diagnostics

void VelkrinImpl::LogLocalNotificationClick(const Text& notificationName, const Text& notificationType,
                                            bool coldStartup) {
  // Written before the event is handed over, so the line appears in the log even when the adapters
  // are still waiting.
  LogManager::Log(std::string("Log Local Click: ") + (coldStartup ? "True" : "False"));
  ExecuteAnalyticsMethod(
      "LogLocalNotificationClick",
      [=](IVelkrinAgent& agent) { agent.LogLocalNotificationClick(notificationName, notificationType, coldStartup); },
      MakeParams({{"contentId", Value(notificationName)}, {"contentType", Value(notificationType)},
                  {"coldStartup", coldStartup}}));
}

// Uses the same contentId and contentType keys as the local click, so the two are told apart by
// event name. Whether the app was started by the click is not reported here.
void VelkrinImpl::LogRemoteNotificationClick(const Text& notificationName, const Text& notificationType) {
  ExecuteAnalyticsMethod(
      "LogRemoteNotificationClick",
      [=](IVelkrinAgent& agent) { agent.LogRemoteNotificationClick(notificationName, notificationType); },
      MakeParams({{"contentId", Value(notificationName)}, {"contentType", Value(notificationType)}}));
}

void VelkrinImpl::LogDeepLinkClick(const Text& url) {
  ExecuteAnalyticsMethod(
      "LogDeepLinkClick", [=](IVelkrinAgent& agent) { agent.LogDeepLinkClick(url); }, MakeParams({{"url", Value(url)}}));
}

// Takes the same route as any other event, including the queue, with no priority or flush of its
// own.
void VelkrinImpl::LogCrash(const Text& crashText) {
  ExecuteAnalyticsMethod(
      "LogCrash", [=](IVelkrinAgent& agent) { agent.LogCrash(crashText); },
      MakeParams({{"crashText", Value(crashText)}}));
}

void VelkrinImpl::LogANR(const Text& stackTrace) {
  ExecuteAnalyticsMethod(
      "LogANR", [=](IVelkrinAgent& agent) { agent.LogANR(stackTrace); }, MakeParams({{"stackTrace", Value(stackTrace)}}));
}

// ---- the developer test screen's events

void VelkrinImpl::LogAdInterstitialShow(const Text& placementName, const Text& network) {
  // The facade's interstitial click arrives through this event too, as the catalogue's row for
  // LogAdInterstitialClick expects.
  ExecuteAnalyticsMethod(
      "LogAdInterstitialShow", [=](IVelkrinAgent& agent) { agent.LogAdInterstitialShow(placementName, network); },
      MakeParams({{"placementName", Value(placementName)}, {"network", Value(network)}}));
}

// The facade's LogAddToCart ends here as well, according to the catalogue. The price uses
// NumberText, so it follows the culture's decimal separator, unlike the price in LogIapPurchase.
void VelkrinImpl::LogAddToWishlist(const Text& contentId, const Text& contentType, const Text& contentData,
                                   double price, const Text& currency) {
  ExecuteAnalyticsMethod(
      "LogAddToWishlist",
      [=](IVelkrinAgent& agent) { agent.LogAddToWishlist(contentId, contentType, contentData, price, currency); },
      MakeParams({{"contentId", Value(contentId)},
                  {"contentType", Value(contentType)},
                  {"contentData", Value(contentData)},
                  {"price", NumberText(price)},
                  {"currency", Value(currency)}}));
}

// The location is sent under placementName, the key that the catalogue click uses too, so generic
// services can relate the two events.
void VelkrinImpl::LogCrossPromoCatalogShow(const Text& appLocation) {
  ExecuteAnalyticsMethod(
      "LogCrossPromoCatalogShow", [=](IVelkrinAgent& agent) { agent.LogCrossPromoCatalogShow(appLocation); },
      MakeParams({{"placementName", Value(appLocation)}}));
}

void VelkrinImpl::LogCrossPromoCatalogClick(const Text& appId, const Text& placementName) {
  ExecuteAnalyticsMethod(
      "LogCrossPromoCatalogClick", [=](IVelkrinAgent& agent) { agent.LogCrossPromoCatalogClick(appId, placementName); },
      MakeParams({{"toAppId", Value(appId)}, {"placementName", Value(placementName)}}));
}

void VelkrinImpl::LogStartTrial(const Text& packageIdentifier, const Text& packageName) {
  ExecuteAnalyticsMethod(
      "LogStartTrial", [=](IVelkrinAgent& agent) { agent.LogStartTrial(packageIdentifier, packageName); },
      MakeParams({{"packageIdentifier", Value(packageIdentifier)}, {"packageName", Value(packageName)}}));
}

// Sends the same two keys as LogStartTrial, so only the event name tells a subscription from a
// trial.
void VelkrinImpl::LogSubscribe(const Text& packageIdentifier, const Text& packageName) {
  ExecuteAnalyticsMethod(
      "LogSubscribe", [=](IVelkrinAgent& agent) { agent.LogSubscribe(packageIdentifier, packageName); },
      MakeParams({{"packageIdentifier", Value(packageIdentifier)}, {"packageName", Value(packageName)}}));
}

// The duration is passed on in the caller's unit, with no conversion; generic services get it as
// text.
void VelkrinImpl::LogLevelEnd(const Text& levelName, std::int64_t duration) {
  ExecuteAnalyticsMethod(
      "LogLevelEnd", [=](IVelkrinAgent& agent) { agent.LogLevelEnd(levelName, duration); },
      MakeParams({{"levelName", TextOf(Value(levelName))}, {"duration", IntText(duration)}}));
}

// The results are text, not a number, so a caller with a count has to format it first, as the
// catalogue's sample "3" does.
void VelkrinImpl::LogSearch(const Text& contentId, const Text& contentType, const Text& contentData, const Text& uri,
                            const Text& results) {
  ExecuteAnalyticsMethod(
      "LogSearch", [=](IVelkrinAgent& agent) { agent.LogSearch(contentId, contentType, contentData, uri, results); },
      MakeParams({{"contentId", Value(contentId)},
                  {"contentType", Value(contentType)},
                  {"contentData", Value(contentData)},
                  {"uri", Value(uri)},
                  {"results", Value(results)}}));
}

// Currency comes before price in this typed call, the reverse of LogAddToWishlist. The price is
// again written in the current culture.
void VelkrinImpl::LogView(const Text& contentId, const Text& contentType, const Text& contentData, const Text& currency,
                          float price) {
  ExecuteAnalyticsMethod(
      "LogView", [=](IVelkrinAgent& agent) { agent.LogView(contentId, contentType, contentData, currency, price); },
      MakeParams({{"contentId", Value(contentId)},
                  {"contentType", Value(contentType)},
                  {"contentData", Value(contentData)},
                  {"currency", Value(currency)},
                  {"price", NumberText(price)}}));
}

}  // namespace Tolvane
