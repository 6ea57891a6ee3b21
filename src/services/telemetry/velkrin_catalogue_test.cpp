#include "services/telemetry/velkrin.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/culture.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "services/telemetry/recording_velkrin_adapter.h"

namespace {

using Tolvane::RecordingVelkrinAdapter;
using Tolvane::UserLoginMethod;

class VelkrinCatalogueTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    engine::Time::Reset();
    engine::Culture::ResetForTests();
    engine::Log::SetConsoleEnabled(false);
    generic = RecordingVelkrinAdapter::Install();
    typed = RecordingVelkrinAdapter::Add(RecordingVelkrinAdapter::TypedName);
  }
  void TearDown() override {
    Velkrin::ResetForTests();
    engine::Culture::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }

  // "key:kind key:kind ..." of the last generic event, "null" without a dictionary.
  std::string KeysAndKinds() const {
    const Tolvane::Params& dictionary = generic->events.back().dictionary;
    if (!dictionary) return "null";
    std::ostringstream text;
    for (const auto& [key, value] : *dictionary) text << (text.tellp() > 0 ? " " : "") << key << ':' << Tolvane::KindName(value);
    return text.str();
  }

  std::shared_ptr<RecordingVelkrinAdapter> generic;
  std::shared_ptr<RecordingVelkrinAdapter> typed;
};

struct CatalogueRow {
  const char* facadeOperation;
  std::function<void()> log;
  const char* genericName;
  const char* typedOperation;
  const char* keys;
};

const Tolvane::Params kExtra = Tolvane::MakeParams({{"userId", std::string("u7")}});

