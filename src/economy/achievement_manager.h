#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"

// Permanent achievements: the rules of one achievement (stages, lock state, reward collection)
// kept in stored settings. Only achievements with an entry in AchievementsConfig exist; every
// operation on one without an entry does nothing. Main thread only.
class AchievementManager {
public:
  // Values are stored and sent to analytics, so they are fixed.
  enum class Achievement : int {
    Rookie = 0, UpAndComer = 1, KwRegular = 2, BuyIn = 3, AnteUp = 4, LongHaul = 5,
    LivingLegend = 6, OnYourAGame = 7, Noobie = 8, InItToWinIt = 9, CardavelStar = 10,
    PairOfQueens = 11, ToiletFlush = 12, AcesUp = 13, Ducks = 14, Kicker = 15, TheNuts = 16,
    UnderDog = 17, PocketRockets = 18, PocketPair = 19, BigBet = 20, CGame = 21, ColdDeck = 22,
    OffSuit = 23, PotHead = 24, Grind = 25, TimeBank = 26, Stacks = 27, Brasswell = 28,
    MrHouse = 29, DenomDemon = 30, BellquistMaster = 31,
  };
  static constexpr int AchievementCount = 32;

  // One configured achievement; its state lives under its three stored-settings keys.
  struct AchievementInformation {
    static constexpr const char* LockedState = " Locked State.";
    static constexpr const char* StagesToUnlock = " Stages To Unlock.";
    static constexpr const char* CollectedState = " Collected State";

    std::string Title;
    std::string Description;
    int Reward = 0;
    std::string AddressablePath;
    int TotalStagesToUnlock = 1;
    std::string stagesToUnlockKey;
    Achievement AchievementValue = Achievement::Rookie;
    std::string lockedKey;
    std::string coinCollectionAvailableKey;

    // Absent or 0 in the unlocked flag.
    bool Locked() const;
    int StagesLeftToUnlock() const;
    void SetStagesLeftToUnlock(int stages) const;
    // False while locked; else true until the reward is collected.
    bool CoinCollectionAvailable() const;
    void SetCoinCollectionAvailable(bool available) const;
    bool IsTimeRelated() const { return AchievementValue == Achievement::TimeBank; }
    bool IsCoinRelated() const;

    // Counts one stage, or unlocks at once when bypassStages.
    void UnlockStage(bool bypassStages) const;
    // Locks it again with its full stages and its reward marked collected, so a new unlock
    // pays nothing.
    void ReLock() const;
    // Pays the reward once: the collected flag and the coins commit in one transaction.
    bool CollectCoins() const;
  };

  // The app's achievements feature is on and no contest runs.
  static bool Enabled();
  // Forces Enabled for tests of callers; none restores the rule.
  static void SetEnabled(std::optional<bool> enabled);

  static void UnlockAchievement(Achievement achievement, bool forceUnlock = false);
  static void ReLockAchievement(Achievement achievement);
  // Null when it has no entry.
  static const AchievementInformation* GetAchievementInformation(Achievement achievement);
  // False when it has no entry.
  static bool GetLockedState(Achievement achievement);
  static bool IsUnlocked(Achievement achievement);
  static std::string GetSpriteAssetPath(const AchievementInformation* record);
  // In table order.
  static std::vector<const AchievementInformation*> ReturnAchievementInformations();
  static int GetAmountOfAchievementsWithAvailableCollections();
  static int ReturnCoinsNeededForAchievement(Achievement achievement);
  static int ReturnCoinsNeededForAchievement(const AchievementInformation& record);
  static void UnlockLevelUpAchievements();
  static void UnlockOpenAchievementStage();

  // Gives a configured achievement a new stage count (tests of callers).
  static void Configure(Achievement achievement, int stages);

  static const char* NameOf(Achievement achievement);
  static engine::Event<Achievement>& OnAchievementUnlocked();
  static void ResetForTests();
};

// The table of configured achievements, in the order the list shows them.
class AchievementsConfig {
public:
  static std::map<AchievementManager::Achievement, AchievementManager::AchievementInformation>& Achievements();
  // The shipped table back in place (tests that edit it).
  static void ResetForTests();
};
