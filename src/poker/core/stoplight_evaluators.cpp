/*
 * Sorts five-card poker hands into numbered categories under several sets of rules, and counts the
 * categories that each draw from a dealt hand can reach. Each rule set is a small struct whose Val
 * builds on the shared readings Classify or ClassifyDeuces. Templates turn such a struct into a
 * lookup table for draws of one to three cards, full-deck counts for draws of four and five, and a
 * StoplightEvaluator that bundles the function pointers. These are built on first use and then
 * kept. The remainder of a natural card's code by 13 is its rank, the quotient its suit.
 */
#include "poker/core/stoplight_evaluators.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace poker {

namespace {

constexpr int kJoker = 52;
// Ranks count up from Two at 0 to Ace at 12. The Ace sorts last, so its low use in a straight
// needs a test of its own.
constexpr int kTwo = 0, kFour = 2, kFive = 3, kTen = 8, kJack = 9, kKing = 11, kAce = 12;

// Codes 52 and 53 are the joker: rank 13, suit 4.
constexpr std::array<int, 54> MakeRanks() {
  std::array<int, 54> ranks{};
  for (int c = 0; c < 54; ++c) ranks[c] = c < 52 ? c % 13 : 13;
  return ranks;
}
constexpr std::array<int, 54> MakeSuits() {
  std::array<int, 54> suits{};
  for (int c = 0; c < 54; ++c) suits[c] = c < 52 ? c / 13 : 4;
  return suits;
}
// Both tables are indexed without a range check, so a code must lie in 0..53 before it gets here.
constexpr std::array<int, 54> kRank = MakeRanks();
constexpr std::array<int, 54> kSuit = MakeSuits();

inline void CompareSwap(int& a, int& b) {
  if (b < a) std::swap(a, b);
}

// Sorts ascending in place with a fixed network of nine compare-and-swap steps. Later steps rely
// on what earlier ones have settled, so the sequence cannot be rearranged freely.
inline void Sort5(int* r) {
  CompareSwap(r[0], r[3]);
  CompareSwap(r[1], r[4]);
  CompareSwap(r[0], r[2]);
  CompareSwap(r[1], r[3]);
  CompareSwap(r[0], r[1]);
  CompareSwap(r[2], r[4]);
  CompareSwap(r[1], r[2]);
  CompareSwap(r[3], r[4]);
  CompareSwap(r[2], r[3]);
}

inline void Sort4(int* r) {
  CompareSwap(r[0], r[1]);
  CompareSwap(r[2], r[3]);
  CompareSwap(r[0], r[2]);
  CompareSwap(r[1], r[3]);
  CompareSwap(r[1], r[2]);
}

inline bool SameSuit(int a, int b, int c, int d, int e) {
  const int s = kSuit[a];
  return kSuit[b] == s && kSuit[c] == s && kSuit[d] == s && kSuit[e] == s;
}

// Distinct sorted ranks that one straight can hold: a span of at most four, or an Ace whose
// companions are all Five or lower (the Ace plays low).
inline bool FitsStraight(const int* sorted, int count) {
  // Ace, Two, Three and Five have ranks 0, 1, 3 and 12: the span is 12, but the Ace is last and
  // the next highest is a Five, so they fit. A single rank has span 0 and returns here, before
  // count - 2 could index below the array.
  if (sorted[count - 1] - sorted[0] <= 4) return true;
  return sorted[count - 1] == kAce && sorted[count - 2] <= kFive;
}

enum class Shape { Nothing, Pair, TwoPair, Trips, Straight, Flush, FullHouse, Quads, StraightFlush, Royal };

// Rank and kicker are 0 where they do not apply. 0 is also the rank of a Two, so read them only
// for the shapes that set them.
struct Natural {
  Shape shape;
  int rank;    // of the pair, trips or quads
  int kicker;  // rank of the fifth card of quads
};

// A hand without wild cards.
inline Natural Classify(int a, int b, int c, int d, int e) {
  int r[5] = {kRank[a], kRank[b], kRank[c], kRank[d], kRank[e]};
  Sort5(r);
  const bool e01 = r[0] == r[1], e12 = r[1] == r[2], e23 = r[2] == r[3], e34 = r[3] == r[4];
  // The number of equal neighbours in sorted order narrows the shape: 0 means five different
  // ranks, 1 a pair, 2 two pair or trips, 3 quads or a full house. One deck cannot give 4.
  const int equal = e01 + e12 + e23 + e34;
  if (equal == 0) {
    // The ranks are distinct here, so a span of exactly 4 is a run. With an Ace on top and a Five
    // below it, the other three can only be Two, Three and Four.
    const bool straight = r[4] - r[0] == 4 || (r[4] == kAce && r[3] == kFive);
    if (SameSuit(a, b, c, d, e)) {
      // Five different ranks starting at Ten must be Ten to Ace, so no straight test is needed.
      if (r[0] == kTen) return {Shape::Royal, 0, 0};
      return {straight ? Shape::StraightFlush : Shape::Flush, 0, 0};
    }
    return {straight ? Shape::Straight : Shape::Nothing, 0, 0};
  }
  if (equal == 3) {
    if (e01 && e12 && e23) return {Shape::Quads, r[0], r[4]};
    if (e12 && e23 && e34) return {Shape::Quads, r[1], r[0]};
    // The middle card of a sorted full house belongs to its three of a kind, whichever end the
    // pair is on. The same holds for plain trips below.
    return {Shape::FullHouse, r[2], 0};
  }
  if (equal == 2) {
    if ((e01 && e12) || (e12 && e23) || (e23 && e34)) return {Shape::Trips, r[2], 0};
    // Index 3 falls in the higher pair wherever the odd card sorts.
    return {Shape::TwoPair, r[3], 0};
  }
  return {Shape::Pair, e01 ? r[0] : e12 ? r[1] : e23 ? r[2] : r[3], 0};
}

// Categories shared by the evaluators without wild cards; -1 for four of a kind, which each
// evaluator splits its own way.
inline int CommonCategory(const Natural& n, int minPair, int straightFlush, int royal) {
  switch (n.shape) {
    case Shape::Nothing: return 0;
    // A pair below minPair counts as a losing hand: with kJack, a pair of Tens gives 0 and a pair
    // of Jacks gives 1.
    case Shape::Pair: return n.rank >= minPair ? 1 : 0;
    case Shape::TwoPair: return 2;
    case Shape::Trips: return 3;
    case Shape::Straight: return 4;
    case Shape::Flush: return 5;
    case Shape::FullHouse: return 6;
    case Shape::Quads: return -1;
    case Shape::StraightFlush: return straightFlush;
    case Shape::Royal: return royal;
  }
  return 0;
}

inline bool IsTwoToFour(int rank) { return rank <= kFour; }
inline bool IsFiveToKing(int rank) { return rank >= kFive && rank <= kKing; }

int RankClass(int code) { return kRank[code]; }

// Four of a kind is not split here: the -1 from CommonCategory becomes 7 for every rank.
struct F0Eval {
  static constexpr int kCats = 10;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, kJack, 8, 9);
    return cat >= 0 ? cat : 7;
  }
};