// Every facade operation: what generic services and typed services receive.
const std::vector<CatalogueRow>& Catalogue() {
  static const std::vector<CatalogueRow> rows{
      {"LogStartupStep", [] { Velkrin::LogStartupStep("boot"); }, "LogStartupStep", "LogStartupStep",
       "stepName:text stepNumber:text stepDuration:text totalDuration:text"},
      {"LogUserOnBoardingStep", [] { Velkrin::LogUserOnBoardingStep("welcome"); }, "LogUserOnBoardingStep",
       "LogUserOnBoardingStep", "stepName:text stepNumber:text stepDuration:text totalDuration:text"},
      {"LogDailyBonusStep", [] { Velkrin::LogDailyBonusStep("spin"); }, "LogDailyBonusStep", "LogDailyBonusStep",
       "stepName:text"},
      {"LogPlayerData", [] { Velkrin::LogPlayerData("u7", "email", 3, "gold"); }, "LogPlayerData", "LogPlayerData",
       "playerID:text logInType:text playerLevel:int vipLevel:text"},
      {"SetUserProperty", [] { Velkrin::SetUserProperty("session_origin", "Organic"); }, "SetUserProperty",
       "SetUserProperty", "name:text property:text"},
      {"LogLoginComplete", [] { Velkrin::LogLoginComplete(UserLoginMethod::Google); }, "LogLoginComplete",
       "LogLoginComplete", "userLoginMethod:text"},
      {"LogRegistrationComplete", [] { Velkrin::LogRegistrationComplete(UserLoginMethod::Apple); },
       "LogRegistrationComplete", "LogRegistrationComplete", "userLoginMethod:text"},
      {"LogFriendCountUpdate", [] { Velkrin::LogFriendCountUpdate(4); }, "LogFriendCountUpdate",
       "LogFriendCountUpdate", "friendCount:text"},
      {"LogGame", [] { Velkrin::LogGame("SinglePlay", "JacksBetter", 3, 15, 5, 1, false, 2, 15, 5); }, "LogGame",
       "LogGame",
       "game:text family:text hands:text totalBet:long totalWin:long denom:int contest:bool gameCount:int "
       "totalCoinsBet:long totalCoinsWon:long"},
      {"LogKenoGame", [] { Velkrin::LogKenoGame("ClassicKeno", 4, 2, 1, 9); }, "LogKenoGame", "LogKenoGame",
       "game:text totalBet:int totalWin:int denom:int totalGames:long"},
      {"LogDoubleUpGame", [] { Velkrin::LogDoubleUpGame(1, 2, 3); }, "LogDoubleUpGame", "LogDoubleUpGame",
       "CreditsWon:int RoundsPlayed:int FinishingWin:int"},
      {"LogBellquistWin", [] { Velkrin::LogBellquistWin("JacksBetter", 3, 15, 5, 1); }, "LogBellquistWin",
       "LogBellquistWin", "family:text hands:int totalBet:int totalWin:int denom:int"},
      {"LogBellquistClaim", [] { Velkrin::LogBellquistClaim(5); }, "LogBellquistClaim", "LogBellquistClaim",
       "totalWin:int"},
      {"LogBellquistReset", [] { Velkrin::LogBellquistReset(); }, "LogBellquistReset", "LogBellquistReset", ""},
      {"LogIapPurchase", [] { Velkrin::LogIapPurchase("pack1", "USD", 4.99, "store", "SinglePlay", "u7", "Organic", "email"); },
       "LogIapPurchase", "LogIapPurchase",
       "productID:text currencyCode:text price:text placementName:text lastGamePlayed:text sessionOrigin:text "
       "totalPurchaseCount:int totalPurchaseAmount:single daysSinceInstall:int session:int playerLevel:int "
       "playerID:text logInType:text"},
      {"LogLowPurchase", [] { Velkrin::LogLowPurchase(); }, "LogLowPurchase", "LogLowPurchase", ""},
      {"LogMidPurchase", [] { Velkrin::LogMidPurchase(); }, "LogMidPurchase", "LogMidPurchase", ""},
      {"LogHighPurchase", [] { Velkrin::LogHighPurchase(); }, "LogHighPurchase", "LogHighPurchase", ""},
      {"LogIapStoreImpression", [] { Velkrin::LogIapStoreImpression("store", "u7"); }, "LogIapStoreImpression",
       "LogIapStoreImpression", "placementName:text playerID:text"},
      {"LogIapClick", [] { Velkrin::LogIapClick("pack1", 1.5f, "store", "u7"); }, "LogIapClick", "LogIapClick",
       "placementName:text productID:text playerID:text"},
      {"LogPromoFirstTimeBuyerImpression", [] { Velkrin::LogPromoFirstTimeBuyerImpression("offer", 1.5f, "lobby"); },
       "LogPromoFirstTimeBuyerImpression", "LogPromoIapImpression",
       "packageName:text basePrice:text placementName:text"},
      {"LogPromoFirstTimeBuyerClick", [] { Velkrin::LogPromoFirstTimeBuyerClick("offer", 1.5f, "lobby", "u7"); },
       "LogPromoFirstTimeBuyerClick", "LogPromoIapClick",
       "packageName:text basePrice:text placementName:text playerID:text"},
      {"LogPromoFirstTimeBuyerPurchase", [] { Velkrin::LogPromoFirstTimeBuyerPurchase("offer", 1.5f, "lobby", "u7"); },
       "LogPromoFirstTimeBuyerPurchase", "LogPromoIapPurchase",
       "packageName:text basePrice:text placementName:text playerID:text"},
      {"LogSeasonalPromoClick", [] { Velkrin::LogSeasonalPromoClick("winter", 1.5f, "lobby", "u7"); },
       "LogSeasonalPromoClick", "LogSeasonalPromoClick",
       "packageName:text basePrice:text placementName:text playerID:text"},
      {"LogSeasonalPromoPurchase", [] { Velkrin::LogSeasonalPromoPurchase("winter", 1.5f, "lobby", "u7"); },
       "LogSeasonalPromoPurchase", "LogSeasonalPromoPurchase",
       "packageName:text basePrice:text placementName:text playerID:text"},
      {"LogOutOfCoinsDialogShow", [] { Velkrin::LogOutOfCoinsDialogShow(3, kExtra); }, "LogOutOfCoinsDialogShow",
       "LogOutOfCoinsDialogShow", "playerLevel:int"},
      {"LogAdImpression", [] { Velkrin::LogAdImpression("default", 0.25, kExtra); }, "LogAdImpression",
       "LogAdImpression", "userId:text"},
      {"LogBonusDailyCollect", [] { Velkrin::LogBonusDailyCollect(100, "chips"); }, "LogBonusDailyCollect",
       "LogBonusDailyCollect", "amount:text currency:text"},
      {"LogBonusHourlyCollect", [] { Velkrin::LogBonusHourlyCollect(100, "chips"); }, "LogBonusHourlyCollect",
       "LogBonusHourlyCollect", "amount:text currency:text"},
      {"LogLevelUpPlayer", [] { Velkrin::LogLevelUpPlayer(7); }, "LogLevelUpPlayer", "LogLevelUpPlayer",
       "newLevel:text"},
      {"LogVIPTierIncrease", [] { Velkrin::LogVIPTierIncrease(3); }, "LogVIPLevelUp", "LogVIPLevelUp", "level:int"},
      {"LogAchievementComplete", [] { Velkrin::LogAchievementComplete("Pocket Pair"); }, "LogAchievementComplete",
       "LogAchievementComplete", "achievementName:text"},
      {"LogAchievementBonusCollect", [] { Velkrin::LogAchievementBonusCollect("Pocket Pair", 50); },
       "LogAchievementBonusCollect", "LogAchievementBonusCollect", "achievementName:text coins:text"},
      {"LogTutorialStep", [] { Velkrin::LogTutorialStep("deal", "keno"); }, "LogTutorialStep", "LogTutorialStep",
       "stepName:text stepNumber:text stepDuration:text totalDuration:text tutorialName:text"},
      {"LogTutorialSkip", [] { Velkrin::LogTutorialSkip("tutorial skipped", "keno"); }, "LogTutorialSkip",
       "LogTutorialSkip", "tutorialName:text stepNumber:text stepDuration:text totalDuration:text"},
      {"LogTutorialComplete", [] { Velkrin::LogTutorialComplete("keno"); }, "LogTutorialComplete",
       "LogTutorialComplete", "stepName:text stepNumber:text stepDuration:text totalDuration:text tutorialName:text"},
      {"LogDialogShow", [] { Velkrin::LogDialogShow("Store", "lobby"); }, "LogDialogShow", "LogDialogShow",
       "dialogName:text placementName:text"},
      {"LogAppRatingPromptShow", [] { Velkrin::LogAppRatingPromptShow(2, "big_win"); }, "LogAppRatingPromptShow",
       "LogAppRatingPromptShow", "showCount:text placementName:text"},
      {"LogAppRatingPromptComplete", [] { Velkrin::LogAppRatingPromptComplete(4); }, "LogAppRatingPromptComplete",
       "LogAppRatingPromptComplete", "rating:text maxRating:text"},
      {"LogSurveyUrlClick", [] { Velkrin::LogSurveyUrlClick("https://survey"); }, "LogSurveyUrlClick",
       "LogSurveyUrlClick", "survey:text"},
      {"LogTosAccepted", [] { Velkrin::LogTosAccepted("09-29-2020"); }, "LogTosAccepted", "LogTosAccepted",
       "tos_version:text"},
      {"LogEmailSignUpPopup", [] { Velkrin::LogEmailSignUpPopup(); }, "LogEmailSignUpPopup", "LogEmailSignUpPopup",
       ""},
      {"LogEmailSignUpSubmitted", [] { Velkrin::LogEmailSignUpSubmitted(); }, "LogEmailSignUpSubmitted",
       "LogEmailSignUpSubmitted", ""},
      {"LogNotificationsEnabled", [] { Velkrin::LogNotificationsEnabled(); }, "LogNotificationsEnabled",
       "LogNotificationsEnabled", ""},
      {"LogSupportRequest", [] { Velkrin::LogSupportRequest(); }, "LogSupportRequest", "LogSupportRequest", "null"},
      {"LogCrossPromo", [] { Velkrin::LogCrossPromo("Keno", "profile", "store"); }, "LogCrossPromo", "LogCrossPromo",
       "app:text promoType:text Destination:text"},
      {"LogLocalNotificationClick", [] { Velkrin::LogLocalNotificationClick("daily", "bonus", true); },
       "LogLocalNotificationClick", "LogLocalNotificationClick", "contentId:text contentType:text coldStartup:bool"},
      {"LogRemoteNotificationClick", [] { Velkrin::LogRemoteNotificationClick("news", "Remote"); },
       "LogRemoteNotificationClick", "LogRemoteNotificationClick", "contentId:text contentType:text"},
      {"LogDeepLinkClick", [] { Velkrin::LogDeepLinkClick("app://x"); }, "LogDeepLinkClick", "LogDeepLinkClick",
       "url:text"},
      {"LogCrash", [] { Velkrin::LogCrash("SIGSEGV"); }, "LogCrash", "LogCrash", "crashText:text"},
      {"LogANR", [] { Velkrin::LogANR("stalled"); }, "LogANR", "LogANR", "stackTrace:text"},
      {"LogAdInterstitialShow", [] { Velkrin::LogAdInterstitialShow("lobby", "net"); }, "LogAdInterstitialShow",
       "LogAdInterstitialShow", "placementName:text network:text"},
      {"LogAdInterstitialClick", [] { Velkrin::LogAdInterstitialClick("lobby", "net"); }, "LogAdInterstitialShow",
       "LogAdInterstitialShow", "placementName:text network:text"},
      {"LogAddToWishlist", [] { Velkrin::LogAddToWishlist("id", "pack", "data", 2.5, "USD"); }, "LogAddToWishlist",
       "LogAddToWishlist", "contentId:text contentType:text contentData:text price:text currency:text"},
      {"LogAddToCart", [] { Velkrin::LogAddToCart("id", "pack", "data", 2.5, "USD"); }, "LogAddToWishlist",
       "LogAddToWishlist", "contentId:text contentType:text contentData:text price:text currency:text"},
      {"LogCrossPromoCatalogShow", [] { Velkrin::LogCrossPromoCatalogShow("lobby"); }, "LogCrossPromoCatalogShow",
       "LogCrossPromoCatalogShow", "placementName:text"},
      {"LogCrossPromoCatalogClick", [] { Velkrin::LogCrossPromoCatalogClick("keno", "lobby"); },
       "LogCrossPromoCatalogClick", "LogCrossPromoCatalogClick", "toAppId:text placementName:text"},
      {"LogStartTrial", [] { Velkrin::LogStartTrial("id", "name"); }, "LogStartTrial", "LogStartTrial",
       "packageIdentifier:text packageName:text"},
      {"LogSubscribe", [] { Velkrin::LogSubscribe("id", "name"); }, "LogSubscribe", "LogSubscribe",
       "packageIdentifier:text packageName:text"},
      {"LogLevelEnd", [] { Velkrin::LogLevelEnd("SinglePlay", 5); }, "LogLevelEnd", "LogLevelEnd",
       "levelName:text duration:text"},
      {"LogSearch", [] { Velkrin::LogSearch("id", "type", "data", "uri", "3"); }, "LogSearch", "LogSearch",
       "contentId:text contentType:text contentData:text uri:text results:text"},
      {"LogView", [] { Velkrin::LogView("id", "type", "data", "USD", 1.5f); }, "LogView", "LogView",
       "contentId:text contentType:text contentData:text currency:text price:text"},
  };
  return rows;
}

