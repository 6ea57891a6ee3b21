#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace poker {

// For every subset of up to four cards of a full deck, the category counts of all five-card hands
// of that deck that contain it. From these, the outcome counts of all 32 holds of a dealt hand
// follow by inclusion and exclusion over the dealt cards, without enumerating any draw.
//
// Built once per evaluator; a built object is immutable and may be read from any thread.
class HoldValueTables {
public:
  using HandValFn = int (*)(int, int, int, int, int);
  static constexpr int kMaxCats = 18;
  static constexpr int kPatterns = 32;
  // Per hold pattern (16 = first dealt card .. 1 = fifth), per category: number of outcomes.
  using Counts = std::array<std::array<std::int32_t, kMaxCats>, kPatterns>;

  // handVal: category 0..numCats-1 of five distinct codes of 0..deckSize-1, in any order.
  // deckSize 52, or 53 with the joker (code 52). Evaluates every hand of the deck once.
  HoldValueTables(HandValFn handVal, int numCats, int deckSize);
  // The same tables from handVal's category of every hand, as CategoriesOfEveryHand lists them,
  // for a caller that needs those anyway; a list of the wrong length is ignored.
  HoldValueTables(HandValFn handVal, int numCats, int deckSize, std::span<const std::uint8_t> categories);

  // handVal's category of every hand whose highest code is from..to-1, in colex order of the
  // sorted codes: a hand's index is its colex rank less that of the first hand of from.
  static std::vector<std::uint8_t> CategoriesOfEveryHand(HandValFn handVal, int deckSize, int from, int to);

  // The tables of an evaluator, built on first use and shared by the whole process. Safe to call
  // from several threads; a second caller waits for the build of the first.
  static const HoldValueTables& Shared(HandValFn handVal, int numCats, int deckSize);

  // False, leaving out untouched, unless hand holds five distinct codes of the deck.
  bool HoldCounts(const std::array<int, 5>& hand, Counts& out) const;

  // Every subset row's counts times whole weights per category, summed: what a pay scale makes
  // of each row, so that a hand's holds are valued from one number per subset.
  struct WeightedRows {
    std::array<std::vector<std::int64_t>, 5> bySize;  // [k]: k-card subsets by colex rank
    std::array<std::int64_t, kMaxCats> weights{};
  };
  // Empty (no rows) unless every weight is whole and at most 2^20 either way, which keeps every
  // sum exact, and every hand of the deck has a category.
  WeightedRows Weigh(std::span<const double> weights) const;
  // Per hold pattern, the weighted sum over its outcomes, and the number of outcomes: the
  // HoldCounts rows, weighted and summed. False, leaving both untouched, where HoldCounts is
  // false or rows is empty.
  using Sums = std::array<std::int64_t, kPatterns>;
  bool HoldSums(const std::array<int, 5>& hand, const WeightedRows& rows, Sums& sums, Sums& outcomes) const;

  // Category counts of all hands of the full deck containing one card, and of all hands.
  const std::uint32_t* SingleCardRow(int code) const { return &t1_[Row(code)]; }
  const std::uint32_t* FullDeckRow() const { return t0_.data(); }

  int numCats() const { return numCats_; }
  int deckSize() const { return deckSize_; }
  HandValFn handVal() const { return handVal_; }
  std::size_t MemoryBytes() const;

private:
  std::size_t Row(std::size_t rank) const { return rank * static_cast<std::size_t>(numCats_); }
  template <class CategoryOf>
  void Build(CategoryOf&& categoryOf);
  // HoldCounts for rows of 4 * Lanes columns.
  template <int Lanes>
  bool HoldCountsIn(const std::array<int, 5>& hand, Counts& out) const;
  // The dealt codes in ascending order, with the hold bit of each one's dealt position; false
  // unless they are five distinct codes of the deck.
  bool SortHand(const std::array<int, 5>& hand, int (&codes)[5], int (&bits)[5]) const;

  HandValFn handVal_;
  int numCats_;
  int deckSize_;
  // Indexed by the colex rank of the sorted subset; the widths fit the largest possible count:
  // a four-card subset is in at most 49 hands, a three-card one in 1,225, a pair in 20,825.
  std::vector<std::uint8_t> t4_;
  std::vector<std::uint16_t> t3_;
  std::vector<std::uint16_t> t2_;
  std::vector<std::uint32_t> t1_;
  std::vector<std::uint32_t> t0_;
  bool everyHandCategorised_ = true;
};

}  // namespace poker