// Four Fives to Kings 7, Twos to Fours 8, Aces 9; only the minimum pair differs.
template <int MinPair>
struct BonusEval {
  // Val must stay below kCats: ComputeTables copies only that many counts into its tables, so a
  // higher category would be lost from them.
  static constexpr int kCats = 12;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, MinPair, 10, 11);
    if (cat >= 0) return cat;
    if (n.rank == kAce) return 9;
    return IsTwoToFour(n.rank) ? 8 : 7;
  }
};
using F1Eval = BonusEval<kJack>;
using F110SF1Eval = BonusEval<kAce>;
using F111SF0Eval = BonusEval<kKing>;

struct F100SF1Eval {
  static constexpr int kCats = 12;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, kJack, 10, 11);
    if (cat >= 0) return cat;
    // Aces go first, because the test for Jack or higher on the next line would also accept them.
    if (n.rank == kAce) return 9;
    return n.rank >= kJack ? 8 : 7;
  }
};

struct F4Eval {
  static constexpr int kCats = 14;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, kJack, 12, 13);
    if (cat >= 0) return cat;
    // The fifth card matters only for Aces and for Twos to Fours. Aces with a Four give 11 and
    // with a Nine 9; Threes with an Ace give 10 and with a Nine 8.
    if (IsFiveToKing(n.rank)) return 7;
    if (n.rank == kAce) return IsTwoToFour(n.kicker) ? 11 : 9;
    return (n.kicker == kAce || IsTwoToFour(n.kicker)) ? 10 : 8;
  }
};

