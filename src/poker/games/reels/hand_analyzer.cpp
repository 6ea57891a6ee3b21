/*
 * Turns a category that is already known into five flags, one per card position. GetCardResultMask
 * picks the route: categories that need the whole hand flag everything, groups of equal rank go
 * through FindMatchingValues with a count and a rank range, and two pair has its own search.
 * Nothing is kept between calls, and positions are tried from left to right, so the first fit
 * wins. A category without a case gives no flags.
 */
#include "poker/games/reels/hand_analyzer.h"

#include <vector>

namespace {

using Flags = HandAnalyzer::Flags;
using Cards = HandAnalyzer::Cards;

bool InRange(const Card* card, Card::Ranks min, Card::Ranks max) {
  if (!card) return false;
  return (min == Card::None || card->RankEval >= min) && (max == Card::None || card->RankEval <= max);
}

bool SameRank(const Card* a, const Card* b) { return a && b && a->RankEval == b->RankEval; }

// Card j pairs with card i by rank, or as a wild card.
bool Pairs(const Cards& cards, const Flags& wilds, int i, int j) {
  // Only card j may be the wild one, so (i, j) can pair where (j, i) does not; FindTwoPair
  // therefore tries both orders.
  return SameRank(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(j)]) ||
         wilds[static_cast<std::size_t>(j)];
}

}  // namespace

Flags HandAnalyzer::GetCardResultMask(const Cards& cards, const Flags& wilds, EvalType eval) {
  using E = EvalType;
  switch (eval) {
    case E::RoyalFlush:
    case E::StraightFlush:
    case E::FullHouse:
    case E::Flush:
    case E::Straight:
    case E::FiveJokers:
    case E::RoyalFlush_Wilds:
    case E::FourAces_234Kicker:
    case E::RoyalFlush_NoWilds:
    case E::FiveKind:
    case E::FourTwos_AceKicker:
    case E::FiveKind_Aces:
    case E::FiveKind_3thru5s:
    case E::FiveKind_6thruKs:
    case E::Four234s_234Kicker:
      return UseAllCardsMask();
    case E::FourKind: return FindFourCardsMask(cards, wilds);
    case E::ThreeKind: return FindThreeCardsMask(cards, wilds);
    case E::TwoPair: return FindTwoPair(cards, wilds);
    case E::JacksBetter: return FindTwoCardsMask(cards, wilds, Card::Jack);
    case E::FourAces: return FindFourCardsMask(cards, wilds, Card::Ace);
    case E::Four234s: return FindFourCardsMask(cards, wilds, Card::Two, Card::Four);
    case E::Four5thruKs: return FindFourCardsMask(cards, wilds, Card::Five, Card::King);
    case E::FourWilds: return FindFourCardsMask(cards, wilds, Card::Two, Card::Two);
    case E::FourJQKs: return FindFourCardsMask(cards, wilds, Card::Jack, Card::King);
    case E::Four2thru10s: return FindFourCardsMask(cards, wilds, Card::Two, Card::Ten);
    case E::PairAces: return FindTwoCardsMask(cards, wilds, Card::Ace);
    default: return UseNoCardsMask();
  }
}

Flags HandAnalyzer::FindMatchingValues(int count, const Cards& cards, const Flags& wilds, Card::Ranks min,
                                       Card::Ranks max) {
  for (int i = 0; i < 5; ++i) {
    const Card* first = cards[static_cast<std::size_t>(i)];
    // A card outside the range cannot lead a group, but it can still join one later as a wild
    // card.
    if (!InRange(first, min, max)) continue;
    Flags group{};
    group[static_cast<std::size_t>(i)] = true;
    int size = 1;
    if (size >= count) return group;
    for (int k = 0; k < 5; ++k) {
      if (k == i) continue;
      const Card* other = cards[static_cast<std::size_t>(k)];
      // A wild card joins whatever its own rank. For 2h Jd 5s 7c 9h with the 2 wild and a minimum
      // of Jack, the 2 cannot lead, Jd leads, and the 2 completes the pair.
      const bool joins = (SameRank(first, other) && InRange(other, min, max)) ||
                         (other && !SameRank(first, other) && wilds[static_cast<std::size_t>(k)]);
      if (!joins) continue;
      group[static_cast<std::size_t>(k)] = true;
      // Stops at count, so asking three of four equal cards flags the first three.
      if (++size >= count) return group;
    }
  }
  return UseNoCardsMask();
}

Flags HandAnalyzer::FindTwoPair(const Cards& cards, const Flags& wilds) {
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      if (j == i || !Pairs(cards, wilds, i, j)) continue;
      for (int k = 0; k < 5; ++k)
        for (int l = 0; l < 5; ++l) {
          // The four positions must differ, but the two pairs may share a rank. In 3c 8h Kd 8s Kc,
          // position 0 pairs with nothing, 1 finds 3, then 2 finds 4, which gives .xxxx.
          if (k == l || k == i || k == j || l == i || l == j || !Pairs(cards, wilds, k, l)) continue;
          return MakeMask({i, j, k, l});
        }
    }
  return UseNoCardsMask();
}

Flags HandAnalyzer::MakeMask(std::initializer_list<int> positions) {
  Flags mask{};
  // Positions outside 0 to 4 are dropped instead of being written past the array.
  for (int p : positions)
    if (p >= 0 && p < 5) mask[static_cast<std::size_t>(p)] = true;
  return mask;
}
