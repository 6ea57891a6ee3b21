/*
 * Checks how card codes map to ranks and suits, and that a pack keeps its order and holds no card
 * object twice while cards are dealt, searched for, given back and shuffled. Most pack tests start
 * from a new pack, where the position equals the code, so expected cards can be read off directly.
 * Comparing pointers shows which object is in the pack; comparing codes shows only which card it
 * is.
 */
#include "poker/core/pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/random.h"

namespace {

TEST(CardTest, CodesMapToRankAndSuit) {
  struct Row {
    int eval;
    Card::Ranks rank;
    Card::Suits suit;
  };
  // The rows take the ends of the suits, where a wrong division would show: 38 is 2 * 13 + 12, the
  // last rank of the third suit.
  const Row rows[] = {{0, Card::Two, Card::Spades},    {12, Card::Ace, Card::Spades},
                      {13, Card::Two, Card::Clubs},    {38, Card::Ace, Card::Hearts},
                      {39, Card::Two, Card::Diamonds}, {51, Card::Ace, Card::Diamonds}};
  for (const auto& row : rows) {
    const Card card(row.eval);
    EXPECT_EQ(card.Rank, row.rank) << row.eval;
    EXPECT_EQ(card.Suit, row.suit) << row.eval;
    EXPECT_EQ(card.RankEval, row.rank);
    EXPECT_EQ(Card(row.rank, row.suit).Eval, row.eval);
  }
}

TEST(CardTest, JokerIsAlwaysCode52InSpades) {
  // The second joker is asked for in Hearts and still has to come out in Spades.
  for (const Card& joker : {Card(52), Card(Card::Joker, Card::Hearts)}) {
    EXPECT_EQ(joker.Rank, Card::Joker);
    EXPECT_EQ(joker.Suit, Card::Spades);
    EXPECT_EQ(joker.Eval, 52);
    EXPECT_EQ(joker.RankEval, 52);
    EXPECT_TRUE(joker.ReturnToPack);
  }
  // A default card is not meant for the pack, and the hand's GiveBack drops such a card.
  EXPECT_FALSE(Card().ReturnToPack);
}

TEST(CardTest, CompareOrdersRanksWithTheJokerOnTop) {
  EXPECT_LT(Card(Card::Two, Card::Clubs).Compare(Card::Ace), 0);
  EXPECT_GT(Card(Card::Ace, Card::Clubs).Compare(Card::Two), 0);
  EXPECT_EQ(Card(Card::Ace, Card::Clubs).Compare(Card::Ace), 0);
  EXPECT_EQ(Card(Card::Ace, Card::Clubs).Compare(52), -1);
  // The joker ranks above everything, even another joker, so this gives 1 and not 0. Compare is
  // therefore no strict ordering for a sort that may meet two jokers.
  EXPECT_EQ(Card(52).Compare(52), 1);
  EXPECT_EQ(Card(52).Compare(Card::Two), 1);
}

TEST(CardTest, ComparerLooksAtRankAndSuitOnly) {
  Card held(38);
  // The hold makes the two cards differ in something the comparer must ignore.
  held.Hold(true);
  EXPECT_TRUE(Card::Comparer(held, Card(Card::Ace, Card::Hearts)));
  EXPECT_FALSE(Card::Comparer(held, Card(Card::Ace, Card::Spades)));
  EXPECT_FALSE(Card::Comparer(&held, nullptr));
  EXPECT_EQ(Card(38).ToString(), "Ace of Hearts");
  EXPECT_EQ(Card::GetRankIdentifier(Card::Ten), "10");
  EXPECT_EQ(Card::GetRankIdentifier(Card::Joker), "");
}

TEST(PackTest, NewPackHoldsTheCodesInOrderAndTheJokerLast) {
  const Pack plain(false);
  ASSERT_EQ(plain.Cards().size(), 52u);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(plain.Cards()[i]->Eval, i);
  const Pack withJoker(true);
  ASSERT_EQ(withJoker.Cards().size(), 53u);
  EXPECT_EQ(withJoker.Cards().back()->Rank, Card::Joker);
}

TEST(PackTest, DealtCardLeavesThePackAndComesBackOnce) {
  Pack pack(false);
  const CardPtr card = pack.Deal();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->Eval, 0);
  EXPECT_EQ(pack.Cards().size(), 51u);
  EXPECT_FALSE(pack.Contains(card));

  pack.Add(card);
  // The first Add has marked the card as being in this pack, so the second changes nothing and the
  // size goes from 51 to 52 only once.
  pack.Add(card);
  pack.Add(nullptr);
  EXPECT_EQ(pack.Cards().size(), 52u);
  // A returned card goes to the back, although it was dealt from the front.
  EXPECT_EQ(pack.Cards().back(), card);
}

TEST(PackTest, FindMatchingCardRemovesOnlyAPresentCard) {
  Pack pack(false);
  const CardPtr ace = pack.FindMatchingCard(Card(38));
  ASSERT_TRUE(ace);
  EXPECT_EQ(ace->Eval, 38);
  EXPECT_EQ(pack.Cards().size(), 51u);
  // A plain pack has each code once, so a second search finds nothing and must leave the size
  // alone.
  EXPECT_EQ(pack.FindMatchingCard(Card(38)), nullptr);
  EXPECT_EQ(pack.Cards().size(), 51u);
}