struct F6SF0Eval {
  static constexpr int kCats = 13;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, kJack, 11, 12);
    if (cat >= 0) return cat;
    if (n.rank == kAce) return 10;
    if (n.rank >= kJack) return 9;
    return IsTwoToFour(n.rank) ? 8 : 7;
  }
};

struct F12SF1Eval {
  static constexpr int kCats = 16;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, kJack, 14, 15);
    if (cat >= 0) return cat;
    // The fifth card can raise three groups: Aces, Jacks to Kings, and Twos to Fours. Kings with
    // an Ace give 10 and Kings with a Five 7; Aces with a King give 12. Fives to Tens are 7 with
    // any fifth card.
    const int k = n.kicker;
    if (n.rank == kAce) {
      if (IsTwoToFour(k)) return 13;
      return k >= kJack ? 12 : 9;
    }
    if (n.rank >= kJack) return k >= kJack ? 10 : 7;
    if (IsTwoToFour(n.rank)) return (k == kAce || IsTwoToFour(k)) ? 11 : 8;
    return 7;
  }
};

struct F116SF0Eval {
  static constexpr int kCats = 15;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, kJack, 13, 14);
    if (cat >= 0) return cat;
    const int k = n.kicker;
    if (IsFiveToKing(n.rank)) return 7;
    // Aces need a Two to Four beside them for 12. For Twos to Fours, an Ace beside them gives 11
    // and another low card 10, so the two cases have to stay apart.
    if (n.rank == kAce) return IsTwoToFour(k) ? 12 : 9;
    if (IsTwoToFour(k)) return 10;
    return k == kAce ? 11 : 8;
  }
};

constexpr int kJackOfSpades = 9, kJackOfClubs = 22;
inline bool IsBlackJack(int code) { return code == kJackOfSpades || code == kJackOfClubs; }

struct F114SF0Eval {
  static constexpr int kCats = 15;
  static constexpr int kClasses = 14;
  static constexpr bool kSuitSpecific = true;
  static int Val(int a, int b, int c, int d, int e) {
    const Natural n = Classify(a, b, c, d, e);
    const int cat = CommonCategory(n, kJack, 13, 14);
    if (cat >= 0) return cat;
    // Four Jacks include both black ones, so they are settled before the search below. For the
    // other ranks, a black Jack in the hand can only be the fifth card.
    if (n.rank == kJack) return 9;
    const bool special = IsBlackJack(a) || IsBlackJack(b) || IsBlackJack(c) || IsBlackJack(d) ||
                         IsBlackJack(e);
    if (n.rank == kAce) return special ? 12 : 9;
    if (IsTwoToFour(n.rank)) return special ? 11 : 8;
    return special ? 10 : 7;
  }
  // Black Jacks get a class of their own because they change the category. Had they shared class 9
  // with the red ones, the lookup table could not tell the two hands apart.
  static int Class(int code) { return IsBlackJack(code) ? 13 : kRank[code]; }
};

