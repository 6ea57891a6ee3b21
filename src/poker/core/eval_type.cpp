/*
 * Gives the enumerator name of a hand category by indexing a fixed list with its number, after a
 * range check.
 */
#include "poker/core/eval_type.h"

const char* EvalTypeName(EvalType eval) {
  // The names stand in numeric order, so index 24 is "None". Inserting a name in the middle would
  // shift all those after it, and one missing at the end would leave a null pointer to be
  // returned.
  static const char* const names[kEvalTypeCount] = {
      "RoyalFlush", "StraightFlush", "FourKind", "FullHouse", "Flush", "Straight", "ThreeKind",
      "TwoPair", "JacksBetter", "FiveJokers", "FourJokers", "RoyalFlush_Wilds", "FourAces",
      "Four234s", "Four5thruKs", "Four234s_A234Kicker", "FourAces_234Kicker",
      "RoyalFlush_NoWilds", "FourWilds", "FiveKind", "FourTwos_AceKicker", "FiveKind_Aces",
      "FiveKind_3thru5s", "FiveKind_6thruKs", "None", "FourAces_JQKKicker",
      "FourJQK_JQKAKicker", "KingsBetter", "Four234s_AKicker", "Four234s_234Kicker",
      "FourJQKs", "Four2thru10s", "FourAces_BlackJackKicker", "Four234s_BlackJackKicker",
      "FourKind_BlackJackKicker", "FourAcesOrJacks", "FiveKind_AceKicker", "PairAces",
      "FiveKind_1Deuce", "Four5thru10s", "FourKind_NoWild", "FourKind_LB", "FourKind_234LB",
      "FourKind_5ThruKLB"};
  const int value = static_cast<int>(eval);
  return value >= 0 && value < kEvalTypeCount ? names[value] : "";
}
