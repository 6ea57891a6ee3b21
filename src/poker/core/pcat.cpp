/*
 * Tests five card codes against one numbered poker category at a time. evaluate installs the wild
 * list, then picks a case that combines the eval_card_* building blocks with limits on the ranks
 * they report. The blocks read face or suit values that are computed together and reused until a
 * code or the wild list changes. Because wild cards sort above the natural ones, a block can
 * switch on the wild count and then ask how many naturals must match. The LB tests also leave two
 * card positions in the object, which the next such test overwrites.
 */
#include "poker/core/pcat.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Base value for a card on the wild list: position i gets 123 + i, so two listed wilds never equal
// each other, a natural rank of 0 to 12 or the joker. The bare number is also reported as the rank
// of a group that wilds fill alone.
constexpr int kAllWild = 123;
constexpr int kJoker = 52;
constexpr int kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kTen = 8, kJack = 9,
              kQueen = 10, kKing = 11, kAce = 12;

// Codes run through 13 ranks per suit, Two first: 22 % 13 = 9 is a Jack. The joker keeps 52, since
// 52 % 13 would make it a Two.
int RankOf(int code) { return code < 0 ? -1 : code == kJoker ? kJoker : code % 13; }

int CodeAt(std::span<const int> c, int i) {
  return i < static_cast<int>(c.size()) ? c[i] : -1;
}

// Up to two pairs, p1 the higher. Four equal cards count as two pairs with p1 == p2, three equal
// cards as one pair.
struct Scan {
  int pairs = 0;
  int p1 = -1;
  int p2 = -1;
};

template <typename V>
Scan PairScan(const V& v) {
  Scan scan;
  int hi = 4;
  // Walks down from the top and jumps two entries after a match, so no card is used twice. Sorted
  // 4 4 K K K gives the Kings at v[4] and v[3], passes the odd King and then finds the Fours.
  while (hi >= 1 && scan.pairs < 2) {
    if (v[hi].value == v[hi - 1].value && v[hi].value != -1) {
      (scan.pairs == 0 ? scan.p1 : scan.p2) = v[hi].value;
      ++scan.pairs;
      hi -= 2;
    } else {
      --hi;
    }
  }
  return scan;
}

template <typename V>
bool AllEqual(const V& v, int from, int to) {
  // Empty entries never form a group, however many there are.
  if (v[from].value == -1) return false;
  for (int i = from + 1; i <= to; ++i)
    if (v[i].value != v[from].value) return false;
  return true;
}

// Equal values are adjacent in a sorted hand, so three starting points cover it. rank is written
// only on success.
template <typename V>
bool NaturalThree(const V& v, int& rank) {
  for (int from = 0; from <= 2; ++from) {
    if (AllEqual(v, from, from + 2)) {
      rank = v[from].value;
      return true;
    }
  }
  return false;
}

template <typename V>
bool NaturalFour(const V& v, int& rank) {
  for (int from = 0; from <= 1; ++from) {
    if (AllEqual(v, from, from + 3)) {
      rank = v[from].value;
      return true;
    }
  }
  return false;
}

bool Contains(std::span<const int> list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr std::array<int, 1> kAces{kAce};
constexpr std::array<int, 3> k234{kTwo, kThree, kFour};
constexpr std::array<int, 4> k234A{kTwo, kThree, kFour, kAce};
constexpr std::array<int, 3> kJQK{kJack, kQueen, kKing};
constexpr std::array<int, 4> kJQKA{kJack, kQueen, kKing, kAce};
constexpr std::array<int, 9> k5ThruK{kFive, kSix, 5, 6, 7, kTen, kJack, kQueen, kKing};
constexpr std::array<int, 9> k2Thru10{kTwo, kThree, kFour, kFive, kSix, 5, 6, 7, kTen};
constexpr std::array<int, 6> k5Thru10{kFive, kSix, 5, 6, 7, kTen};

}  // namespace

// Five entries, sorted for every new hand and wild list: a network of selects, as the order of
// dealt cards is a coin toss for a branch. Equal values are equal entries, so any sort gives
// the same list.
void PCat::SortValues(CardVal (&v)[5]) {
  std::int64_t k[5];
  // The wild flag rides in the lowest bit, so one integer comparison orders value and flag
  // together. A joker becomes 52 * 2 + 1 = 105 and an empty entry -2, which the shift at the end
  // turns back into 52 and -1.
  for (int i = 0; i < 5; ++i) k[i] = static_cast<std::int64_t>(v[i].value) * 2 + (v[i].isWild ? 1 : 0);
  const auto order = [&k](int a, int b) {
    const std::int64_t low = std::min(k[a], k[b]);
    k[b] = std::max(k[a], k[b]);
    k[a] = low;
  };
  order(0, 3);
  order(1, 4);
  order(0, 2);
  order(1, 3);
  order(0, 1);
  order(2, 4);
  order(1, 2);
  order(3, 4);
  order(2, 3);
  for (int i = 0; i < 5; ++i) v[i] = {static_cast<int>(k[i] >> 1), (k[i] & 1) != 0};
}

