/*
 * Holds one read-only table that pairs a sample call of each catalogued facade operation with the
 * event it must produce. A test walks the rows, runs each call against recording adapters and
 * compares what arrived with the row's names and key list. The two receivers are described apart
 * because the hub sends a method name and a dictionary to some services and a typed method call to
 * the others, and the two names can differ. Rows state names, keys and kinds but no values, so a
 * wrong value has to be caught by a separate test.
 */
#pragma once

// The facade's operations with sample arguments and what generic and typed services receive
// for each: shared by the catalogue test and the adapters' tests.

#include <functional>
#include <vector>

#include "services/telemetry/velkrin.h"

namespace velkrin_test {

using Tolvane::UserLoginMethod;

// One expectation. The strings are plain pointers, here to literals, so they stay valid as long as
// the static table; text built at run time would have to be kept alive elsewhere. Field order
// matters because the rows are filled by position: four of the five members have the same pointer
// type, so the compiler would accept two of them swapped.
struct CatalogueRow {
  // Labels the row in a failure message through SCOPED_TRACE. It is not compared with anything, so
  // it may differ from the name the event arrives under.
  const char* facadeOperation;
  // Runs the sample call. The lambdas capture nothing and reach the facade through its static
  // methods, so adapters must be installed before a row is run. Running a row also changes shared
  // state: the purchase row adds to the purchase counters, and the tutorial rows move the tutorial
  // counter. That changes values but no keys or kinds, so the rows can run one after another on
  // one fixture.
  std::function<void()> log;
  // The method name that accompanies the dictionary. It follows the event, not the facade call:
  // LogVIPTierIncrease arrives as LogVIPLevelUp, and LogAddToCart arrives as LogAddToWishlist, so
  // in the second case two facade calls share one name.
  const char* genericName;
  // The typed method expected on the agent. It equals genericName except in the three
  // first-time-buyer rows: there the generic form keeps LogPromoFirstTimeBuyerClick, for example,
  // while typed services get LogPromoIapClick. A renamed event therefore has to be checked against
  // both fields.
  const char* typedOperation;
  // Keys of the generic dictionary in iteration order, each as key:kind with single spaces
  // between. The test compares the whole string, so order, case and spacing count. An empty string
  // means a dictionary without entries, while "null" means no dictionary at all, as for
  // LogSupportRequest. A kind belongs to the event, not to the key: hands is text in LogGame but
  // int in LogBellquistWin, and totalBet is long in the first and int in the second.
  const char* keys;
};

// Sample for the two operations that accept a caller's dictionary, with opposite results in the
// generic form. LogAdImpression sends it as the whole event, so its row expects userId:text;
// LogOutOfCoinsDialogShow leaves it out there, so its row expects only playerLevel:int. Being
// inline, it is one object for all source files that include this header, so it has to stay
// unchanged between rows and tests.
inline const Tolvane::Params kExtra = Tolvane::MakeParams({{"userId", std::string("u7")}});

// Every facade operation: what generic services and typed services receive.
inline const std::vector<CatalogueRow>& Catalogue() {
  // Built on the first call and kept until the program ends. Some sample arguments decide which
  // keys appear: LogPlayerData needs a non-empty user id, because an empty one would drop
  // playerID. Others show what is filled in on the way: LogStartupStep gets a name but yields four
  // keys, and LogAppRatingPromptComplete gets one number but yields rating and maxRating.
  // LogIapClick is given 1.5f although no price key is listed, because the price goes to typed
  // services only. A new row also needs the row count in the catalogue test raised.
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
  // Returned by reference, so callers share one vector and no std::function is copied; the static
  // lifetime keeps the reference valid after the call.
  return rows;
}

}  // namespace velkrin_test