struct F8Eval {
  static constexpr int kCats = 12;
  static constexpr bool kJokerWild = true;
  static constexpr int kClasses = 14;
  static constexpr int kDeck = 53;
  static int Val(int a, int b, int c, int d, int e) {
    if (a != kJoker && b != kJoker && c != kJoker && d != kJoker && e != kJoker) {
      const Natural n = Classify(a, b, c, d, e);
      const int cat = CommonCategory(n, kKing, 8, 11);
      // Without the joker, 7 is four of a kind, 8 a straight flush and 11 a royal. Categories 9
      // and 10 need the joker and come from WithJoker.
      return cat >= 0 ? cat : 7;
    }
    // One joker per deck, so four naturals remain.
    int naturals[4];
    int count = 0;
    for (const int code : {a, b, c, d, e}) {
      if (code != kJoker && count < 4) naturals[count++] = code;
    }
    return WithJoker(naturals);
  }
  static int Class(int code) { return code == kJoker ? 13 : kRank[code]; }

private:
  static int WithJoker(const int* codes) {
    int r[4] = {kRank[codes[0]], kRank[codes[1]], kRank[codes[2]], kRank[codes[3]]};
    Sort4(r);
    const bool e01 = r[0] == r[1], e12 = r[1] == r[2], e23 = r[2] == r[3];
    const int equal = e01 + e12 + e23;
    // The joker completes the best hand the four naturals allow. Four alike become five of a kind,
    // which is tested first.
    if (equal == 3) return 10;
    const int s = kSuit[codes[0]];
    if (kSuit[codes[1]] == s && kSuit[codes[2]] == s && kSuit[codes[3]] == s) {
      // Four cards of one suit from one deck have different ranks, as FitsStraight requires. All
      // of them Ten or higher means the joker fills in a royal.
      if (r[0] >= kTen) return 9;
      return FitsStraight(r, 4) ? 8 : 5;
    }
    // Two equal neighbours are either trips, which the joker makes four of a kind, or two pairs,
    // which it makes a full house.
    if (equal == 2) return (e01 && e12) || (e12 && e23) ? 7 : 6;
    if (equal == 0) {
      if (FitsStraight(r, 4)) return 4;
      // With nothing else to build, the joker pairs the highest card, and that counts only for a
      // King or an Ace.
      return r[3] >= kKing ? 1 : 0;
    }
    return 3;
  }
};

// The deuces evaluators share their reading of the hand; each numbers the results its own way.
enum class Deuce {
  Nothing, Trips, Straight, Flush, FullHouse, FourKind, StraightFlush, FiveKind, WildRoyal,
  FourTwos, NaturalRoyal
};

struct DeuceHand {
  Deuce kind;
  int wilds;
  int rank;  // of five of a kind; of the fifth card of four Twos
};

inline DeuceHand ClassifyDeuces(int a, int b, int c, int d, int e) {
  int r[5] = {kRank[a], kRank[b], kRank[c], kRank[d], kRank[e]};
  Sort5(r);
  // Twos have the lowest rank and sort to the front, so the leading ones are the wild cards.
  int w = 0;
  while (w < 5 && r[w] == kTwo) ++w;
  if (w == 0) {
    const Natural n = Classify(a, b, c, d, e);
    switch (n.shape) {
      case Shape::Royal: return {Deuce::NaturalRoyal, 0, 0};
      case Shape::StraightFlush: return {Deuce::StraightFlush, 0, 0};
      case Shape::Flush: return {Deuce::Flush, 0, 0};
      case Shape::Quads: return {Deuce::FourKind, 0, n.rank};
      case Shape::FullHouse: return {Deuce::FullHouse, 0, 0};
      case Shape::Straight: return {Deuce::Straight, 0, 0};
      case Shape::Trips: return {Deuce::Trips, 0, 0};
      // Pairs and two pairs count as nothing in these games.
      default: return {Deuce::Nothing, 0, 0};
    }
  }
  if (w == 4) return {Deuce::FourTwos, 4, r[4]};
  const int* n = r + w;  // the naturals, sorted
  const int count = 5 - w;
  int suits = 0;
  for (const int code : {a, b, c, d, e}) {
    if (kRank[code] != kTwo) suits |= 1 << kSuit[code];
  }
  // At most one bit is set when the naturals share a suit. Their ranks are then all different, so
  // five of a kind cannot be missed by testing this first.
  if ((suits & (suits - 1)) == 0) {
    if (n[0] >= kTen) return {Deuce::WildRoyal, w, 0};
    if (FitsStraight(n, count)) return {Deuce::StraightFlush, w, 0};
    // Three Twos with two suited cards that fit no straight could make a flush, but four of a kind
    // ranks higher.
    return {w == 3 ? Deuce::FourKind : Deuce::Flush, w, 0};
  }
  if (n[0] == n[count - 1]) return {Deuce::FiveKind, w, n[0]};
  // A group adds to pairs once, when its run reaches two. The longest run plus the wild cards is
  // the largest set of equal cards the hand can make.
  int largest = 1, run = 1, pairs = 0;
  for (int i = 1; i < count; ++i) {
    run = n[i] == n[i - 1] ? run + 1 : 1;
    if (run == 2) ++pairs;
    if (run > largest) largest = run;
  }
  if (largest + w == 4) return {Deuce::FourKind, w, 0};
  if (w == 1 && pairs == 2) return {Deuce::FullHouse, w, 0};
  // This must come before the trips test: two Twos with Five, Six and Nine make a straight, while
  // with Five, Six and King they make only trips.
  if (largest == 1 && FitsStraight(n, count)) return {Deuce::Straight, w, 0};
  if (largest + w == 3) return {Deuce::Trips, w, 0};
  return {Deuce::Nothing, w, 0};
}