TEST_F(VelkrinCatalogueTest, EveryFacadeOperationSendsItsNamesKeysAndKinds) {
  ASSERT_EQ(Catalogue().size(), 62u);
  for (const CatalogueRow& row : Catalogue()) {
    SCOPED_TRACE(row.facadeOperation);
    const std::size_t genericBefore = generic->events.size();
    const std::size_t typedBefore = typed->calls.size();
    row.log();
    ASSERT_EQ(generic->events.size(), genericBefore + 1);
    ASSERT_EQ(typed->calls.size(), typedBefore + 1);
    EXPECT_EQ(generic->events.back().name, row.genericName);
    EXPECT_EQ(KeysAndKinds(), row.keys);
    EXPECT_EQ(typed->calls.back().operation, row.typedOperation);
  }
}

TEST_F(VelkrinCatalogueTest, ValuesAreWrittenAsTheFormatSays) {
  Velkrin::LogGame("SinglePlay", "JacksBetter", 3, 15, 5, 1, true, 2, 15, 5);
  EXPECT_EQ(generic->events.back().parameters.at("hands"), "3");
  EXPECT_EQ(generic->events.back().parameters.at("contest"), "True");

  engine::Time::Advance(1.25f);
  Velkrin::LogStartupStep("boot");
  EXPECT_EQ(generic->events.back().parameters.at("stepNumber"), "1");
  EXPECT_EQ(generic->events.back().parameters.at("stepDuration"), "1.250");
  EXPECT_EQ(generic->events.back().parameters.at("totalDuration"), "1.250");

  // Under a decimal-comma culture the general and fixed texts follow it; prices never do.
  engine::Culture::SetCurrent({.name = "de-DE", .decimalSeparator = ',', .regionCurrency = "EUR"});
  Velkrin::LogSeasonalPromoClick("winter", 1.5f, "lobby", "u7");
  EXPECT_EQ(generic->events.back().parameters.at("basePrice"), "1,5");
  Velkrin::LogIapPurchase("pack1", "EUR", 4.99, "store");
  EXPECT_EQ(generic->events.back().parameters.at("price"), "4.99");
  engine::Time::Advance(0.5f);
  Velkrin::LogStartupStep("next");
  EXPECT_EQ(generic->events.back().parameters.at("stepNumber"), "2");
  EXPECT_EQ(generic->events.back().parameters.at("stepDuration"), "0,500");
}

