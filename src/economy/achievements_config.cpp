// The shipped achievement table: what each achievement is called, what it pays and how many
// counted events unlock it.
#include <string>

#include "economy/achievement_manager.h"

namespace {

using Achievement = AchievementManager::Achievement;
using Information = AchievementManager::AchievementInformation;

// Holds only what is written by hand for an achievement; ShippedTable derives the picture path and
// the setting keys. Plain character pointers to literals let the whole array be constexpr.
struct Row {
  Achievement achievement;
  const char* title;
  const char* description;
  int reward;
  int stages;
};

// Stages follow what counts them: hands played, level-ups, app openings, won and lost hands;
// single events and thresholds count once. Rewards rise with the stages.
constexpr Row kRows[] = {
    {Achievement::Rookie, "Rookie", "Play your first hand.", 500, 1},
    {Achievement::UpAndComer, "Up And Comer", "Open the app on 7 days.", 2000, 7},
    {Achievement::KwRegular, "Kw Regular", "Open the app on 30 days.", 5000, 30},
    {Achievement::BuyIn, "Buy In", "Play 100 hands.", 5000, 100},
    {Achievement::AnteUp, "Ante Up", "Play 1,000 hands.", 10000, 1000},
    {Achievement::LongHaul, "Long Haul", "Play 10,000 hands.", 50000, 10000},
    {Achievement::LivingLegend, "Living Legend", "Play 100,000 hands.", 250000, 100000},
    {Achievement::OnYourAGame, "On Your A Game", "Win 100 hands.", 5000, 100},
    {Achievement::Noobie, "Noobie", "Level up 5 times.", 1000, 5},
    {Achievement::InItToWinIt, "In It To Win It", "Level up 25 times.", 2500, 25},
    {Achievement::CardavelStar, "Cardavel Star", "Level up 100 times.", 5000, 100},
    {Achievement::PairOfQueens, "Pair Of Queens", "Win with a pair of queens.", 500, 1},
    {Achievement::ToiletFlush, "Toilet Flush", "Miss a royal flush by one card.", 500, 1},
    {Achievement::AcesUp, "Aces Up", "Win two pair with a pair of aces.", 500, 1},
    {Achievement::Ducks, "Ducks", "Win with three twos.", 500, 1},
    {Achievement::Kicker, "Kicker", "Win a four of a kind with its kicker.", 500, 1},
    {Achievement::TheNuts, "The Nuts", "Win the top award.", 500, 1},
    {Achievement::UnderDog, "Under Dog", "Hold every card of the deal and draw a royal flush.", 500, 1},
    {Achievement::PocketRockets, "Pocket Rockets", "Win with three aces.", 500, 1},
    {Achievement::PocketPair, "Pocket Pair", "Be dealt two pair.", 500, 1},
    {Achievement::BigBet, "Big Bet", "Bet the maximum.", 500, 1},
    {Achievement::CGame, "C Game", "Lose 10 hands in a row.", 500, 1},
    {Achievement::ColdDeck, "Cold Deck", "Lose 50 hands.", 5000, 50},
    {Achievement::OffSuit, "Off Suit", "Lose with all four suits in your hand.", 500, 1},
    {Achievement::Grind, "Grind", "Play for an hour in one sitting.", 500, 1},
    {Achievement::TimeBank, "Time Bank", "Play for 10 hours.", 500, 1},
    {Achievement::Stacks, "Stacks", "Hold 10,000 coins.", 500, 1},
    {Achievement::Brasswell, "Brasswell", "Hold 100,000 coins.", 500, 1},
    {Achievement::MrHouse, "Mr House", "Hold 1,000,000 coins.", 500, 1},
    {Achievement::DenomDemon, "Denom Demon", "Play at the highest denomination.", 500, 1},
    {Achievement::BellquistMaster, "Bellquist Master", "Complete a bingo card.", 500, 1},
};

// Expands each row into a full record, keyed by achievement. The map orders records by enumerator
// value, so the order of kRows does not reach the callers. A second row for the same achievement
// would silently replace the first, and an enumerator without a row is simply absent from the
// table.
std::map<Achievement, Information> ShippedTable() {
  std::map<Achievement, Information> table;
  for (const Row& row : kRows) {
    // One name feeds the picture path and all three keys: Rookie gives "Achievements/Rookie" and
    // keys that start with "Rookie" and end in the suffixes from Information. Changing what NameOf
    // returns therefore changes all four together, and values stored under the old keys would no
    // longer be found.
    const std::string member = AchievementManager::NameOf(row.achievement);
    // Designated initialisers must follow the order in which Information declares its members, so
    // a field added here has to keep to that order.
    table[row.achievement] = Information{
        .Title = row.title,
        .Description = row.description,
        .Reward = row.reward,
        .AddressablePath = "Achievements/" + member,
        .TotalStagesToUnlock = row.stages,
        .stagesToUnlockKey = member + Information::StagesToUnlock,
        .AchievementValue = row.achievement,
        .lockedKey = member + Information::LockedState,
        .coinCollectionAvailableKey = member + Information::CollectedState,
    };
  }
  return table;
}

}  // namespace

// The table is built on the first call, so other static initialisers may use it whatever order
// they run in. The reference is mutable: a change made through it is seen by later callers until
// ResetForTests.
std::map<Achievement, Information>& AchievementsConfig::Achievements() {
  static std::map<Achievement, Information> table = ShippedTable();
  return table;
}

// Replaces the contents of the same map, so a reference to the map stays valid, but a pointer to
// one of its records from before the call does not.
void AchievementsConfig::ResetForTests() { Achievements() = ShippedTable(); }
