#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "poker/core/hold_value_tables.h"
#include "poker/core/hold_values.h"

namespace poker {

inline constexpr int kHoldPatterns = 32;
// The most categories any strategy's evaluator has.
inline constexpr int kMaxStoplightCats = 18;

using StoplightRow = std::array<double, kMaxStoplightCats>;
using StoplightCells = std::array<StoplightRow, kHoldPatterns>;

// Full-deck counts of one evaluator, computed once at first use and shared by every strategy
// built on it. Entries past numCats are zero.
struct StoplightTables {
  StoplightRow localCell0{};
  std::vector<StoplightRow> draw4Counts;  // one row per count class
};

// What the engine needs of a category evaluator, as plain functions so that any other way of
// counting outcomes can drive the same evaluator.
struct StoplightEvaluator {
  int numCats = 0;
  int numClasses = 13;  // rows of draw4Counts
  int deckSize = 52;    // 53 with the joker
  // Category 0..numCats-1 of five card codes, in any order.
  int (*handVal)(int, int, int, int, int) = nullptr;
  // Row of draw4Counts for a held card.
  int (*countClass)(int code) = nullptr;
  const StoplightTables& (*tables)() = nullptr;
  // Exhaustive counts of the patterns holding four, three and two cards (added into cell).
  void (*draw1)(const int* hand, const int* deck, int deckLen, StoplightCells& cell) = nullptr;
  void (*draw2)(const int* hand, const int* deck, int deckLen, StoplightCells& cell) = nullptr;
  void (*draw3)(const int* hand, const int* deck, int deckLen, StoplightCells& cell) = nullptr;
  // Relabelling the suits of any hand leaves its category (the joker has no suit).
  bool suitsAlike = false;
};

// Rates the 32 hold patterns of a dealt hand by exact expected value under one pay scale.
// Not thread-safe: one object serves one evaluation at a time.
class Stoplight {
public:
  Stoplight();
  virtual ~Stoplight() = default;
  Stoplight(const Stoplight&) = delete;
  Stoplight& operator=(const Stoplight&) = delete;

  // Verdict per pattern (1 best, 2 second, 3 other); the returned array is refilled by the next
  // call. Needs a fresh or reset object, since the deal removes the five cards from the deck.
  // Counts come from the evaluator's shared hold-value tables where they describe the draws.
  const std::array<int, kHoldPatterns>& holdArray(int a, int b, int c, int d, int e);
  // The same verdicts by enumerating every draw; the reference the tables are checked against.
  const std::array<int, kHoldPatterns>& holdArrayByEnumeration(int a, int b, int c, int d, int e);
  virtual void ResetValues();
  // The verdicts of ResetValues then holdArray. Where the shared tables serve, the reset's deck
  // and cell bookkeeping is skipped: deck and cells then keep what they held, so reset before
  // a holdArray.
  const std::array<int, kHoldPatterns>& freshHoldArray(int a, int b, int c, int d, int e);

  virtual const std::vector<int>& deck() const { return _deck; }
  virtual void SetDeck(std::vector<int> cards);

  virtual std::span<const double> localCell0() const = 0;
  virtual std::span<const double> payScale() const = 0;
  virtual int numCats() const = 0;
  virtual std::span<const StoplightRow> draw4Counts() const = 0;
  virtual int HandVal(int c1, int c2, int c3, int c4, int c5) const;
  virtual const StoplightEvaluator& Evaluator() const = 0;

  // The steps of holdArray, callable one by one.
  void cell32();
  void EnumerateCells();
  void draw1();
  void draw2();
  void draw3();
  void draw4();
  double getEV();

  std::array<double, kHoldPatterns> EV{};
  std::array<double, kHoldPatterns> sum{};
  std::array<int, kHoldPatterns> cellHold{};
  std::array<int, 5> hand{};
  StoplightCells cell{};
  double lastEV = 0;

protected:
  static std::vector<int> FullDeck(int size);
  // Sets the deck, through SetDeck, to the codes 0..size-1 in ascending order.
  void SetFullDeck(int size);

private:
  void ClearCells();
  void RemoveDealtCards();
  void DerivePatternZero();
  // Cells, values and verdicts of every pattern from the tables' counts; returns the best value.
  double RateCounts(const HoldValueTables::Counts& counts);
  double RankPatterns();
  bool CountsFromTables(HoldValueTables::Counts& counts);
  void ResolveTables();
  // Whether a reset leaves the full deck of the evaluator, which the tables describe; found by
  // one reset, as a strategy's reset always leaves the same deck.
  bool ResetLeavesFullDeck();

  std::vector<int> _deck;
  // The deck's previous buffer, reused by the next deck change so that a hand allocates nothing.
  std::vector<int> spareDeck_;
  bool enumerateOnly_ = false;
  // Looked up on first use: the evaluator and the pays are fixed for the object's life.
  bool tablesResolved_ = false;
  const HoldValueTables* tables_ = nullptr;
  std::optional<HoldValues> values_;
  // The tables' rows under this object's pays; empty where the pays are not whole.
  HoldValueTables::WeightedRows paidRows_;
  std::optional<bool> resetLeavesFullDeck_;
};

// Base of the strategy classes: binds an evaluator (and its shared count tables) to Base.
template <class Base, const StoplightEvaluator& (*GetEvaluator)()>
class WithEvaluator : public Base {
public:
  const StoplightEvaluator& Evaluator() const override { return GetEvaluator(); }
  int numCats() const override { return GetEvaluator().numCats; }
  std::span<const double> localCell0() const override {
    return std::span<const double>(GetEvaluator().tables().localCell0.data(), numCats());
  }
  std::span<const StoplightRow> draw4Counts() const override {
    return GetEvaluator().tables().draw4Counts;
  }
  int HandVal(int c1, int c2, int c3, int c4, int c5) const override {
    return GetEvaluator().handVal(c1, c2, c3, c4, c5);
  }
};

}  // namespace poker
