/*
 * Checks the exchange of the fifth card, hand 0's use of its bonus deck and the end of the reveal.
 * SetUp builds the state after a triggered deal by hand, without running the deal states or
 * DealHands, so a test can go straight to the exchange. The rule checked after most changes is
 * that a hand's five cards and the deck it plays from hold the 52 cards once each.
 */
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "poker/core/pack.h"
#include "poker/games/reels/mirevale_bonus_behaviour.h"
#include "poker/games/reels/mirevale_dealer.h"
#include "poker/games/reels/mirevale_hand.h"
#include "poker/games/reels/mirevale_views.h"

namespace {

// A dealer over three bonus-card hands holding a triggered deal: hand 0 from a bonus deck whose
// fifth card is the one-byte map's card, the others the same five from their own packs.
class MirevaleDealerTest : public ::testing::Test {
protected:
  // By rank plus thirteen times suit, 30 is 4 + 13 * 2, the Six of Hearts.
  static constexpr int kBonusCard = 30;

  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::Random::InitState(11);
    MirevaleBonusBehaviour::ResetForTests();
    bonus = &engine::CreateObject("Bonus").AddComponent<MirevaleBonusBehaviour>();
    bonus->SetByteMapForTests({kBonusCard});
    dealer = &engine::CreateObject("Dealer").AddComponent<MirevaleDealer>();
    for (int i = 0; i < 3; ++i) {
      auto& hand = engine::CreateObject("Hand" + std::to_string(i)).AddComponent<MirevaleHand>();
      hand.Index = i;
      hand.SetNewPack(false);
      hands.push_back(&hand);
      dealer->hands.push_back(&hand);
    }
    // Has to come before the deal below, so that GetActivePack gives the bonus deck and its fifth
    // card lands at position 4.
    hands[0]->SetBonusPack(bonus->CreateBonusPack());
    for (std::size_t p = 0; p < 5; ++p) hands[0]->Cards[p] = hands[0]->GetActivePack()->Deal();
    // FindMatchingCard takes the card out of the hand's own pack, which leaves 47 there beside the
    // five in the hand.
    for (std::size_t i = 1; i < hands.size(); ++i)
      for (std::size_t p = 0; p < 5; ++p) hands[i]->Cards[p] = hands[i]->Pack->FindMatchingCard(*hands[0]->Cards[p]);
  }
  void TearDown() override {
    MirevaleBonusBehaviour::ResetForTests();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
  }
  // Every hand's five cards and its deck together are the 52 cards once each.
  void ExpectEveryCardOnce() const {
    for (const MirevaleHand* hand : hands) {
      // A multiset keeps duplicates: 52 entries show that the count is right, and 52 different
      // codes that no card stands in for another.
      std::multiset<int> seen;
      for (const CardPtr& card : hand->Cards) seen.insert(card->Eval);
      // Hand 0's own pack stays whole while it plays from the bonus deck; counting that pack would
      // give 57 cards.
      const Pack* deck = hand->Index == 0 ? hand->BonusPack.get() : hand->Pack.get();
      for (const CardPtr& card : deck->Cards()) seen.insert(card->Eval);
      EXPECT_EQ(seen.size(), 52u) << "hand " << hand->Index;
      EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 52u) << "hand " << hand->Index;
    }
  }
  void ExpectEveryHandHolds(int eval) const {
    for (const MirevaleHand* hand : hands) EXPECT_EQ(hand->Cards[4]->Eval, eval) << "hand " << hand->Index;
  }

  MirevaleBonusBehaviour* bonus = nullptr;
  MirevaleDealer* dealer = nullptr;
  std::vector<MirevaleHand*> hands;
};

TEST_F(MirevaleDealerTest, OnlyHandZeroDealsFromTheBonusDeck) {
  EXPECT_TRUE(hands[0]->UseBonusPack);
  EXPECT_EQ(hands[0]->Cards[4]->Eval, kBonusCard);
  // A bonus pack offered to another hand is not taken into use, and its own pack stays the active
  // one.
  hands[1]->SetBonusPack(std::make_unique<Pack>(false));
  EXPECT_FALSE(hands[1]->UseBonusPack);
  EXPECT_EQ(hands[1]->GetActivePack(), hands[1]->Pack.get());
}

TEST_F(MirevaleDealerTest, TheSelectionWrapsBothWaysThroughTheFortyEightCards) {
  // 52 cards less the first four leave 48, so 48 steps forward end on the card they started from.
  for (int press = 0; press < 48; ++press) {
    dealer->SetMirevale(1);
    ExpectEveryHandHolds(hands[0]->Cards[4]->Eval);
  }
  ExpectEveryHandHolds(kBonusCard);
  ExpectEveryCardOnce();

  // From the first card of the selection, previous gives the highest remaining card index.
  dealer->MirevaleCardIndex = 0;
  // Only the index was moved to 0; the hands still hold card 30. The swap must therefore return
  // the card really held, which the count below confirms.
  dealer->SetMirevale(-1);
  // The selection is in card-index order, so its last card is the highest one outside the first
  // four: with 51 and 50 among them, it would be 49.
  int highest = 51;
  std::set<int> firstFour;
  for (std::size_t p = 0; p < 4; ++p) firstFour.insert(hands[0]->Cards[p]->Eval);
  while (firstFour.count(highest)) --highest;
  ExpectEveryHandHolds(highest);
  ExpectEveryCardOnce();
}