TEST(PackTest, EmptyPackDealsNothing) {
  Pack pack(std::vector<CardPtr>{});
  EXPECT_EQ(pack.Deal(), nullptr);
  EXPECT_EQ(pack.Peek(), nullptr);
}

TEST(PackTest, CloneMakesNewUnheldCardsInTheSameOrder) {
  Pack pack(false);
  engine::Random::InitState(7);
  pack.Shuffle();
  // The span is read-only, but the cards it points to are not, so the originals can be held to
  // show that the clone does not take the flag over.
  for (auto& card : pack.Cards()) card->Hold(true);
  const Pack clone = pack.Clone();
  ASSERT_EQ(clone.Cards().size(), pack.Cards().size());
  for (std::size_t i = 0; i < pack.Cards().size(); ++i) {
    EXPECT_EQ(clone.Cards()[i]->Eval, pack.Cards()[i]->Eval);
    EXPECT_NE(clone.Cards()[i], pack.Cards()[i]);
    EXPECT_FALSE(clone.Cards()[i]->Held);
  }
}

TEST(PackTest, ShuffleKeepsEveryCardExactlyOnce) {
  Pack pack(true);
  // Pointers are collected rather than codes, so a card replaced by an equal new one would be
  // noticed.
  std::set<Card*> before;
  for (const auto& card : pack.Cards()) before.insert(card.get());
  engine::Random::InitState(11);
  pack.Shuffle();
  std::set<Card*> after;
  for (const auto& card : pack.Cards()) after.insert(card.get());
  EXPECT_EQ(before, after);
  // The set comparison would also pass if nothing had moved, so this checks that the order did
  // change.
  EXPECT_FALSE(
      std::is_sorted(pack.Cards().begin(), pack.Cards().end(),
                     [](const CardPtr& a, const CardPtr& b) { return a->Eval < b->Eval; }));
}

// Recorded games rely on the exact shuffled order of a seeded pack.
TEST(PackTest, SeededShuffleGivesTheRecordedOrder) {
  Pack pack(true);
  engine::Random::InitState(7);
  pack.Shuffle();
  std::vector<int> codes;
  for (const auto& card : pack.Cards()) codes.push_back(card->Eval);
  const std::vector<int> recorded{13, 46, 38, 7,  26, 18, 19, 23, 21, 28, 17, 48, 29, 10,
                                  47, 27, 22, 24, 45, 14, 50, 0,  37, 15, 40, 8,  43, 4,
                                  3,  34, 1,  33, 20, 9,  30, 35, 36, 51, 42, 12, 16, 25,
                                  32, 31, 11, 41, 52, 2,  6,  44, 5,  49, 39};
  EXPECT_EQ(codes, recorded);
}

// Against a plain list of codes: dealing, taking cards out near either end, giving cards back and
// moving the pack keep the order and let no card object in twice.
TEST(PackTest, KeepsOrderAndIdentityThroughDealsSearchesAndMoves) {
  Pack pack(false);
  // The model lists codes 0 to 51 in pack order, front first.
  std::vector<int> model(52);
  std::iota(model.begin(), model.end(), 0);
  const auto codes = [](const Pack& p) {
    std::vector<int> out;
    for (const auto& card : p.Cards()) out.push_back(card->Eval);
    return out;
  };
  std::vector<CardPtr> out;
  for (int i = 0; i < 3; ++i) out.push_back(pack.Deal());
  model.erase(model.begin(), model.begin() + 3);
  // After three deals the front is code 3. Taking out 5 and then 20 closes the gap from the front,
  // and 49 from the back, so both branches of Remove run.
  for (const int code : {5, 49, 20}) {
    out.push_back(pack.FindMatchingCard(Card(code)));
    model.erase(std::find(model.begin(), model.end(), code));
  }
  EXPECT_EQ(codes(pack), model);

  // The pack is moved while its first slots are already dealt, so the offset has to travel with
  // the cards and the marks have to change to the new address.
  Pack moved = std::move(pack);
  for (const auto& card : out) {
    EXPECT_FALSE(moved.Contains(card));
    moved.Add(card);
    // The repeated Add must be ignored, so the model gets each code only once.
    moved.Add(card);
    model.push_back(card->Eval);
  }
  EXPECT_EQ(codes(moved), model);
  // The cards that came over in the move need the new pack's mark as much as those added
  // afterwards.
  for (const auto& card : moved.Cards()) EXPECT_TRUE(moved.Contains(card));

  // A card left in a pack that is replaced may go into the new one.
  const CardPtr kept = moved.Peek();
  moved = Pack(false);
  EXPECT_FALSE(moved.Contains(kept));
  moved.Add(kept);
  // The new pack already has a card with code 3, but the kept one is a different object, so it is
  // accepted as the 53rd card.
  EXPECT_EQ(moved.Cards().size(), 53u);
  EXPECT_EQ(moved.Cards().back(), kept);
}

}  // namespace
