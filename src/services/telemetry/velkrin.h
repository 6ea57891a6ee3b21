#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The analytics facade: one operation per named event. No analytics service is attached yet,
// so events are only kept in a list that tests can read.
class Velkrin {
public:
  struct RecordedEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
  };

  static void LogLevelUpPlayer(int newLevel);
  // One merged batch of poker rounds.
  static void LogGame(const std::string& game, const std::string& family, int numHands,
                      std::int64_t totalBet, std::int64_t totalWin, int denom, bool contest,
                      int gameCount, std::int64_t totalCoinsBet, std::int64_t totalCoinsWon);
  // One keno game; totalGames is the player's games played so far.
  static void LogKenoGame(const std::string& game, int totalBet, int totalWin, int denom, std::int64_t totalGames);
  static void LogDoubleUpGame(int creditsWon, int roundsPlayed, int finishingWin);
  static void LogAchievementComplete(const std::string& achievementName);
  // A popup was shown at a placement.
  static void LogDialogShow(const std::string& dialogName, const std::string& placement);

  // Start-up hook: logs the session number and the days since install; the tag is not used.
  static void Init(const std::string& tag);
  // Numbers the steps from 1 and sends each with its own and the total duration since launch
  // (real seconds, 3 decimals). Main thread.
  static void LogStartupStep(const std::string& stepName);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void LogPlayerData(const std::string& userId, const std::string& loginType, int level,
                            const std::string& vip);
  static const std::map<std::string, std::string>& UserProperties();
  // The player opened the app from a local notification.
  static void LogNotificationClick(const std::string& notificationId);
  static void LogBonusHourlyCollect(std::int64_t amount, const std::string& currency);
  // The bingo card game: a card completed, a card collected, the cards cleared.
  static void LogBellquistWin(const std::string& family, int hands, int totalBet, int totalWin, int denom);
  static void LogBellquistClaim(int totalWin);
  static void LogBellquistReset();
  // Coin purchases and the store.
  static void LogLowPurchase(double price);
  static void LogMidPurchase(double price);
  static void LogHighPurchase(double price);
  static void LogIapPurchase(const std::string& productId, const std::string& currency, double price,
                             const std::string& placement, const std::string& lastGame, const std::string& userId,
                             const std::string& sessionOrigin, const std::string& loginType);
  static void LogIapStoreImpression(const std::string& placement, const std::string& userId);
  static void LogIapClick(const std::string& productId, float price, const std::string& placement,
                          const std::string& userId);
  static void LogOutOfCoinsDialogShow(int level, const std::string& userId);
  static void LogPromoFirstTimeBuyerImpression(const std::string& productId, float price, const std::string& placement);
  static void LogPromoFirstTimeBuyerClick(const std::string& productId, float price, const std::string& placement,
                                          const std::string& userId);
  static void LogPromoFirstTimeBuyerPurchase(const std::string& productId, float price, const std::string& placement,
                                             const std::string& userId);
  static void LogSeasonalPromoPurchase(const std::string& productId, float price, const std::string& placement,
                                       const std::string& userId);
  static void LogSeasonalPromoClick(const std::string& productId, float price, const std::string& placement,
                                    const std::string& userId);
  // One ad shown, with the revenue it earned (dollars) and the caller's parameters.
  static void LogAdImpression(const std::string& placement, double revenue,
                              const std::map<std::string, std::string>& parameters);
  // An unlocked achievement's reward was collected: its member name and its configured reward.
  static void LogAchievementBonusCollect(const std::string& name, std::int64_t coins);

  static const std::vector<RecordedEvent>& RecordedEvents();
  static void ResetForTests();

  // The player accepted this version of the terms.
  static void LogTosAccepted(const std::string& version);
  // A numbered step of a new player's first session, with the seconds since the previous step and
  // since the app started.
  static void LogUserOnBoardingStep(const std::string& step);
  // The player opened a support e-mail with this title.
  static void LogSupportRequest(const std::string& title);
};
