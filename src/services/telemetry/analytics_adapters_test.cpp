/*
 * Drives the analytics facade through the real dispatcher and adapters and reads what reaches the
 * recording services behind them. Three tables state, per service, which event each facade
 * operation sends and from which level; CheckRows walks the shared catalogue against one table at
 * levels 0, 1 and 2. The remaining tests pin what names alone don't show: parameter order and
 * value kinds, events that wait for a library, purchase rules, and which adapter a settings option
 * gives. Dispatcher, settings and services are process-wide, so a test resets and configures them
 * before it logs.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/culture.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "platform/engine_analytics_service.h"
#include "platform/install_attribution.h"
#include "platform/mobile_analytics_sdk.h"
#include "platform/remote_services_platform.h"
#include "platform/social_network_sdk.h"
#include "services/telemetry/analytics_adapter_factory.h"
#include "services/telemetry/engine_analytics_adapter.h"
#include "services/telemetry/firebase_controller.h"
#include "services/telemetry/velkrin_catalogue_table.h"
#include "services/telemetry/velkrin_impl.h"
#include "services/telemetry/velkrin_settings.h"

namespace {

using platform::AnalyticsParameters;
using platform::AnalyticsValue;
using Tolvane::VelkrinSettings;

// What one service receives for a facade operation: its event name and the lowest level that
// sends it (Always: at every level; Never: no event at all).
struct Expected {
  // Stays empty in the rows marked Never, where CheckRows expects an empty list and doesn't read
  // the name.
  const char* event;
  // Compared directly with the configured level, so it shares the scale of PrimaryAnalyticsLevel.
  int gate;
};
// P, S and F are the levels CheckRows loops over. Always lies below the lowest of them, so level 0
// already passes it; Never lies above them and is also tested by name in CheckRows.
constexpr int P = 0, S = 1, F = 2, Always = -1, Never = 9;

// Keyed by the catalogue's facadeOperation, so a new catalogue row needs an entry in each of the
// three tables. A map keeps one entry per key: a name listed twice here leaves the table short,
// and the size check in CheckRows fails. SetUserProperty is Never because the mobile service
// records it among its user properties, not its events.
const std::map<std::string, Expected> kMobile{
    {"LogStartupStep", {"startup_step", F}}, {"LogUserOnBoardingStep", {"user_onboarding_step", F}},
    {"LogDailyBonusStep", {"daily_bonus_step", F}}, {"LogPlayerData", {"player_data", S}},
    {"SetUserProperty", {"", Never}}, {"LogLoginComplete", {"login_complete", S}},
    {"LogRegistrationComplete", {"registration_complete", S}}, {"LogFriendCountUpdate", {"friend_count_update", S}},
    {"LogGame", {"game_data", S}}, {"LogKenoGame", {"keno_game_data", S}}, {"LogDoubleUpGame", {"DoubleUpGame", S}},
    {"LogBellquistWin", {"bellquist_win", S}}, {"LogBellquistClaim", {"bellquist_claim", S}},
    {"LogBellquistReset", {"bellquist_reset", S}}, {"LogIapPurchase", {"purchase", P}},
    {"LogLowPurchase", {"low_purchase", S}}, {"LogMidPurchase", {"mid_purchase", S}},
    {"LogHighPurchase", {"high_purchase", S}}, {"LogIapStoreImpression", {"iap_store_impression", F}},
    {"LogIapClick", {"iap_store_click", F}}, {"LogPromoFirstTimeBuyerImpression", {"promo_iap_impression", F}},
    {"LogPromoFirstTimeBuyerClick", {"promo_iap_show", F}}, {"LogPromoFirstTimeBuyerPurchase", {"promo_iap_purchase", F}},
    {"LogSeasonalPromoClick", {"seasonal_promo_click", F}}, {"LogSeasonalPromoPurchase", {"seasonal_promo_purchase", F}},
    {"LogOutOfCoinsDialogShow", {"out_of_coins_dialog_show", F}}, {"LogAdImpression", {"ad_impression", F}},
    {"LogBonusDailyCollect", {"bonus_daily_collect", S}}, {"LogBonusHourlyCollect", {"bonus_hourly_collect", S}},
    {"LogLevelUpPlayer", {"level_up", S}}, {"LogVIPTierIncrease", {"vip_level_up", S}},
    {"LogAchievementComplete", {"unlock_achievement", S}}, {"LogAchievementBonusCollect", {"achievement_bonus_collect", S}},
    {"LogTutorialStep", {"tutorial_step", S}}, {"LogTutorialSkip", {"tutorial_skip", S}},
    {"LogTutorialComplete", {"tutorial_complete", S}}, {"LogDialogShow", {"dialog_show", F}},
    {"LogAppRatingPromptShow", {"app_rating_prompt_show", F}},
    {"LogAppRatingPromptComplete", {"app_rating_prompt_complete", F}}, {"LogSurveyUrlClick", {"survey_url_click", S}},
    {"LogTosAccepted", {"tos_accepted", S}}, {"LogEmailSignUpPopup", {"email_signup_popup", F}},
    {"LogEmailSignUpSubmitted", {"email_signup_submitted", F}}, {"LogNotificationsEnabled", {"notifications_enabled", F}},
    {"LogSupportRequest", {"support_request", F}}, {"LogCrossPromo", {"cross_promo_data", S}},
    {"LogLocalNotificationClick", {"local_notification_click", F}},
    {"LogRemoteNotificationClick", {"remote_notification_click", F}}, {"LogDeepLinkClick", {"deep_link_click", F}},
    {"LogCrash", {"crash", F}}, {"LogANR", {"ANR", S}}, {"LogAdInterstitialShow", {"ad_interstitial_show", F}},
    {"LogAdInterstitialClick", {"ad_interstitial_show", F}}, {"LogAddToWishlist", {"add_to_wish_list", F}},
    {"LogAddToCart", {"add_to_wish_list", F}}, {"LogCrossPromoCatalogShow", {"cross_promo_catalog_show", F}},
    {"LogCrossPromoCatalogClick", {"cross_promo_catalog_click", F}}, {"LogStartTrial", {"start_trial", F}},
    {"LogSubscribe", {"subscribe", F}}, {"LogLevelEnd", {"level_end", S}}, {"LogSearch", {"search", F}},
    {"LogView", {"view", F}}};

// Gates belong to a service and not to the operation: LogPlayerData needs level 2 here but level 1
// in the mobile and engine tables, while LogStartupStep needs 1 here and 2 for mobile. Some
// operations share an event name, such as LogLoginComplete and LogRegistrationComplete, so a
// received name alone doesn't tell which call sent it; CheckRows therefore logs one row at a time.
const std::map<std::string, Expected> kSocial{
    {"LogStartupStep", {"Startup Step", S}}, {"LogUserOnBoardingStep", {"User On Boarding Step", S}},
    {"LogDailyBonusStep", {"Daily Bonus Step", S}}, {"LogPlayerData", {"Player Data", F}},
    {"SetUserProperty", {"", Never}}, {"LogLoginComplete", {"fb_mobile_complete_registration", S}},
    {"LogRegistrationComplete", {"fb_mobile_complete_registration", S}},
    {"LogFriendCountUpdate", {"Update Friend Count", F}}, {"LogGame", {"Game Data", F}},
    {"LogKenoGame", {"Keno Game Data", F}}, {"LogDoubleUpGame", {"DoubleUpGame", F}},
    {"LogBellquistWin", {"Bellquist Data", F}}, {"LogBellquistClaim", {"Bellquist Claim Data", F}},
    {"LogBellquistReset", {"Bellquist Reset Data", F}}, {"LogIapPurchase", {"fb_mobile_purchase", P}},
    {"LogLowPurchase", {"Low Purchase", F}}, {"LogMidPurchase", {"Mid Purchase", F}},
    {"LogHighPurchase", {"High Purchase", F}}, {"LogIapStoreImpression", {"IAP Store Impression", F}},
    {"LogIapClick", {"IAP Click", F}}, {"LogPromoFirstTimeBuyerImpression", {"Promo Impression", F}},
    {"LogPromoFirstTimeBuyerClick", {"Promo Click", F}}, {"LogPromoFirstTimeBuyerPurchase", {"Promo Purchase", F}},
    {"LogSeasonalPromoClick", {"Seasonal Promo Click", F}}, {"LogSeasonalPromoPurchase", {"Seasonal Promo Purchase", F}},
    {"LogOutOfCoinsDialogShow", {"Out Of Coins Dailog Impression", F}}, {"LogAdImpression", {"", Never}},
    {"LogBonusDailyCollect", {"Bonus Daily Collect", F}}, {"LogBonusHourlyCollect", {"Bonus Hourly Collect", F}},
    {"LogLevelUpPlayer", {"Level Up Player", F}}, {"LogVIPTierIncrease", {"VIP Level Up Data", F}},
    {"LogAchievementComplete", {"fb_mobile_achievement_unlocked", S}},
    {"LogAchievementBonusCollect", {"Achievement Bonus Collect", F}},
    {"LogTutorialStep", {"fb_mobile_tutorial_completion", S}}, {"LogTutorialSkip", {"Tutorial Skip", S}},
    {"LogTutorialComplete", {"fb_mobile_tutorial_completion", S}}, {"LogDialogShow", {"Dialog Show", F}},
    {"LogAppRatingPromptShow", {"Rate Prompt Show", S}}, {"LogAppRatingPromptComplete", {"fb_mobile_rate", S}},
    {"LogSurveyUrlClick", {"Survey Url Click", F}}, {"LogTosAccepted", {"TOS Accepted", F}},
    {"LogEmailSignUpPopup", {"Email Signup Popup", F}}, {"LogEmailSignUpSubmitted", {"Email Signup Submitted", F}},
    {"LogNotificationsEnabled", {"notifications_enabled", F}}, {"LogSupportRequest", {"Support Request", F}},
    {"LogCrossPromo", {"Cross Promo Data", F}}, {"LogLocalNotificationClick", {"Local Notification Click", F}},
    {"LogRemoteNotificationClick", {"Remote Notification Click", F}}, {"LogDeepLinkClick", {"Deep Link Click", F}},
    {"LogCrash", {"Crash", F}}, {"LogANR", {"ANR", F}}, {"LogAdInterstitialShow", {"Ad Interstitial Impression", F}},
    {"LogAdInterstitialClick", {"Ad Interstitial Impression", F}},
    {"LogAddToWishlist", {"fb_mobile_add_to_wishlist", Always}},
    {"LogAddToCart", {"fb_mobile_add_to_wishlist", Always}},
    {"LogCrossPromoCatalogShow", {"Cross Promo Catalog Show", F}},
    {"LogCrossPromoCatalogClick", {"Cross Promo Catalog Click", F}}, {"LogStartTrial", {"Start Trial", F}},
    {"LogSubscribe", {"Subscribe", S}}, {"LogLevelEnd", {"fb_mobile_level_achieved", S}},
    {"LogSearch", {"fb_mobile_search", S}}, {"LogView", {"fb_mobile_content_view", S}}};

// This service has more Never rows than the other two: the startup, onboarding and daily bonus
// steps, for instance, reach it at no level. Such rows must still be listed, because CheckRows
// looks up every catalogue row and the table sizes have to agree.
const std::map<std::string, Expected> kEngine{
    {"LogStartupStep", {"", Never}}, {"LogUserOnBoardingStep", {"", Never}}, {"LogDailyBonusStep", {"", Never}},
    {"LogPlayerData", {"player_data", S}}, {"SetUserProperty", {"", Never}}, {"LogLoginComplete", {"login_complete", F}},
    {"LogRegistrationComplete", {"registration_complete", S}}, {"LogFriendCountUpdate", {"friend_count_update", F}},
    {"LogGame", {"game_data", S}}, {"LogKenoGame", {"keno_game_data", S}}, {"LogDoubleUpGame", {"DoubleUpGame", F}},
    {"LogBellquistWin", {"bellquist_win_data", S}}, {"LogBellquistClaim", {"bellquist_claim_data", S}},
    {"LogBellquistReset", {"bellquist_reset_data", S}}, {"LogIapPurchase", {"iap_purchase", P}},
    {"LogLowPurchase", {"low_purchase", F}}, {"LogMidPurchase", {"mid_purchase", F}},
    {"LogHighPurchase", {"high_purchase", F}}, {"LogIapStoreImpression", {"iap_store_impression", S}},
    {"LogIapClick", {"iap_click", S}}, {"LogPromoFirstTimeBuyerImpression", {"", Never}},
    {"LogPromoFirstTimeBuyerClick", {"promo_first_time_buyer_click", F}},
    {"LogPromoFirstTimeBuyerPurchase", {"promo_first_time_buyer_purchase", F}},
    {"LogSeasonalPromoClick", {"seasonal_promo_click", F}}, {"LogSeasonalPromoPurchase", {"seasonal_promo_purchase", F}},
    {"LogOutOfCoinsDialogShow", {"out_of_coins_dialog_show", F}}, {"LogAdImpression", {"", Never}},
    {"LogBonusDailyCollect", {"bonus_daily_collect", F}}, {"LogBonusHourlyCollect", {"bonus_hourly_collect", F}},
    {"LogLevelUpPlayer", {"level_up_player", S}}, {"LogVIPTierIncrease", {"", Never}},
    {"LogAchievementComplete", {"achievement_complete", S}}, {"LogAchievementBonusCollect", {"achievement_bonus_collect", F}},
    {"LogTutorialStep", {"tutorial_step", S}}, {"LogTutorialSkip", {"tutorial_skip", S}},
    {"LogTutorialComplete", {"tutorial_complete", S}}, {"LogDialogShow", {"dialog_show", F}},
    {"LogAppRatingPromptShow", {"app_rating_prompt_show", F}},
    {"LogAppRatingPromptComplete", {"app_rating_prompt_complete", F}}, {"LogSurveyUrlClick", {"survey_url_click", F}},
    {"LogTosAccepted", {"tos_accepted", F}}, {"LogEmailSignUpPopup", {"email_signup_popup", F}},
    {"LogEmailSignUpSubmitted", {"email_signup_submitted", F}}, {"LogNotificationsEnabled", {"notifications_enabled", F}},
    {"LogSupportRequest", {"support_request", S}}, {"LogCrossPromo", {"cross_promo", F}},
    {"LogLocalNotificationClick", {"local_notification_click", S}},
    {"LogRemoteNotificationClick", {"remote_notification_click", S}}, {"LogDeepLinkClick", {"deep_link_click", F}},
    {"LogCrash", {"crash", F}}, {"LogANR", {"", Never}}, {"LogAdInterstitialShow", {"ad_interstitial_show", S}},
    {"LogAdInterstitialClick", {"ad_interstitial_show", S}}, {"LogAddToWishlist", {"add_to_wishlist", F}},
    {"LogAddToCart", {"add_to_wishlist", F}}, {"LogCrossPromoCatalogShow", {"cross_promo_catalog_show", F}},
    {"LogCrossPromoCatalogClick", {"cross_promo_catalog_click", F}}, {"LogStartTrial", {"start_trial", F}},
    {"LogSubscribe", {"subscribe", F}}, {"LogLevelEnd", {"level_end", S}}, {"LogSearch", {"search", F}},
    {"LogView", {"", Never}}};

// Gives each test fresh global state, a way to build a dispatcher from chosen settings, and typed
// access to the recorders.
class AnalyticsAdaptersTest : public ::testing::Test {
protected:
  // In-memory settings keep a test from reading or leaving stored values, and the culture is reset
  // because one test switches it to a comma decimal separator.
  void SetUp() override {
    engine::Engine::Reset();
    engine::StoredSettings::UseInMemory();
    engine::Log::SetConsoleEnabled(false);
    engine::Culture::ResetForTests();
    ResetPorts();
  }
  // The dispatcher goes first, ahead of the services its adapters send to. Console logging is a
  // global switch turned off in SetUp, so it has to be turned on again here for whatever runs next
  // in the process.
  void TearDown() override {
    Velkrin::ResetForTests();
    ResetPorts();
    engine::Culture::ResetForTests();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
  }
  // Runs before and after each test, so recorded events and initialised flags don't carry over.
  // The remote services platform isn't in this list; a test that sets one has to reset it itself.
  static void ResetPorts() {
    platform::MobileAnalyticsSdk::ResetForTests();
    platform::SocialNetworkSdk::ResetForTests();
    platform::EngineAnalyticsService::ResetForTests();
    platform::InstallAttribution::ResetForTests();
    FirebaseController::ResetForTests();
  }
  // A dispatcher with one analytics service (option index) at a level, or the attribution.
  static void Configure(std::int32_t option, std::int32_t level, std::int32_t attribution = 0) {
    // The old dispatcher must go before the settings change, as its adapters were chosen from the
    // earlier ones. The closing Impl() call is made for its effect alone: the dispatcher is set up
    // here, from these settings, and not at the test's first event.
    Velkrin::ResetForTests();
    VelkrinSettings settings;
    settings.PrimaryAnalyticsService = option;
    settings.PrimaryAnalyticsLevel = level;
    settings.AttributionService = attribution;
    VelkrinSettings::SetForTests(settings);
    Velkrin::Impl();
  }
  // Asks for the current service on every call instead of keeping a reference, so a reset between
  // two uses can't leave a stale one. The cast to a reference throws std::bad_cast if another
  // implementation is installed, which ends the test with an error. The three accessors below work
  // alike.
  static platform::RecordingMobileAnalyticsSdk& Mobile() {
    return dynamic_cast<platform::RecordingMobileAnalyticsSdk&>(platform::MobileAnalyticsSdk::Current());
  }
  static platform::SocialNetworkSdkStandIn& Social() {
    return dynamic_cast<platform::SocialNetworkSdkStandIn&>(platform::SocialNetworkSdk::Current());
  }
  static platform::RecordingEngineAnalyticsService& EngineService() {
    return dynamic_cast<platform::RecordingEngineAnalyticsService&>(platform::EngineAnalyticsService::Current());
  }
  static platform::RecordingInstallAttribution& Attribution() {
    return dynamic_cast<platform::RecordingInstallAttribution&>(platform::InstallAttribution::Current());
  }

  // Every facade operation at every level: the service gets the row's event exactly when the
  // level reaches the row's gate.
  static void CheckRows(const std::map<std::string, Expected>& rows, std::int32_t option,
                        const std::function<std::vector<std::string>()>& received,
                        const std::function<void()>& clear) {
    // The size check and rows.at below work together: at throws for a catalogue row the table
    // lacks, and the equal sizes rule out surplus table entries as long as the catalogue's names
    // are distinct. A failed ASSERT returns from this function only, not from the calling test.
    ASSERT_EQ(rows.size(), velkrin_test::Catalogue().size());
    for (const std::int32_t level : {0, 1, 2}) {
      // The level is part of the settings, so each one needs a newly configured dispatcher.
      Configure(option, level);
      for (const velkrin_test::CatalogueRow& row : velkrin_test::Catalogue()) {
        // Adds the operation and level to any failure message; the comparison below would
        // otherwise show only two lists of names.
        SCOPED_TRACE(std::string(row.facadeOperation) + " at level " + std::to_string(level));
        const Expected& expected = rows.at(row.facadeOperation);
        // Clearing comes right before the call, so the list read afterwards holds this row's
        // events alone.
        clear();
        row.log();
        // For LogPlayerData in kSocial the gate is 2: levels 0 and 1 expect an empty list, level 2
        // expects "Player Data". For LogAddToCart there the gate is -1, so 0 >= -1 holds and the
        // event is expected at level 0 too.
        const bool sent = expected.gate != Never && level >= expected.gate;
        // Compares the whole list, so an event sent twice or an additional one under another name
        // fails as surely as a missing one.
        EXPECT_EQ(received(), sent ? std::vector<std::string>{expected.event} : std::vector<std::string>{});
      }
    }
  }
};

// Returns the first value with that name, or null if there is none. The pointer leads into the
// caller's parameters and is good only while they live unchanged. Tests that dereference it at
// once count on the name being present; absence is checked by comparing with nullptr.
const AnalyticsValue* Find(const AnalyticsParameters& parameters, const std::string& name) {
  for (const auto& [key, value] : parameters)
    if (key == name) return &value;
  return nullptr;
}

// Keeps the order of the parameters, so comparing the result with a list checks their sequence as
// well as their presence.
std::vector<std::string> Names(const AnalyticsParameters& parameters) {
  std::vector<std::string> names;
  for (const auto& entry : parameters) names.push_back(entry.first);
  return names;
}

TEST_F(AnalyticsAdaptersTest, TheMobileServiceGetsEachRowBehindItsGate) {
  CheckRows(
      kMobile, 3,
      [] {
        // Reduces the recorded events to their names; parameters are checked in a separate test.
        std::vector<std::string> names;
        for (const auto& event : Mobile().events) names.push_back(event.name);
        return names;
      },
      [] { Mobile().events.clear(); });
}

TEST_F(AnalyticsAdaptersTest, TheSocialLibraryGetsEachRowBehindItsGateOnceInitialised) {
  CheckRows(
      kSocial, 1,
      [] {
        std::vector<std::string> names;
        for (const auto& event : Social().typedAppEvents) names.push_back(event.name);
        return names;
      },
      [] {
        // Before initialisation this library receives nothing, as events wait in the dispatcher's
        // queue. CheckRows calls this ahead of each row's log, so the very first row already finds
        // the library ready, and the condition keeps later rows from initialising it again.
        if (!Social().IsInitialized()) Social().Init(nullptr, nullptr);
        Social().typedAppEvents.clear();
      });
}

TEST_F(AnalyticsAdaptersTest, TheEngineServiceGetsEachRowBehindItsGate) {
  // Option 2 selects the engine service, as 1 selects the social library and 3 the mobile service.
  CheckRows(
      kEngine, 2,
      [] {
        std::vector<std::string> names;
        for (const auto& event : EngineService().events) names.push_back(event.name);
        return names;
      },
      [] { EngineService().events.clear(); });
}

// std::get throws std::bad_variant_access when a value has another kind, so each std::get<...>
// below checks the kind along with the value.
TEST_F(AnalyticsAdaptersTest, MobileRowsCarryTheirParametersInOrderAndKind) {
  // Level 2 opens every gate in kMobile except Never, so the calls below aren't held back by their
  // level.
  Configure(3, 2);
  Velkrin::LogAdImpression("default", 0.5, nullptr);
  EXPECT_EQ(Names(Mobile().events.back().parameters), (std::vector<std::string>{"placement", "value"}));
  // Extra parameters go between the adapter's own two, in the order given: placement, then
  // ad_source and count, then value. The int32 2 arrives as the text "2".
  Velkrin::LogAdImpression("default", 0.5,
                           Tolvane::MakeParams({{"ad_source", std::string("net")}, {"count", std::int32_t{2}}}));
  EXPECT_EQ(Names(Mobile().events.back().parameters),
            (std::vector<std::string>{"placement", "ad_source", "count", "value"}));
  EXPECT_EQ(std::get<std::string>(*Find(Mobile().events.back().parameters, "count")), "2");

  Velkrin::LogTutorialComplete("keno");
  // Refers into the last recorded event, so it may be used only until the next event is logged,
  // which can move the list's storage. The same holds for game further down.
  const auto& complete = Mobile().events.back().parameters;
  EXPECT_EQ(std::get<std::int64_t>(*Find(complete, "tutorial_step_name")), 1);
  EXPECT_EQ(Find(complete, "tutorial_step_number"), nullptr);

  // The same price of 1.5f reaches two events in different kinds: as the text "1.5" for a store
  // click and as a double for the seasonal promo. 1.5 has an exact binary form, so widening the
  // float to double leaves it equal to 1.5.
  Velkrin::LogIapClick("pack1", 1.5f, "store", "u7");
  EXPECT_EQ(std::get<std::string>(*Find(Mobile().events.back().parameters, "price")), "1.5");
  Velkrin::LogSeasonalPromoClick("winter", 1.5f, "lobby", "u7");
  EXPECT_EQ(std::get<double>(*Find(Mobile().events.back().parameters, "price")), 1.5);

  Velkrin::LogLowPurchase();
  // The recorder keeps apart an event sent without parameters and one sent with a list, so this
  // tells more than an empty list would.
  EXPECT_FALSE(Mobile().events.back().withParameters);

  // 3,000,000,000 is above the int32 maximum of 2,147,483,647, so a bet narrowed to 32 bits
  // anywhere on the way would come out as another number. The boolean contest arrives as the text
  // "True", with a capital.
  Velkrin::LogGame("SinglePlay", "JacksBetter", 3, 3'000'000'000LL, 5, 1, true, 20, 3'000'000'000LL, 5);
  const auto& game = Mobile().events.back().parameters;
  EXPECT_EQ(std::get<std::int64_t>(*Find(game, "total_bet")), 3'000'000'000LL);
  EXPECT_EQ(std::get<std::string>(*Find(game, "contest")), "True");

  Velkrin::SetUserProperty("session_origin", "Organic");
  EXPECT_EQ(Mobile().userProperties.back(), (std::pair<std::string, std::string>{"session_origin", "Organic"}));
}

TEST_F(AnalyticsAdaptersTest, CollectionIsSwitchedOnOnTheMainThreadOnceThePlatformIsAvailable) {
  Configure(3, 2);
  // An adapter counts as initialised before collection is on; the two states are separate.
  EXPECT_TRUE(Velkrin::Impl().Agents().front()->IsInitialized());
  EXPECT_FALSE(Mobile().collectionEnabled);
  platform::RemoteServicesPlatform::SetCurrent(std::make_unique<platform::RemoteServicesStandIn>());
  FirebaseController::Init();
  EXPECT_FALSE(Mobile().collectionEnabled) << "the platform's answer comes through the main thread";
  // Steps frames until the answer has been delivered, at most ten, so a missing answer ends in a
  // failed expectation instead of an endless loop.
  for (int frame = 0; frame < 10 && !Mobile().collectionEnabled; ++frame) engine::Engine::Instance().Step(1.0f / 60.0f);
  EXPECT_TRUE(Mobile().collectionEnabled);
  // Needed here because TearDown doesn't reset this platform.
  platform::RemoteServicesPlatform::ResetForTests();
}

TEST_F(AnalyticsAdaptersTest, SocialEventsWaitForTheLibraryAndPurchasesForItsOwnLogging) {
  Configure(1, 2);
  Velkrin::LogStartupStep("before");
  // The event isn't lost while the library is uninitialised: it is absent from the library and
  // present once in the dispatcher's queue.
  EXPECT_TRUE(Social().typedAppEvents.empty());
  EXPECT_EQ(Velkrin::Impl().EventQueue().size(), 1u);
  Social().Init(nullptr, nullptr);
  Velkrin::LogStartupStep("after");
  // Both events have arrived by now, the waiting one first. This is an ASSERT because the lines
  // below index elements 0 and 1.
  ASSERT_EQ(Social().typedAppEvents.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*Find(*Social().typedAppEvents[0].parameters, "Step Name")), "before");
  // Startup steps are numbered in the order they were logged, so "after" is step 2 although it and
  // the queued "before" arrive together.
  EXPECT_EQ(std::get<std::int32_t>(*Find(*Social().typedAppEvents[1].parameters, "Step Number")), 2);

  // While the library logs purchases on its own, the adapter sends none, so the count stays at 2
  // and the purchase isn't counted twice. With the flag off, the same purchase goes through.
  Social().autoLogAppEvents = true;
  Velkrin::LogIapPurchase("pack1", "USD", 4.99, "store");
  EXPECT_EQ(Social().typedAppEvents.size(), 2u);
  Social().autoLogAppEvents = false;
  Velkrin::LogIapPurchase("pack1", "USD", 4.99, "store", "SinglePlay", "", "Organic", "email");
  const auto& purchase = Social().typedAppEvents.back();
  // valueToSum is a float, and 4.99 has no exact binary form, so the comparison allows the
  // rounding of a few units in the last place.
  EXPECT_FLOAT_EQ(purchase.valueToSum, 4.99f);
  EXPECT_EQ(std::get<std::string>(*Find(*purchase.parameters, "Session Origin")), "Organic");
  EXPECT_EQ(std::get<std::string>(*Find(*purchase.parameters, "Log In Type")), "email");
  // The empty user id in the call above yields no parameter at all, rather than one with an empty
  // value.
  EXPECT_EQ(Find(*purchase.parameters, "userId"), nullptr);

  Velkrin::LogAppRatingPromptComplete(4);
  // The rating travels as the event's value and the top of its scale as a parameter, here 4 out of
  // 5.
  EXPECT_FLOAT_EQ(Social().typedAppEvents.back().valueToSum, 4.0f);
  EXPECT_EQ(std::get<double>(*Find(*Social().typedAppEvents.back().parameters, "fb_max_rating_value")), 5.0);

  // The facade always names the platform; an empty user id is left out.
  Velkrin::LogPlayerData("", "", 2, "");
  EXPECT_EQ(Names(*Social().typedAppEvents.back().parameters),
            (std::vector<std::string>{"platform", "logInType", "playerLevel", "vipLevel"}));
  // An empty login type is replaced by "none", unlike the empty user id, which is dropped.
  EXPECT_EQ(std::get<std::string>(*Find(*Social().typedAppEvents.back().parameters, "logInType")), "none");
  Velkrin::LogTutorialComplete();
  EXPECT_EQ(std::get<std::string>(*Find(*Social().typedAppEvents.back().parameters, "fb_description")),
            "Tutorial Complete");
  EXPECT_NE(Find(*Social().typedAppEvents.back().parameters, "Step Number"), nullptr);
}

TEST_F(AnalyticsAdaptersTest, TheEngineServiceGetsTheDispatchersDictionaryUnchanged) {
  Configure(2, 2);
  Velkrin::LogGame("SinglePlay", "JacksBetter", 3, 15, 5, 1, false, 2, 15, 5);
  const auto& values = *EngineService().events.back().parameters;
  // The names are the dispatcher's own, such as totalBet, where the mobile adapter renames to
  // total_bet. Values keep their kinds too: hands is already text in the dictionary, totalBet a
  // 64-bit integer.
  EXPECT_EQ(Names(values), (std::vector<std::string>{"game", "family", "hands", "totalBet", "totalWin", "denom",
                                                     "contest", "gameCount", "totalCoinsBet", "totalCoinsWon"}));
  EXPECT_EQ(std::get<std::string>(*Find(values, "hands")), "3");
  EXPECT_EQ(std::get<std::int64_t>(*Find(values, "totalBet")), 15);
  Velkrin::LogSupportRequest();
  // No dictionary is different from an empty one: the optional itself has no value.
  EXPECT_FALSE(EngineService().events.back().parameters.has_value());

  // Reads the table straight from an adapter, because the entries looked up below belong to
  // operations that have no row in kEngine and so aren't reached by CheckRows. A lost entry makes
  // at throw.
  Tolvane::EngineAnalyticsAdapter adapter;
  EXPECT_EQ(adapter.Table().size(), 168u);
  EXPECT_EQ(adapter.Table().at("LogLevelUpVIP").eventName, "level_up_vip");
  EXPECT_EQ(adapter.Table().at("LogAdRewardedClose").eventName, "ad_rewareded_close");
  EXPECT_EQ(adapter.Table().at("LogAppNativeRatingPromptShow").level, Tolvane::EventLevel::FULL);
}

TEST_F(AnalyticsAdaptersTest, TheAttributionGetsPurchasesAloneWithARevenueInEnUs) {
  // Analytics option 0 gives no adapter, so the attribution, option 2, is the sole receiver. Level
  // 0 shows that purchases need no higher one.
  Configure(0, 0, 2);
  // In this culture 0.99 would be written "0,99"; the revenue check below fails if formatting
  // follows the current culture.
  engine::Culture::SetCurrent({.name = "de-DE", .decimalSeparator = ',', .regionCurrency = "EUR"});
  Velkrin::LogIapPurchase("pack1", "EUR", 0.99, std::nullopt, "SinglePlay", "u7", "Organic", "email");
  EXPECT_TRUE(Attribution().events.empty());  // not yet initialised: waiting
  Attribution().Init("configured-key", "");
  Velkrin::LogCrash("other");
  Velkrin::LogIapPurchase("pack2", "EUR", 0, "store");
  // The crash logged between the two purchases leaves no trace: of three logged events, two
  // arrive, the first of them from the queue.
  ASSERT_EQ(Attribution().events.size(), 2u);
  const auto& first = Attribution().events[0];
  EXPECT_EQ(first.name, "af_purchase");
  // The call passed the user id "u7", yet no parameter carries it to the attribution.
  EXPECT_EQ(Names(first.values), (std::vector<std::string>{"af_currency", "af_revenue", "af_quantity", "af_content_id",
                                                           "placement", "lastGamePlayed", "sessionOrigin",
                                                           "logInType"}));
  EXPECT_EQ(std::get<std::string>(*Find(first.values, "af_revenue")), "0.99");
  // The facade's substitution leaves no purchase without a placement.
  EXPECT_EQ(std::get<std::string>(*Find(first.values, "placement")), "default");
  // A price of zero is still sent, written with two decimals.
  EXPECT_EQ(std::get<std::string>(*Find(Attribution().events[1].values, "af_revenue")), "0.00");
}

TEST_F(AnalyticsAdaptersTest, OptionsWithoutAnAdapterGiveNoneAndTwoErrorLines) {
  VelkrinSettings::SetForTests(VelkrinSettings{});
  for (const std::int32_t option : {0, 4, 5, 6}) {
    // A new capture for each option, so a line logged for an earlier one can't satisfy the checks.
    // The expected text holds both the number and the option's name from the settings.
    engine::LogCapture log;
    EXPECT_EQ(Tolvane::AnalyticsAdapterFactory::CreateAnalyticsAdapter(option, 2), nullptr);
    const std::string name = VelkrinSettings::Instance().AnalyticsOption(option);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Velkrin Invalid Analytics Adapter setting for create: " +
                                                          std::to_string(option) + " " + name));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Set a service in the Velkrin Settings Panel"));
  }
  // Attribution has its own numbering: 1 and 3 make an analytics adapter but no attribution
  // adapter, and 2 makes one of each kind.
  for (const std::int32_t option : {1, 3}) {
    engine::LogCapture log;
    EXPECT_EQ(Tolvane::AnalyticsAdapterFactory::CreateAttributionAdapter(option, 2), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Velkrin Invalid attribution adapter setting for create: " +
                                                          std::to_string(option)));
  }
  EXPECT_NE(Tolvane::AnalyticsAdapterFactory::CreateAttributionAdapter(2, 2), nullptr);
}

TEST_F(AnalyticsAdaptersTest, AllServicesModeRegistersTheThreeAnalyticsServicesAndNoAttribution) {
  // Repeats the steps of Configure by hand, since Configure has no argument for GodMode.
  Velkrin::ResetForTests();
  VelkrinSettings settings;
  // No service option is set, so the three adapters come from this flag alone. The list below is
  // compared whole, which fixes their order as well and fails if an attribution adapter joins
  // them.
  settings.GodMode = true;
  VelkrinSettings::SetForTests(settings);
  std::vector<std::string> names;
  for (const auto& adapter : Velkrin::Impl().Agents()) names.push_back(adapter->GetAgentName());
  EXPECT_EQ(names, (std::vector<std::string>{"Facebook Analytics", "Engine Analytics", "Firebase Analytics"}));
}

}  // namespace