TEST_F(VelkrinCatalogueTest, MissingValuesAreSubstitutedAsTheFacadeSays) {
  Velkrin::LogPlayerData("", "", 0, "");
  EXPECT_EQ(KeysAndKinds(), "logInType:text playerLevel:int vipLevel:text");
  EXPECT_EQ(generic->events.back().parameters.at("logInType"), "none");
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[2]), "none");

  Velkrin::LogIapPurchase(std::nullopt, "USD", 4.99, "store", "");
  const auto& purchase = generic->events.back().parameters;
  EXPECT_EQ(purchase.at("productID"), "default");
  EXPECT_EQ(purchase.at("lastGamePlayed"), "null");
  EXPECT_EQ(purchase.at("totalPurchaseCount"), "1");
  EXPECT_EQ(purchase.at("totalPurchaseAmount"), "4.99");
  // The typed call gets the empty last game as it was given.
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[10]), "");

  Velkrin::LogTutorialSkip("tutorial skipped", "keno");
  EXPECT_FALSE(generic->events.back().parameters.contains("stepName"));
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[0]), "keno");
}

TEST_F(VelkrinCatalogueTest, PurchaseCountersIncludeTheEventsOwnPurchase) {
  Velkrin::LogIapPurchase("pack1", "USD", 4.99, "store");
  Velkrin::LogIapPurchase("pack2", "USD", 19.99, "store");
  EXPECT_EQ(generic->events.back().parameters.at("totalPurchaseCount"), "2");
  EXPECT_FLOAT_EQ(std::get<float>(*generic->events.back().dictionary->Find("totalPurchaseAmount")), 4.99f + 19.99f);
  const auto& arguments = typed->calls.back().arguments;
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(arguments[4]), "2");
}

