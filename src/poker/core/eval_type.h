#pragma once

// Hand category; keys paytable rows, labels, pay grids, sounds and game logs.
// The values are stored in logs and scene data: never renumber them.
enum class EvalType : int {
  RoyalFlush = 0,
  StraightFlush = 1,
  FourKind = 2,
  FullHouse = 3,
  Flush = 4,
  Straight = 5,
  ThreeKind = 6,
  TwoPair = 7,
  JacksBetter = 8,
  FiveJokers = 9,
  FourJokers = 10,
  RoyalFlush_Wilds = 11,
  FourAces = 12,
  Four234s = 13,
  Four5thruKs = 14,
  Four234s_A234Kicker = 15,
  FourAces_234Kicker = 16,
  RoyalFlush_NoWilds = 17,
  FourWilds = 18,
  FiveKind = 19,
  FourTwos_AceKicker = 20,
  FiveKind_Aces = 21,
  FiveKind_3thru5s = 22,
  FiveKind_6thruKs = 23,
  None = 24,
  FourAces_JQKKicker = 25,
  FourJQK_JQKAKicker = 26,
  KingsBetter = 27,
  Four234s_AKicker = 28,
  Four234s_234Kicker = 29,
  FourJQKs = 30,
  Four2thru10s = 31,
  FourAces_BlackJackKicker = 32,
  Four234s_BlackJackKicker = 33,
  FourKind_BlackJackKicker = 34,
  FourAcesOrJacks = 35,
  FiveKind_AceKicker = 36,
  PairAces = 37,
  FiveKind_1Deuce = 38,
  Four5thru10s = 39,
  FourKind_NoWild = 40,
  FourKind_LB = 41,
  FourKind_234LB = 42,
  FourKind_5ThruKLB = 43,
};

inline constexpr int kEvalTypeCount = 44;

// The enumerator's name as written above ("RoyalFlush_NoWilds"); empty for values outside 0-43.
const char* EvalTypeName(EvalType eval);
