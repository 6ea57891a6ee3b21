#pragma once

#include <string>

// The video poker game types. Paytables key their configurations by them, and leaderboard and
// contest records carry them by number or name, so the type sits below both.
struct PokerGameType {
  enum Type : int {
    JacksBetter = 0,
    Bonus = 1,
    BonusDeluxe = 2,
    DoubleBonus = 3,
    DoubleDoubleBonus = 4,
    TripleDoubleBonus = 5,
    DeucesWild = 6,
    DeucesWildBonus = 7,
    SuperDoubleDoubleBonus = 8,
    TripleTripleBonus = 9,
    WhiteHotAces = 10,
    DeucesWildDoubleBonus = 11,
    DeucesWildSuperBonus = 12,
    SuperAcesBonus = 13,
    JokerPokerKB = 14,
    JokerPoker2P = 15,
    JokerPoker2PAC = 16,
    AcesAndFaces = 17,
    RoyalAcesBonus = 18,
    LooseDeuces = 19,
    TripleBonus = 20,
    BlackJackBonus = 21,
    SuperDoubleBonus = 22,
    USA = 23,
    TripleBonusPlus = 24,
  };
  static constexpr int kTypeCount = 25;

  // The member name ("JacksBetter"), as logs write a game type; empty outside the enumeration.
  static std::string Name(Type type);
};