// Categories 0..4 are common to every deuces evaluator.
inline int LowDeuceCategory(Deuce kind) {
  switch (kind) {
    case Deuce::Trips: return 1;
    case Deuce::Straight: return 2;
    case Deuce::Flush: return 3;
    case Deuce::FullHouse: return 4;
    // The higher kinds also end up at 0 here, so an evaluator has to give them their own case
    // before it falls back on this function.
    default: return 0;
  }
}

struct F9Eval {
  static constexpr int kCats = 11;
  static constexpr bool kDeucesWild = true;
  static int Val(int a, int b, int c, int d, int e) {
    const DeuceHand h = ClassifyDeuces(a, b, c, d, e);
    switch (h.kind) {
      case Deuce::FourKind: return 5;
      case Deuce::StraightFlush: return 6;
      case Deuce::FiveKind: return 7;
      case Deuce::WildRoyal: return 8;
      case Deuce::FourTwos: return 9;
      case Deuce::NaturalRoyal: return 10;
      default: return LowDeuceCategory(h.kind);
    }
  }
};

struct F10Eval {
  static constexpr int kCats = 14;
  static constexpr bool kDeucesWild = true;
  static int Val(int a, int b, int c, int d, int e) {
    const DeuceHand h = ClassifyDeuces(a, b, c, d, e);
    switch (h.kind) {
      case Deuce::FourKind: return 5;
      case Deuce::StraightFlush: return 6;
      // Twos are wild, so a rank up to Five means Three, Four or Five. Aces are tested first and
      // give 9; Sixes to Kings give 7.
      case Deuce::FiveKind: return h.rank == kAce ? 9 : h.rank <= kFive ? 8 : 7;
      case Deuce::WildRoyal: return 10;
      case Deuce::FourTwos: return h.rank == kAce ? 12 : 11;
      case Deuce::NaturalRoyal: return 13;
      default: return LowDeuceCategory(h.kind);
    }
  }
};

struct F105SF3Eval {
  static constexpr int kCats = 13;
  static constexpr bool kDeucesWild = true;
  static int Val(int a, int b, int c, int d, int e) {
    const DeuceHand h = ClassifyDeuces(a, b, c, d, e);
    switch (h.kind) {
      case Deuce::FourKind: return 5;
      case Deuce::StraightFlush: return 6;
      // One wild card means four natural cards of the rank plus a single Two. That pays in its own
      // category, 9, numbered above the wild royal's 8.
      case Deuce::FiveKind: return h.wilds == 1 ? 9 : 7;
      case Deuce::WildRoyal: return 8;
      case Deuce::FourTwos: return h.rank == kAce ? 11 : 10;
      case Deuce::NaturalRoyal: return 12;
      default: return LowDeuceCategory(h.kind);
    }
  }
};

struct F1810Eval {
  static constexpr int kCats = 18;
  static constexpr bool kDeucesWild = true;
  static int Val(int a, int b, int c, int d, int e) {
    const DeuceHand h = ClassifyDeuces(a, b, c, d, e);
    switch (h.kind) {
      case Deuce::FourKind: return h.wilds == 0 ? 6 : 5;
      case Deuce::StraightFlush: return 7;
      case Deuce::FiveKind: {
        // Each rank group has two neighbouring categories, the upper one for a hand with a single
        // Two. Four Kings and a Two give 8 + 1 = 9; three Kings and two Twos give 8.
        const int natural = h.wilds == 1 ? 1 : 0;
        if (h.rank == kAce) return 12 + natural;
        return (h.rank <= kFive ? 10 : 8) + natural;
      }
      case Deuce::WildRoyal: return 14;
      case Deuce::FourTwos: return h.rank == kAce ? 16 : 15;
      case Deuce::NaturalRoyal: return 17;
      default: return LowDeuceCategory(h.kind);
    }
  }
};

