#pragma once

#include <cstdint>

#include "economy/xp_level_data.h"
#include "engine/event.h"

// Experience and level of the current player's record. Main thread only; events are raised
// inside AddXP and LevelUp.
class XPManager {
public:
  using XpChangeHandler = engine::Event<int>::Handler;
  using LevelChangeHandler = engine::Event<int>::Handler;

  // The XP to display (capped at the table's maximum).
  static inline engine::Event<int> XPChanged;
  // The new level.
  static inline engine::Event<int> LevelChanged;

  static int UserXP();
  static void SetUserXP(int xp);
  static int UserLevel();
  static void SetUserLevel(int level);

  // What an addition of experience stored: the experience to show and the level it reached.
  struct Gain {
    bool stored = false;
    int shownXp = 0;
    // 0 when no level was reached.
    int newLevel = 0;
    // What that level paid.
    std::int64_t levelCoins = 0;
  };

  // Several levels gained at once give one level-up, straight to the final level.
  static void AddXP(int amount);
  // AddXP's stored part, announcing nothing: the experience, and a level it reaches with that
  // level's coins, in one stored transaction. For rounds that store their outcome before they
  // show it.
  static Gain StoreXP(int amount);
  // AddXP's events for a gain stored earlier: XPChanged, then the level-up's announcements.
  static void Announce(const Gain& gain);
  // Stores the level and pays its row's coins in one stored transaction, then announces it.
  static void LevelUp(int newLevel);

  // nullptr when the level has no row or there is no table.
  static const XPLevelData* GetCurrentLevelData();
  static std::int64_t GetXpLeftForLevelUp();
  static std::int64_t GetPayoutForLevelUp();
  // 0 to 100 of the player's own XP; the argument is not used.
  static float GetLevelPercentage(int xp);

  static void ResetForTests();

private:
  // The coins paid.
  static std::int64_t StoreLevel(int newLevel);
  static void AnnounceLevel(int newLevel);
};