TEST_F(MirevaleDealerTest, AHeldFifthCardStaysHeldThroughAnExchange) {
  for (MirevaleHand* hand : hands) hand->HoldCard(4, true);
  // Keeps the old card object at hand, to follow it back into the deck after the exchange.
  const CardPtr before = hands[0]->Cards[4];
  dealer->SetMirevale(1);
  for (const MirevaleHand* hand : hands) {
    EXPECT_TRUE(hand->Cards[4]->Held) << "hand " << hand->Index;
    // The reel rows must show the very card object the hand holds, not just one of equal code.
    for (const auto& row : hand->SpinCards()) EXPECT_EQ(row[4], hand->Cards[4]) << "hand " << hand->Index;
  }
  // The hold moves to the new card. A returned card that kept it would be held already when dealt
  // again.
  EXPECT_FALSE(before->Held);
  EXPECT_TRUE(hands[0]->BonusPack->Contains(before));
  ExpectEveryCardOnce();
}

TEST_F(MirevaleDealerTest, ManyExchangesNeverPutTwoEqualCardsInPlay) {
  // Steps at random in both directions, so cards leave and re-enter the decks many times.
  for (int press = 0; press < 200; ++press) dealer->SetMirevale(engine::Random::Range(0, 2) == 0 ? -1 : 1);
  ExpectEveryCardOnce();
  dealer->OnPreDrawState();
  EXPECT_EQ(dealer->SelectionPack, nullptr);
  // The shuffle before the draw may change the order of the decks but not their contents.
  ExpectEveryCardOnce();
}

TEST_F(MirevaleDealerTest, HandZerosCardsGoBackToTheBonusDeckAndItsOwnPackStaysWhole) {
  hands[0]->ReturnAllCardsToPack();
  // The bonus deck had 47 cards left, and the five from the hand fill it up to 52.
  EXPECT_EQ(hands[0]->BonusPack->Cards().size(), 52u);
  EXPECT_EQ(hands[0]->Pack->Cards().size(), 52u);
  // Outside the deal a column draws a card per row, from the bonus deck.
  hands[0]->DealCard(0, false);
  // Three rows take a card each: 52 - 3 = 49.
  EXPECT_EQ(hands[0]->BonusPack->Cards().size(), 49u);
  EXPECT_EQ(hands[0]->Pack->Cards().size(), 52u);
}

TEST_F(MirevaleDealerTest, ASwapWithoutADeckChangesNothing) {
  hands[0]->ClearBonusPack();
  const CardPtr before = hands[0]->Cards[4];
  engine::LogCapture log;
  // The deck has to be looked up before the hand is touched; otherwise the old card would be gone
  // with no new one to take its place.
  hands[0]->SwapCard(4, Card(5));
  EXPECT_EQ(hands[0]->Cards[4], before);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pack not found at hand 0"));
}

TEST_F(MirevaleDealerTest, ARevealWithoutItsAnimatorEndsAtOnce) {
  auto& reveal = engine::CreateObject("Reveal").AddComponent<MirevaleBonusAnimationBehaviour>();
  reveal.isMainHand = true;
  bool ended = false;
  engine::LogCapture log;
  reveal.Play({}, [&] { ended = true; });
  // The callback has already run inside Play, so a caller must have its own state ready before it
  // starts the reveal.
  EXPECT_TRUE(ended);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "animatedImage has not been assigned"));
}

TEST_F(MirevaleDealerTest, TheRevealEndsOnTheClipsEndEvent) {
  engine::SceneObject& object = engine::CreateObject("Reveal");
  auto& reveal = object.AddComponent<MirevaleBonusAnimationBehaviour>();
  auto& relay = object.AddComponent<MirevaleBonusAnimationCallback>();
  reveal.isMainHand = true;
  reveal.animatedImage = &object.AddComponent<engine::Animator>();
  reveal.animationCallback = &relay;
  int ended = 0;
  reveal.Play({}, [&] { ++ended; });
  // With an animator in place, starting the clip does not end the reveal; only the relayed event
  // does.
  EXPECT_EQ(ended, 0);
  relay.CallAnimationEnded();
  // The end event may come twice, but the callback must run once for each Play.
  relay.CallAnimationEnded();
  EXPECT_EQ(ended, 1);
}

}  // namespace