// An empty position is never wild, even if the list should hold -1.
bool PCat::IsListedWild(int code) const { return code != -1 && Contains(wildcards, code); }

// Codes are compared by position, so the same cards in another order are computed again. The flag
// matters on the first call: the initial codes are all -1 and would match an empty hand.
bool PCat::CacheHolds(std::span<const int> c) const {
  if (!cacheValid_) return false;
  for (int i = 0; i < 5; ++i)
    if (cachedCodes_[i] != CodeAt(c, i)) return false;
  return cachedWilds_ == wildcards;
}

// The reference points into the cache, so asking for another hand or wild list overwrites what it
// refers to.
const PCat::Values& PCat::FaceValues(std::span<const int> c) const {
  if (!CacheHolds(c)) FillCache(c);
  return cachedFace_;
}

const PCat::Values& PCat::SuitValues(std::span<const int> c) const {
  if (!CacheHolds(c)) FillCache(c);
  return cachedSuit_;
}

// Faces and suits share one key, so both have to be refreshed whenever the key is stored.
void PCat::FillCache(std::span<const int> c) const {
  for (int i = 0; i < 5; ++i) cachedCodes_[i] = CodeAt(c, i);
  cachedWilds_ = wildcards;
  cachedFace_ = ComputeFaceValues(c);
  cachedSuit_ = ComputeSuitValues(c);
  cacheValid_ = true;
}

// With the Twos listed, 2 2 7 7 7 turns into 5 5 5 123 124 and a wild count of two. The list is
// checked before the joker, so a listed joker also gets a value of its own.
PCat::Values PCat::ComputeFaceValues(std::span<const int> c) const {
  Values out;
  for (int i = 0; i < 5; ++i) {
    const int code = CodeAt(c, i);
    if (IsListedWild(code)) {
      out.v[i] = {kAllWild + i, true};
    } else {
      out.v[i] = {RankOf(code), code == kJoker};
    }
    if (out.v[i].isWild) ++out.wilds;
  }
  SortValues(out.v);
  return out;
}

PCat::Values PCat::ComputeSuitValues(std::span<const int> c) const {
  Values out;
  for (int i = 0; i < 5; ++i) {
    const int code = CodeAt(c, i);
    if (IsListedWild(code)) {
      out.v[i] = {kAllWild + i, true};
    } else if (code == kJoker) {
      // Natural suits are 0 to 3, so 4 sorts the joker above them.
      out.v[i] = {4, true};
    } else {
      out.v[i] = {code / 13, false};
    }
    if (out.v[i].isWild) ++out.wilds;
  }
  SortValues(out.v);
  return out;
}

void PCat::ResetLB() {
  isLB = false;
  card1LB = -1;
  card2LB = -1;
}

bool PCat::havefivecards(std::span<const int> c) const {
  for (int i = 0; i < 5; ++i)
    if (CodeAt(c, i) == -1) return false;
  return true;
}

bool PCat::eval_card_flush(std::span<const int> c) const {
  const Values& s = SuitValues(c);
  int rank = 0;
  switch (s.wilds) {
    case 0: return AllEqual(s.v, 0, 4);
    case 1: return NaturalFour(s.v, rank);
    case 2: return NaturalThree(s.v, rank);
    case 3: return PairScan(s.v).pairs > 0;
    default: return true;
  }
}

