/*
 * Works out the expected value of each of the 32 ways to hold a dealt hand and ranks them into
 * verdicts. Outcome counts come from shared tables when these fit the deck, otherwise from running
 * through the draws; both ways end in RankPatterns, which fills cellHold. Deck, hand, cells and
 * values are members that successive hands reuse, so a caller of holdArray must reset first, while
 * freshHoldArray sees to that itself.
 */
#include "poker/core/stoplight.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "poker/core/hold_value_stoplight.h"

namespace poker {

namespace {

constexpr int kSingleHolds[5] = {16, 8, 4, 2, 1};

int PositionBit(int position) { return 1 << (4 - position); }

}  // namespace

Stoplight::Stoplight() : _deck(FullDeck(52)) {}

std::vector<int> Stoplight::FullDeck(int size) {
  std::vector<int> cards(static_cast<std::size_t>(size));
  std::iota(cards.begin(), cards.end(), 0);
  return cards;
}

void Stoplight::SetFullDeck(int size) {
  std::vector<int> cards = std::move(spareDeck_);
  cards.resize(static_cast<std::size_t>(size));
  std::iota(cards.begin(), cards.end(), 0);
  SetDeck(std::move(cards));
}

void Stoplight::SetDeck(std::vector<int> cards) {
  // The outgoing buffer is saved before it is replaced. SetFullDeck and RemoveDealtCards fill the
  // spare one and pass it in here, so the two buffers swap roles.
  spareDeck_ = std::move(_deck);
  _deck = std::move(cards);
}

int Stoplight::HandVal(int, int, int, int, int) const { return 0; }

void Stoplight::ResetValues() {
  EV.fill(0);
  sum.fill(0);
  cellHold.fill(0);
  hand.fill(0);
  cell = StoplightCells{};
  lastEV = 0;
  SetFullDeck(52);
}

const std::array<int, kHoldPatterns>& Stoplight::holdArray(int a, int b, int c, int d, int e) {
  lastEV = 0;
  hand = {a, b, c, d, e};
  RemoveDealtCards();
  HoldValueTables::Counts counts;
  if (!enumerateOnly_ && CountsFromTables(counts)) {
    lastEV = RateCounts(counts);
    return cellHold;
  }
  ClearCells();
  EnumerateCells();
  lastEV = getEV();
  return cellHold;
}

const std::array<int, kHoldPatterns>& Stoplight::freshHoldArray(int a, int b, int c, int d, int e) {
  if (!tablesResolved_) ResolveTables();
  if (tables_ != nullptr && ResetLeavesFullDeck()) {
    const std::array<int, 5> dealt{a, b, c, d, e};
    HoldValueTables::Sums sums;
    HoldValueTables::Sums outcomes;
    if (tables_->HoldSums(dealt, paidRows_, sums, outcomes)) {
      hand = dealt;
      // Exact whole sums, so the same values as the counts give.
      for (int i = 0; i < kHoldPatterns; ++i) {
        sum[i] = static_cast<double>(outcomes[i]);
        // Total pay over number of draws: a pattern with 47 outcomes that pay 94 in all is worth
        // 2.
        EV[i] = static_cast<double>(sums[i]) / sum[i];
      }
      lastEV = RankPatterns();
      return cellHold;
    }
    HoldValueTables::Counts counts;
    if (tables_->HoldCounts(dealt, counts)) {
      hand = dealt;
      values_->Rate(counts, EV, sum, nullptr);
      lastEV = RankPatterns();
      return cellHold;
    }
  }
  ResetValues();
  return holdArray(a, b, c, d, e);
}

// The first call really resets the object, wiping hand, cells and values; later calls only read
// the stored answer.
bool Stoplight::ResetLeavesFullDeck() {
  if (!resetLeavesFullDeck_) {
    ResetValues();
    resetLeavesFullDeck_ = deck() == FullDeck(Evaluator().deckSize);
  }
  return *resetLeavesFullDeck_;
}

void Stoplight::ResolveTables() {
  tablesResolved_ = true;
  tables_ = HoldValueTablesFor(Evaluator());
  if (tables_ == nullptr) return;
  values_.emplace(payScale(), numCats());
  paidRows_ = tables_->Weigh(payScale());
}

bool Stoplight::CountsFromTables(HoldValueTables::Counts& counts) {
  if (!tablesResolved_) ResolveTables();
  if (tables_ == nullptr || !IsFullDeckLessHand(deck(), hand, Evaluator().deckSize)) return false;
  return tables_->HoldCounts(hand, counts);
}

double Stoplight::RateCounts(const HoldValueTables::Counts& counts) {
  values_->Rate(counts, EV, sum, &cell);
  return RankPatterns();
}

void Stoplight::ClearCells() {
  EV.fill(0);
  sum.fill(0);
  cell = StoplightCells{};
  const std::span<const double> full = localCell0();
  std::copy(full.begin(), full.end(), cell[0].begin());
}

void Stoplight::RemoveDealtCards() {
  std::vector<int> cards = std::move(spareDeck_);
  const std::vector<int>& current = deck();
  std::uint64_t dealt = 0;
  // A repeated code or one outside 0..63 adds no new bit, so the count falls below five and the
  // hand takes the slower search. The range test also keeps the shift within 64 bits.
  for (const int code : hand) dealt |= code >= 0 && code < 64 ? std::uint64_t{1} << code : 0;
  if (std::popcount(dealt) == static_cast<int>(hand.size())) {
    // Five distinct codes: one pass drops the first copy of each, without a branch per card.
    cards.resize(current.size());
    std::size_t kept = 0;
    for (const int code : current) {
      const std::uint64_t bit = code >= 0 && code < 64 ? std::uint64_t{1} << code : 0;
      const bool drop = (dealt & bit) != 0;
      // Clearing the bit after the first match keeps later copies of the same code in the deck.
      dealt &= drop ? ~bit : ~std::uint64_t{0};
      cards[kept] = code;
      kept += drop ? 0 : 1;
    }
    cards.resize(kept);
  } else {
    cards.assign(current.begin(), current.end());
    for (const int code : hand) {
      const auto found = std::find(cards.begin(), cards.end(), code);
      if (found != cards.end()) cards.erase(found);
    }
  }
  SetDeck(std::move(cards));
}

// Fills the cells only, without values or verdicts. The table path overwrites them, but
// enumeration adds and subtracts in place, so it needs cells as ClearCells leaves them and a deck
// already without the hand.
void Stoplight::cell32() {
  HoldValueTables::Counts counts;
  if (!enumerateOnly_ && CountsFromTables(counts)) {
    for (int i = 0; i < kHoldPatterns; ++i) std::copy(counts[i].begin(), counts[i].end(), cell[i].begin());
    return;
  }
  EnumerateCells();
}

const std::array<int, kHoldPatterns>& Stoplight::holdArrayByEnumeration(int a, int b, int c, int d,
                                                                      int e) {
  // Makes holdArray skip the tables for this call; left set, it would make later holdArray calls
  // enumerate too.
  enumerateOnly_ = true;
  holdArray(a, b, c, d, e);
  enumerateOnly_ = false;
  return cellHold;
}

// The order matters: draw4 subtracts the rows of larger patterns, and DerivePatternZero subtracts
// rows 1 to 31. Pattern 31 keeps all five cards, so it has a single outcome.
void Stoplight::EnumerateCells() {
  cell[31][HandVal(hand[0], hand[1], hand[2], hand[3], hand[4])] = 1;
  draw1();
  draw2();
  draw3();
  draw4();
  DerivePatternZero();
}

void Stoplight::draw1() {
  const std::vector<int>& cards = deck();
  Evaluator().draw1(hand.data(), cards.data(), static_cast<int>(cards.size()), cell);
}

void Stoplight::draw2() {
  const std::vector<int>& cards = deck();
  Evaluator().draw2(hand.data(), cards.data(), static_cast<int>(cards.size()), cell);
}

void Stoplight::draw3() {
  const std::vector<int>& cards = deck();
  Evaluator().draw3(hand.data(), cards.data(), static_cast<int>(cards.size()), cell);
}

// The full-deck rows still count hands holding other dealt cards; those are exactly the
// outcomes of the larger patterns, which are already known.
void Stoplight::draw4() {
  const std::span<const StoplightRow> counts = draw4Counts();
  const StoplightEvaluator& evaluator = Evaluator();
  for (int p = 0; p < 5; ++p) cell[PositionBit(p)] = counts[evaluator.countClass(hand[p])];
  const int cats = numCats();
  // With 52 cards, row 16 starts with the 51 choose 4 = 249,900 hands that hold the first card.
  // Subtracting the 15 larger patterns with bit 16, such as 24 and 17, leaves 47 choose 4 =
  // 178,365 draws. Those rows have two or more bits, so the single holds can be done in any order.
  for (const int s : kSingleHolds) {
    for (int t = 1; t < kHoldPatterns; ++t) {
      if (t == s || (t & s) != s) continue;
      for (int j = 0; j < cats; ++j) cell[s][j] -= cell[t][j];
    }
  }
}

// Row 0 starts as the full-deck counts of localCell0. Each five-card hand belongs to the one
// pattern of dealt cards it contains, so what remains holds none of them: 2,598,960 hands become
// 1,533,939 with 52 cards.
void Stoplight::DerivePatternZero() {
  const int cats = numCats();
  for (int t = 1; t < kHoldPatterns; ++t) {
    for (int j = 0; j < cats; ++j) cell[0][j] -= cell[t][j];
  }
}

double Stoplight::getEV() {
  const std::span<const double> pays = payScale();
  const int cats = numCats();
  for (int i = 0; i < kHoldPatterns; ++i) {
    for (int j = 0; j < cats; ++j) {
      // EV gathers total pay before the division below turns it into an average. Both arrays are
      // added to, so they must be zero on entry.
      EV[i] = EV[i] + cell[i][j] * pays[j];
      sum[i] = sum[i] + cell[i][j];
    }
  }
  for (int i = 0; i < kHoldPatterns; ++i) EV[i] = EV[i] / sum[i];
  return RankPatterns();
}

// Selects rather than branches: which values win is a coin toss for the branch predictor.
double Stoplight::RankPatterns() {
  double best = EV[0];
  for (const double value : EV) best = best < value ? value : best;
  bool hasSecond = false;
  double second = 0;
  // Finds the largest value strictly below the best. Values 3, 3, 2 and 1 get verdicts 1, 1, 2 and
  // 3, so ties share a verdict.
  for (const double value : EV) {
    const bool below = value < best && (!hasSecond || value > second);
    second = below ? value : second;
    hasSecond = hasSecond || below;
  }
  // With every value equal there is no second value: all patterns are best.
  for (int i = 0; i < kHoldPatterns; ++i) {
    cellHold[i] = EV[i] == best ? 1 : hasSecond && EV[i] == second ? 2 : 3;
  }
  return best;
}

}  // namespace poker
