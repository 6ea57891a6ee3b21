/*
 * Looks up a game type's name in a table indexed by its enum value: 14 gives "JokerPokerKB", while
 * -1 or 25 gives an empty string.
 */
#include "shell/poker_game_type.h"

std::string PokerGameType::Name(Type type) {
  // The order must follow the enum values. Raising kTypeCount without adding a name would leave a
  // null pointer here, which cannot become a string.
  static constexpr const char* kNames[kTypeCount] = {
      "JacksBetter",     "Bonus",          "BonusDeluxe",           "DoubleBonus",
      "DoubleDoubleBonus", "TripleDoubleBonus", "DeucesWild",     "DeucesWildBonus",
      "SuperDoubleDoubleBonus", "TripleTripleBonus", "WhiteHotAces", "DeucesWildDoubleBonus",
      "DeucesWildSuperBonus", "SuperAcesBonus", "JokerPokerKB",     "JokerPoker2P",
      "JokerPoker2PAC",  "AcesAndFaces",   "RoyalAcesBonus",        "LooseDeuces",
      "TripleBonus",     "BlackJackBonus", "SuperDoubleBonus",      "USA",
      "TripleBonusPlus"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < kTypeCount ? kNames[index] : std::string();
}