// low and high are the extremes of the natural cards, not of the completed straight: two wilds
// with T J Q give 8 and 10. An Ace used below the Two is reported as low = 12, with high the top
// of the other naturals. Both stay unwritten on failure.
bool PCat::eval_card_order(std::span<const int> c, int& low, int& high) const {
  const Values& f = FaceValues(c);
  const int naturals = 5 - f.wilds;
  // A lone natural fits some straight, so its rank serves as both bounds and a caller can still
  // demand Ten or higher.
  if (f.wilds >= 4) {
    low = high = f.wilds == 4 ? f.v[0].value : kAllWild;
    return true;
  }
  // Sorted ascending with wild values on top, so the naturals are v[0..naturals-1].
  for (int i = 1; i < naturals; ++i)
    if (f.v[i].value == f.v[i - 1].value) return false;
  const int h = f.v[naturals - 1].value;
  const int l = f.v[0].value;
  // The ranks are distinct by now, so a span of at most 4 leaves only gaps that the wilds can
  // fill.
  if (h - l <= 4) {
    low = l;
    high = h;
    return true;
  }
  const int s = f.v[naturals - 2].value;
  // A 2 3 4 5 is 0 1 2 3 12: the span is 12, but s = 3 and s - l = 3 fit below the Ace. With K A 2
  // 3 4, s is 11 and the hand fails, so a run cannot wrap round the Ace.
  if (h == kAce && s >= kTwo && s <= kFive && s - l <= 3) {
    low = kAce;
    high = s;
    return true;
  }
  return false;
}

int PCat::eval_card_pair(std::span<const int> c, int& p1, int& p2) const {
  const Values& f = FaceValues(c);
  const Scan scan = PairScan(f.v);
  const int naturals = 5 - f.wilds;
  p1 = scan.p1;
  p2 = scan.p2;
  switch (f.wilds) {
    case 0:
      return scan.pairs;
    case 1: {
      const int highest = f.v[naturals - 1].value;
      if (scan.pairs == 0) {
        // Without a natural pair the wild joins the highest card.
        p1 = highest;
        return 1;
      }
      if (scan.pairs == 1) {
        if (highest != p1) {
          p2 = highest;
        } else {
          // The highest card belongs to the pair itself. With K K K 9 the wild makes a fourth
          // King, which counts as two pairs of Kings; with K K 9 4 it pairs the 9.
          int count = 0;
          for (int i = 0; i < naturals; ++i) count += f.v[i].value == p1;
          if (count >= 3) {
            p2 = p1;
          } else {
            p2 = -1;
            for (int i = naturals - 1; i >= 0; --i) {
              if (f.v[i].value != p1) {
                p2 = f.v[i].value;
                break;
              }
            }
          }
        }
      }
      return 2;
    }
    case 2:
    case 3:
      // Each of the two highest naturals takes a wild of its own.
      p1 = f.v[naturals - 1].value;
      p2 = f.v[naturals - 2].value;
      return 2;
    default:
      p1 = p2 = kAllWild;
      return 2;
  }
}

bool PCat::eval_card_3kind(std::span<const int> c, int& t) const {
  const Values& f = FaceValues(c);
  switch (f.wilds) {
    case 0: return NaturalThree(f.v, t);
    case 1: {
      const Scan scan = PairScan(f.v);
      t = scan.p1;
      return scan.pairs > 0;
    }
    // Three naturals fill v[0] to v[2], so this is the highest of them.
    case 2: t = f.v[2].value; return true;
    default: t = kAllWild; return true;
  }
}

bool PCat::eval_card_4kind(std::span<const int> c, int& q, bool returnLowest) const {
  const Values& f = FaceValues(c);
  switch (f.wilds) {
    case 0: return NaturalFour(f.v, q);
    case 1: return NaturalThree(f.v, q);
    case 2: {
      const Scan scan = PairScan(f.v);
      q = scan.p1;
      return scan.pairs > 0;
    }
    // Either of the two naturals can take the three wilds. With a 9 and a King, returnLowest gives
    // 7 and otherwise the result is 11; the overload limited to certain ranks asks for the lowest.
    case 3: q = returnLowest ? f.v[0].value : f.v[1].value; return true;
    default: q = kAllWild; return true;
  }
}

// Four or more wilds satisfy any rank list, and an empty kicker list asks for no kicker. A kicker
// must differ in rank from the four: with four Fours, k234 accepts a Two or a Three but not the
// Fours themselves.
bool PCat::eval_card_4kind(std::span<const int> c, std::span<const int> ranks,
                           std::span<const int> kickers) const {
  int q = -1;
  if (!eval_card_4kind(c, q, true)) return false;
  if (q != kAllWild && !Contains(ranks, q)) return false;
  if (kickers.empty()) return true;
  for (int i = 0; i < 5; ++i) {
    const int rank = RankOf(CodeAt(c, i));
    if (rank != q && Contains(kickers, rank)) return true;
  }
  return false;
}