// Defaults for evaluators that do not say otherwise: 13 rank classes, 52 cards, every suit alike.
template <class E>
constexpr int ClassesOf() {
  if constexpr (requires { E::kClasses; }) {
    return E::kClasses;
  } else {
    return 13;
  }
}
template <class E>
constexpr int DeckOf() {
  if constexpr (requires { E::kDeck; }) {
    return E::kDeck;
  } else {
    return 52;
  }
}
template <class E>
constexpr bool SuitsAlikeOf() {
  if constexpr (requires { E::kSuitSpecific; }) {
    return !E::kSuitSpecific;
  } else {
    return true;
  }
}
template <class E>
int ClassOf(int code) {
  if constexpr (requires { E::Class(code); }) {
    return E::Class(code);
  } else {
    return RankClass(code);
  }
}

template <class E>
int SuitBitOf(int code) {
  // Only the presence of the member is tested, not its value: kDeucesWild set to false would still
  // make Twos wild. A wild card adds no bit, so it never spoils a shared suit.
  if constexpr (requires { E::kDeucesWild; }) {
    if (kRank[code] == kTwo) return 0;
  }
  if constexpr (requires { E::kJokerWild; }) {
    if (code == kJoker) return 0;
  }
  return 1 << kSuit[code];
}

// The category of a hand depends only on the count classes of its cards, position by position,
// and on whether its natural (non-wild) cards share one suit. The enumeration reads categories
// from a table over exactly that, which is filled from the evaluator itself.
class CategoryLookup {
public:
  // The base must exceed the highest class, which is 13, so that the five classes of a key can be
  // read back as digits.
  static constexpr int kBase = 14;
  static constexpr int kKeys = kBase * kBase * kBase * kBase * kBase;

  template <class E>
  static CategoryLookup Build() {
    constexpr int deck = DeckOf<E>();
    CategoryLookup lookup;
    std::array<std::vector<int>, kBase> codesOf;
    for (int code = 0; code < deck; ++code) {
      const int cls = ClassOf<E>(code);
      codesOf[cls].push_back(code);
      lookup.suitBit[code] = SuitBitOf<E>(code);
      // The key is a sum of one term per position: codes 12 and 25 in the first two positions add
      // 12 + 12 * 14 = 180. The draw loops can thus add a card without redoing the others.
      for (int p = 0, weight = 1; p < 5; ++p, weight *= kBase) lookup.key[p][code] = cls * weight;
    }
    lookup.table.assign(2 * kKeys, 0);
    int classes[5];
    for (int k = 0; k < kKeys; ++k) {
      for (int p = 0, rest = k; p < 5; ++p, rest /= kBase) classes[p] = rest % kBase;
      for (int sameSuit = 0; sameSuit < 2; ++sameSuit) {
        int cards[5];
        // One example hand is enough, since Val gives the same category for each hand with this
        // key and suit condition. A key no hand can have, such as five Twos, keeps its 0.
        if (FindHand<E>(codesOf, classes, sameSuit == 1, cards, 0)) {
          lookup.table[k + sameSuit * kKeys] = static_cast<std::uint8_t>(
              E::Val(cards[0], cards[1], cards[2], cards[3], cards[4]));
        }
      }
    }
    return lookup;
  }

  bool SameSuit(int mask) const { return (mask & (mask - 1)) == 0; }
  // The second half of the table holds the hands whose naturals share a suit. Both halves use the
  // same key sum.
  int Category(int keySum, int suitMask) const {
    return table[keySum + (SameSuit(suitMask) ? kKeys : 0)];
  }

  std::array<std::array<int, 54>, 5> key{};  // by position (weight 14^position), by code
  std::array<int, 54> suitBit{};

private:
  // Some hand of distinct cards with these classes by position and this suit condition; none
  // exists for keys no real hand has.
  template <class E>
  static bool FindHand(const std::array<std::vector<int>, kBase>& codesOf, const int* classes,
                       bool sameSuit, int* cards, int position) {
    if (position == 5) {
      int mask = 0;
      for (int p = 0; p < 5; ++p) mask |= SuitBitOf<E>(cards[p]);
      // Only a complete hand can be judged on its suits. A failure sends the search back to try
      // other cards of the same classes.
      return ((mask & (mask - 1)) == 0) == sameSuit;
    }
    for (const int code : codesOf[classes[position]]) {
      bool used = false;
      for (int p = 0; p < position; ++p) used = used || cards[p] == code;
      if (used) continue;
      cards[position] = code;
      if (FindHand<E>(codesOf, classes, sameSuit, cards, position + 1)) return true;
    }
    return false;
  }