TEST_F(VelkrinCatalogueTest, TheTutorialCounterRestartsAtItsFirstStepAndAfterTheEnd) {
  engine::Time::Advance(10.0f);
  for (int i = 0; i < 3; ++i) {
    Velkrin::LogTutorialStep("step");
    engine::Time::Advance(2.0f);
  }
  Velkrin::LogTutorialComplete();
  std::vector<std::string> numbers;
  for (const auto& event : generic->events) numbers.push_back(event.parameters.at("stepNumber"));
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4"}));
  // The first step starts the clocks, though the process has run ten seconds.
  EXPECT_EQ(generic->events[0].parameters.at("stepDuration"), "0");
  EXPECT_EQ(generic->events[0].parameters.at("totalDuration"), "0");
  EXPECT_EQ(generic->events[3].parameters.at("totalDuration"), "6");
  EXPECT_EQ(generic->events[3].parameters.at("stepDuration"), "2");

  engine::Time::Advance(5.0f);
  Velkrin::LogTutorialStep("again");
  EXPECT_EQ(generic->events.back().parameters.at("stepNumber"), "1");
  EXPECT_EQ(generic->events.back().parameters.at("stepDuration"), "0");
  EXPECT_EQ(generic->events.back().parameters.at("totalDuration"), "0");
}

TEST_F(VelkrinCatalogueTest, TheExtraDictionaryOfTheOutOfCoinsEventReachesTypedServicesOnly) {
  Velkrin::LogOutOfCoinsDialogShow(3, kExtra);
  EXPECT_FALSE(generic->events.back().parameters.contains("userId"));
  EXPECT_EQ(RecordingVelkrinAdapter::ArgumentText(typed->calls.back().arguments[1]), "{userId=u7}");
}

}  // namespace
