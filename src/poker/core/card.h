#pragma once

#include <cstddef>
#include <memory>
#include <string>

class Pack;

// A playing card. Cards are shared by identity (CardPtr): one object sits in one pack or one
// hand slot at a time, so a card can never be returned to a pack twice by value copying.
class Card {
public:
  enum Ranks : int {
    Two = 0, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace,
    Joker = 13,
    None = 14,
  };
  enum Suits : int { Spades = 0, Clubs = 1, Hearts = 2, Diamonds = 3 };

  static constexpr int JOKER_EVAL = 52;
  static constexpr Suits JOKER_SUIT = Spades;
  // Code of "no card" in evaluation; no card object carries it.
  static constexpr int NO_CARD = -1;

  // Equality by rank and suit only (flags are ignored); two missing cards are not equal.
  struct CardComparer {
    bool operator()(const Card* a, const Card* b) const;
    bool operator()(const Card& a, const Card& b) const { return (*this)(&a, &b); }
    bool operator()(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) const {
      return (*this)(a.get(), b.get());
    }
    std::size_t Hash(const Card& card) const;
  };
  static const CardComparer Comparer;

  // The empty placeholder of a hand slot: not returned to a pack.
  Card() = default;
  explicit Card(int eval);
  Card(Ranks rank, Suits suit);
  virtual ~Card() = default;

  void CreateJoker();
  void Hold(bool doHold) { Held = doHold; }
  // Compares RankEval with a rank number: the joker is above everything, everything below it.
  int Compare(int otherRank) const;
  std::string ToString() const;
  bool IsJoker() const { return Eval == JOKER_EVAL; }

  static std::string GetRankIdentifier(int rank);
  static const char* RankName(int rank);
  static const char* SuitName(int suit);

  Ranks Rank = Two;
  Suits Suit = Spades;
  int Eval = 0;
  int RankEval = 0;
  bool Held = false;
  bool ReturnToPack = false;

  // The pack that holds this object, kept by Pack so that it refuses a second copy without a
  // search. A copy of a card's value is in no pack.
  class PackMark {
  public:
    PackMark() = default;
    PackMark(const PackMark&) {}
    PackMark& operator=(const PackMark&) { return *this; }

  private:
    friend class Pack;
    const Pack* pack_ = nullptr;
  };
  PackMark InPack;
};

using CardPtr = std::shared_ptr<Card>;