  std::vector<std::uint8_t> table;
};

template <class E>
const CategoryLookup& LookupOf() {
  // Built on the first call and kept until the program ends, one table per evaluator type. The
  // language makes this first call safe against a second thread.
  static const CategoryLookup lookup = CategoryLookup::Build<E>();
  return lookup;
}

// Holds four cards and tries each deck card in the place of the fifth. The deck must no longer
// contain the dealt hand, or a card would count twice. Counts are added, not set, so the rows have
// to start at zero.
template <class E>
void Draw1(const int* hand, const int* deck, int deckLen, StoplightCells& cell) {
  const CategoryLookup& l = LookupOf<E>();
  for (int p = 0; p < 5; ++p) {
    int keySum = 0, mask = 0;
    for (int q = 0; q < 5; ++q) {
      if (q == p) continue;
      keySum += l.key[q][hand[q]];
      mask |= l.suitBit[hand[q]];
    }
    // The first card is bit 16, so giving up position 0 means pattern 31 - 16 = 15.
    StoplightRow& row = cell[31 - (1 << (4 - p))];
    for (int x = 0; x < deckLen; ++x) {
      row[l.Category(keySum + l.key[p][deck[x]], mask | l.suitBit[deck[x]])] += 1;
    }
  }
}

// Holds three cards and draws two. Held cards take key positions 0 to 2 whatever their place in
// the hand, which works because a category does not depend on the order of the cards.
template <class E>
void Draw2(const int* hand, const int* deck, int deckLen, StoplightCells& cell) {
  const CategoryLookup& l = LookupOf<E>();
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      for (int k = j + 1; k < 5; ++k) {
        StoplightRow& row = cell[(1 << (4 - i)) + (1 << (4 - j)) + (1 << (4 - k))];
        const int held = l.key[0][hand[i]] + l.key[1][hand[j]] + l.key[2][hand[k]];
        const int heldMask = l.suitBit[hand[i]] | l.suitBit[hand[j]] | l.suitBit[hand[k]];
        for (int u = 0; u < deckLen; ++u) {
          const int keyU = held + l.key[3][deck[u]];
          const int maskU = heldMask | l.suitBit[deck[u]];
          // Starting v after u counts each pair once: 47 remaining cards give 1081 draws per row.
          for (int v = u + 1; v < deckLen; ++v) {
            row[l.Category(keyU + l.key[4][deck[v]], maskU | l.suitBit[deck[v]])] += 1;
          }
        }
      }
    }
  }
}

template <class E>
void Draw3(const int* hand, const int* deck, int deckLen, StoplightCells& cell) {
  const CategoryLookup& l = LookupOf<E>();
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) {
      StoplightRow& row = cell[(1 << (4 - i)) + (1 << (4 - j))];
      const int held = l.key[0][hand[i]] + l.key[1][hand[j]];
      const int heldMask = l.suitBit[hand[i]] | l.suitBit[hand[j]];
      // Each loop carries the key and suit bits of the cards chosen so far, so the innermost step
      // adds just one card. With 47 cards it runs 16215 times for each of the ten pairs held.
      for (int u = 0; u < deckLen; ++u) {
        const int keyU = held + l.key[2][deck[u]];
        const int maskU = heldMask | l.suitBit[deck[u]];
        for (int v = u + 1; v < deckLen; ++v) {
          const int keyV = keyU + l.key[3][deck[v]];
          const int maskV = maskU | l.suitBit[deck[v]];
          for (int w = v + 1; w < deckLen; ++w) {
            row[l.Category(keyV + l.key[4][deck[w]], maskV | l.suitBit[deck[w]])] += 1;
          }
        }
      }
    }
  }
}

