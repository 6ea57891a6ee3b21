/*
 * Converts cards to and from a code of 0 to 52: thirteen codes for each suit, then the joker. Both
 * constructors fill rank, suit and code together and leave a joker to CreateJoker. Ordering then
 * works on RankEval, while the texts come from Rank and Suit.
 */
#include "poker/core/card.h"

#include <functional>

const Card::CardComparer Card::Comparer{};

bool Card::CardComparer::operator()(const Card* a, const Card* b) const {
  // The same object equals itself, but two null pointers also compare equal as addresses and must
  // give false.
  if (a == b) return a != nullptr;
  if (a == nullptr || b == nullptr) return false;
  return a->Suit == b->Suit && a->Rank == b->Rank;
}

std::size_t Card::CardComparer::Hash(const Card& card) const {
  return std::hash<int>{}(card.Suit) ^ std::hash<int>{}(card.Rank);
}

Card::Card(int eval) : ReturnToPack(true) {
  if (eval == JOKER_EVAL) {
    CreateJoker();
    return;
  }
  // Each bound is the last code of a suit: 38 gives suit 2 and rank 38 - 26 = 12, the Ace of
  // Hearts; 39 gives suit 3 and rank 0, the Two of Diamonds.
  const int suit = eval > 38 ? 3 : eval > 25 ? 2 : eval > 12 ? 1 : 0;
  Suit = static_cast<Suits>(suit);
  RankEval = eval - 13 * suit;
  Rank = static_cast<Ranks>(RankEval);
  Eval = eval;
}

Card::Card(Ranks rank, Suits suit) : ReturnToPack(true) {
  if (rank == Joker) {
    CreateJoker();
    return;
  }
  Rank = rank;
  Suit = suit;
  RankEval = rank;
  Eval = rank + 13 * suit;
}

void Card::CreateJoker() {
  Rank = Joker;
  Suit = JOKER_SUIT;
  Eval = JOKER_EVAL;
  RankEval = JOKER_EVAL;
  ReturnToPack = true;
}

int Card::Compare(int otherRank) const {
  // A joker is recognised by 52, not by the rank number 13, so otherRank has to be a RankEval.
  // Joker against joker gives 1, not 0.
  if (RankEval == JOKER_EVAL) return 1;
  if (otherRank == JOKER_EVAL) return -1;
  return RankEval - otherRank;
}

const char* Card::RankName(int rank) {
  static const char* const names[] = {"Two",  "Three", "Four",  "Five", "Six",
                                      "Seven", "Eight", "Nine", "Ten",  "Jack",
                                      "Queen", "King",  "Ace",  "Joker", "None"};
  return rank >= 0 && rank < 15 ? names[rank] : "";
}

const char* Card::SuitName(int suit) {
  static const char* const names[] = {"Spades", "Clubs", "Hearts", "Diamonds"};
  return suit >= 0 && suit < 4 ? names[suit] : "";
}

std::string Card::ToString() const {
  return std::string(RankName(Rank)) + " of " + SuitName(Suit);
}

std::string Card::GetRankIdentifier(int rank) {
  static const char* const ids[] = {"2", "3", "4", "5", "6", "7", "8",
                                    "9", "10", "J", "Q", "K", "A"};
  return rank >= Two && rank <= Ace ? ids[rank] : "";
}