// rank is kept apart from f because the case without wilds sets it before the outcome is known; f
// stays -1 on failure.
bool PCat::eval_card_5kind(std::span<const int> c, int& f) const {
  const Values& v = FaceValues(c);
  f = -1;
  int rank = -1;
  bool ok = false;
  switch (v.wilds) {
    case 0: ok = AllEqual(v.v, 0, 4); rank = v.v[0].value; break;
    case 1: ok = NaturalFour(v.v, rank); break;
    case 2: ok = NaturalThree(v.v, rank); break;
    case 3: {
      const Scan scan = PairScan(v.v);
      ok = scan.pairs > 0;
      rank = scan.p1;
      break;
    }
    case 4: ok = true; rank = v.v[0].value; break;
    default: ok = true; rank = kAllWild; break;
  }
  if (ok) f = rank;
  return ok;
}

// Compares face ranks and ignores the wild list. Five empty entries match as well, so the caller
// also checks that the first code is a joker.
bool PCat::eval_card_5kind_natural(std::span<const int> c) const {
  const int rank = RankOf(CodeAt(c, 0));
  for (int i = 1; i < 5; ++i)
    if (RankOf(CodeAt(c, i)) != rank) return false;
  return true;
}

bool PCat::eval_card_fullhouse(std::span<const int> c) const {
  const Values& f = FaceValues(c);
  const Scan scan = PairScan(f.v);
  int three = -1;
  switch (f.wilds) {
    case 0:
      // K K K K 4 has three Kings and two scanned pairs, but both pairs are Kings, so the rank
      // comparison rejects it.
      return NaturalThree(f.v, three) && scan.pairs == 2 &&
             (scan.p1 != three || scan.p2 != three);
    // K K 4 4 and a wild pass by the two pairs. K K K 4 and a wild pass too, although they also
    // make four Kings, so the row order of the paytable decides which category is named.
    case 1: return NaturalThree(f.v, three) || scan.pairs == 2;
    case 2: return scan.pairs > 0;
    default: return true;
  }
}

// Accepts three of a kind up to Ten when two other cards, Ace as 1, add up to its rank. For 9 A 9
// 8 9, t is 7 and 1 + 8 equals t + 2, so positions 1 and 3 are stored. They are written only on
// success; the callers run ResetLB first.
bool PCat::eval_card_3kind_LB(std::span<const int> c) {
  int t = -1;
  if (!eval_card_3kind(c, t) || t > kTen) return false;
  int sum = 0;
  int added = 0;
  int first = -1;
  for (int i = 0; i < 5; ++i) {
    const int rank = RankOf(CodeAt(c, i));
    if (rank == t) continue;
    sum += rank == kAce ? 1 : rank + 2;
    if (added++ == 0) {
      first = i;
      continue;
    }
    if (sum == t + 2) {
      isLB = true;
      card1LB = first;
      card2LB = i;
      return true;
    }
  }
  return false;
}

// A real four of a kind is tried first and leaves isLB false, which tells the two ways of passing
// apart.
bool PCat::eval_card_4kind_LB(std::span<const int> c) {
  ResetLB();
  int q = -1;
  if (eval_card_4kind(c, q, false)) return true;
  int t = -1;
  if (eval_card_3kind(c, t) && t <= kTen) return eval_card_3kind_LB(c);
  return false;
}

bool PCat::eval_card_4kind234_LB(std::span<const int> c) {
  ResetLB();
  if (eval_card_4kind(c, k234, {})) return true;
  int t = -1;
  if (eval_card_3kind(c, t) && t <= kFour) return eval_card_3kind_LB(c);
  return false;
}

bool PCat::eval_card_4kind5thruK_LB(std::span<const int> c) {
  ResetLB();
  if (eval_card_4kind(c, k5ThruK, {})) return true;
  int t = -1;
  // Jacks, Queens and Kings pass only as a real four, since the sum rule stops at Ten.
  if (eval_card_3kind(c, t) && t >= kFive && t <= kTen) return eval_card_3kind_LB(c);
  return false;
}

// 9 and 22 are the Jacks of the first two suits. The match is by exact code, so a wild card cannot
// stand in.
bool PCat::HasBlackJack(std::span<const int> c) {
  for (int i = 0; i < 5; ++i) {
    const int code = CodeAt(c, i);
    if (code == 9 || code == 22) return true;
  }
  return false;
}

bool PCat::HasFourJacks(std::span<const int> c) {
  // first() needs a count within the span, hence the min for hands shorter than five.
  for (const int jack : {9, 22, 35, 48})
    if (!Contains(c.first(std::min<std::size_t>(c.size(), 5)), jack)) return false;
  return true;
}