// Every five-card hand of the full deck, counted by category, and again for the hands that
// hold one fixed card of each count class.
template <class E>
StoplightTables ComputeTables() {
  constexpr int deck = DeckOf<E>();
  constexpr int classes = ClassesOf<E>();
  std::array<bool, 54> fixed{};
  std::array<bool, 14> classSeen{};
  for (int code = 0; code < deck; ++code) {
    const int cls = ClassOf<E>(code);
    // The first code of a class stands for the whole class. Where black Jacks are class 13, class
    // 9 is represented by 35, the first red Jack.
    if (!classSeen[cls]) fixed[code] = classSeen[cls] = true;
  }
  std::array<std::int64_t, kMaxStoplightCats> total{};
  std::array<std::array<std::int64_t, kMaxStoplightCats>, 14> byClass{};
  int c[5];
  for (c[0] = 0; c[0] < deck; ++c[0]) {
    for (c[1] = c[0] + 1; c[1] < deck; ++c[1]) {
      for (c[2] = c[1] + 1; c[2] < deck; ++c[2]) {
        for (c[3] = c[2] + 1; c[3] < deck; ++c[3]) {
          for (c[4] = c[3] + 1; c[4] < deck; ++c[4]) {
            const int cat = E::Val(c[0], c[1], c[2], c[3], c[4]);
            ++total[cat];
            // A hand adds to the row of each representative card it holds, so a row of a 52-card
            // game sums to C(51,4) = 249900. The cards of a dealt hand are not taken out of these
            // counts.
            for (const int code : c) {
              if (fixed[code]) ++byClass[ClassOf<E>(code)][cat];
            }
          }
        }
      }
    }
  }
  StoplightTables tables;
  tables.draw4Counts.assign(classes, StoplightRow{});
  for (int j = 0; j < E::kCats; ++j) {
    tables.localCell0[j] = static_cast<double>(total[j]);
    for (int r = 0; r < classes; ++r) {
      tables.draw4Counts[r][j] = static_cast<double>(byClass[r][j]);
    }
  }
  return tables;
}

template <class E>
const StoplightTables& TablesOf() {
  static const StoplightTables tables = ComputeTables<E>();
  return tables;
}

template <class E>
const StoplightEvaluator& EvaluatorOf() {
  // The values are matched to the fields by position, so their order must follow the struct.
  // TablesOf is stored as a pointer, so the full-deck count waits until someone calls it.
  static const StoplightEvaluator evaluator{
      E::kCats, ClassesOf<E>(), DeckOf<E>(), &E::Val, &ClassOf<E>,
      &TablesOf<E>, &Draw1<E>, &Draw2<E>, &Draw3<E>, SuitsAlikeOf<E>()};
  return evaluator;
}

}  // namespace

// The rule structs are local to this file, so other code reaches them through these functions.
// Each returns the same object on every call, and the reference stays valid until the program
// ends.
const StoplightEvaluator& EvaluatorF0() { return EvaluatorOf<F0Eval>(); }
const StoplightEvaluator& EvaluatorF1() { return EvaluatorOf<F1Eval>(); }
const StoplightEvaluator& EvaluatorF4() { return EvaluatorOf<F4Eval>(); }
const StoplightEvaluator& EvaluatorF6SF0() { return EvaluatorOf<F6SF0Eval>(); }
const StoplightEvaluator& EvaluatorF12SF1() { return EvaluatorOf<F12SF1Eval>(); }
const StoplightEvaluator& EvaluatorF100SF1() { return EvaluatorOf<F100SF1Eval>(); }
const StoplightEvaluator& EvaluatorF110SF1() { return EvaluatorOf<F110SF1Eval>(); }
const StoplightEvaluator& EvaluatorF111SF0() { return EvaluatorOf<F111SF0Eval>(); }
const StoplightEvaluator& EvaluatorF114SF0() { return EvaluatorOf<F114SF0Eval>(); }
const StoplightEvaluator& EvaluatorF116SF0() { return EvaluatorOf<F116SF0Eval>(); }
const StoplightEvaluator& EvaluatorF8() { return EvaluatorOf<F8Eval>(); }
const StoplightEvaluator& EvaluatorF9() { return EvaluatorOf<F9Eval>(); }
const StoplightEvaluator& EvaluatorF10() { return EvaluatorOf<F10Eval>(); }
const StoplightEvaluator& EvaluatorF105SF3() { return EvaluatorOf<F105SF3Eval>(); }
const StoplightEvaluator& EvaluatorF1810() { return EvaluatorOf<F1810Eval>(); }

}  // namespace poker