// isLB is cleared for every category, but the two positions only by the LB tests, so they mean
// something only while isLB is true.
bool PCat::evaluate(std::span<const int> c, std::span<const int> wc, int evaltype) {
  isLB = false;
  if (!std::ranges::equal(wildcards, wc)) wildcards.assign(wc.begin(), wc.end());
  const bool five = havefivecards(c);
  int low = 0, high = 0, q = 0, t = 0, f = 0, p1 = -1, p2 = -1;
  // Both bounds are needed: an ace-low straight flush reports low 12 and high 3, and only the
  // check on high turns it down.
  auto royal = [&] { return five && eval_card_flush(c) && eval_card_order(c, low, high) &&
                            low >= kTen && high >= kTen; };
  auto anyListedWildOrJoker = [&] {
    for (int i = 0; i < 5; ++i) {
      const int code = CodeAt(c, i);
      if (code == kJoker || IsListedWild(code)) return true;
    }
    return false;
  };
  auto listedWildCount = [&] {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += IsListedWild(CodeAt(c, i));
    return n;
  };
  auto pairsWith = [&](std::span<const int> set) {
    return eval_card_pair(c, p1, p2) >= 1 && (Contains(set, p1) || Contains(set, p2));
  };
  switch (evaltype) {
    case 0:
    case 22: return royal();
    case 21: return royal() && !anyListedWildOrJoker();
    case 1: return five && eval_card_flush(c) && eval_card_order(c, low, high);
    case 13: return eval_card_4kind(c, q, false);
    // Only listed wilds are counted, so a joker may still complete the four.
    case 31: return listedWildCount() == 0 && eval_card_4kind(c, q, false);
    case 19: return eval_card_4kind(c, q, false) && q == kAllWild;
    case 4: return eval_card_4kind(c, kAces, {});
    case 5: return eval_card_4kind(c, k234, {});
    case 14: return eval_card_4kind(c, kJQK, {});
    case 6: return eval_card_4kind(c, k5ThruK, {});
    case 15: return eval_card_4kind(c, k2Thru10, {});
    case 93: return eval_card_4kind(c, k5Thru10, {});
    case 2: return five && eval_card_4kind(c, kAces, k234);
    case 88: return five && eval_card_4kind(c, kAces, kJQK);
    case 3: return five && eval_card_4kind(c, k234, k234A);
    case 89: return five && eval_card_4kind(c, kJQK, kJQKA);
    case 90: return five && eval_card_4kind(c, k234, kAces);
    case 91: return five && eval_card_4kind(c, k234, k234);
    case 33: return HasBlackJack(c) && eval_card_4kind(c, kAces, {});
    case 34: return HasBlackJack(c) && eval_card_4kind(c, k234, {});
    // Four Jacks contain the black Jacks themselves, so they are excluded to keep the Jack a fifth
    // card.
    case 35: return HasBlackJack(c) && !HasFourJacks(c) && eval_card_4kind(c, q, false);
    case 36: {
      if (HasFourJacks(c)) return true;
      for (const int ace : {12, 25, 38, 51})
        if (!Contains(c.first(std::min<std::size_t>(c.size(), 5)), ace)) return false;
      return true;
    }
    case 7: return five && eval_card_fullhouse(c);
    case 8: return eval_card_flush(c);
    case 9: return eval_card_order(c, low, high);
    case 10: return eval_card_3kind(c, t);
    case 11: return eval_card_pair(c, p1, p2) == 2;
    case 12: return pairsWith(kJQKA);
    case 55: return pairsWith(std::array<int, 2>{kKing, kAce});
    case 30: return pairsWith(kAces);
    case 20: return five && eval_card_5kind(c, f);
    case 23: return five && eval_card_5kind(c, f) && f == kAce;
    case 24: return five && eval_card_5kind(c, f) && f >= kThree && f <= kFive;
    // The upper bound keeps out Aces and also five wilds, whose rank is kAllWild.
    case 25: return five && eval_card_5kind(c, f) && f >= kSix && f <= kKing;
    case 27:
      // Four wilds leave one natural card, and its rank is what the five-of-a-kind test reports,
      // so f is the kicker.
      return five && eval_card_4kind(c, q, false) && q == kAllWild && eval_card_5kind(c, f) &&
             f == kAce;
    case 32: return five && listedWildCount() <= 1 && eval_card_5kind(c, f);
    case 86: return eval_card_5kind_natural(c) && CodeAt(c, 0) == kJoker;
    case 87: return eval_card_4kind(c, q, false) && CodeAt(c, 0) == kJoker;
    case 26: return five && eval_card_4kind_LB(c);
    case 16: return five && eval_card_4kind234_LB(c);
    case 18: return five && eval_card_4kind5thruK_LB(c);
    default: return false;
  }
}
