/*
 * Runs the dealer through whole seeded games and checks the cards, holds and wins it leaves in its
 * hands. The fixture's dealer has three hands, a schedule without a joker and a simple hold rule,
 * which single tests replace to force or record holds. The results depend on the order of the
 * packs as well as on the seed, so a repeatable run needs both new packs and a new seed.
 */
#include "poker/core/lite_poker_dealer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/random.h"
#include "poker/core/test_cards.h"

namespace {

// Holds every card of rank Ten or higher: simple, and it holds different cards each game.
poker::HoldFlags HoldHighCards(const std::array<int, 5>& cards, Paytable::Family) {
  poker::HoldFlags holds{};
  // Codes run thirteen to a suit, so the remainder is the rank: 12, 25, 38 and 51 all give 12, an
  // Ace.
  for (int i = 0; i < 5; ++i) holds[i] = cards[i] >= 0 && cards[i] % 13 >= Card::Ten;
  return holds;
}

// The highest of the five bits stands for the first card: 31 holds all five, 0 none, and 0b01011
// the second, fourth and fifth.
poker::HoldFlags Pattern(int pattern) { return poker::PokerStoplight::CalculateHold(pattern); }

class LiteDealerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paytable = test_cards::FromSchedule(Paytable::F0SF0);
    dealer.paytable = paytable.get();
    dealer.holdChooser = HoldHighCards;
    // The paytable has to be set by now, because Initialise builds the packs with or without the
    // joker from it.
    dealer.Initialise(3);
  }
  // Gives one row per hand and game: five card codes, then the evaluation and the win. Twenty
  // games with three hands make 60 rows.
  std::vector<std::vector<int>> Play(std::uint64_t seed, int games) {
    engine::Random::InitState(seed);
    std::vector<std::vector<int>> record;
    for (int g = 0; g < games; ++g) {
      dealer.Deal(false);
      for (const auto& hand : dealer.Hands) {
        const auto codes = hand.GetCardInts();
        record.emplace_back(codes.begin(), codes.end());
        record.back().push_back(static_cast<int>(hand.Evaluation));
        record.back().push_back(hand.Win);
      }
    }
    return record;
  }
  // Declared before the dealer so that it is destroyed after it; the dealer only keeps a plain
  // pointer to it.
  std::unique_ptr<Paytable> paytable;
  Lite::PokerDealer dealer;
};

TEST_F(LiteDealerTest, SameSeedPlaysTheSameGames) {
  const auto first = Play(42, 20);
  // Seeding alone would not repeat the games: Reset shuffles each pack from the order the last
  // game left, so the packs must also start again in code order.
  dealer.Initialise(3);
  EXPECT_EQ(Play(42, 20), first);
  dealer.Initialise(3);
  EXPECT_NE(Play(43, 20), first);
}

TEST_F(LiteDealerTest, HandsShareTheHeldCardsAndPayTheirOwnDraws) {
  std::vector<int> wins;
  // The event is static and shared by all dealers; it is raised once a game, after every hand has
  // its win.
  auto subscription =
      Lite::PokerDealer::handsDealt.Subscribe([&](const std::vector<Lite::Hand>& hands) {
        for (const auto& hand : hands) wins.push_back(hand.Win);
      });
  engine::Random::InitState(5);
  dealer.SetBetPerHand(2);
  for (int game = 0; game < 200; ++game) {
    dealer.Deal(false);
    const auto& main = dealer.Hands.front();
    for (const auto& hand : dealer.Hands) {
      for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(hand.Cards[i]);
        // The hold flags are still set after Deal returns, as Draw leaves them alone and the next
        // Reset clears them. That lets the test tell copied cards from drawn ones.
        if (&hand != &main && main.Cards[i]->Held) {
          EXPECT_EQ(hand.Cards[i]->Eval, main.Cards[i]->Eval);
          EXPECT_NE(hand.Cards[i], main.Cards[i]);  // each hand holds its own card objects
        }
        EXPECT_FALSE(hand.pack.Contains(hand.Cards[i]));
      }
      EXPECT_EQ(hand.Win, 2 * paytable->GetSingleCreditPayForEval(hand.Evaluation));
    }
  }
  // 200 games with three hands each.
  EXPECT_EQ(wins.size(), 600u);
  // Discarded cards come back at the next game, so a long run never empties a pack.
  for (auto& hand : dealer.Hands) {
    hand.Reset();
    EXPECT_EQ(hand.pack.Cards().size(), 52u);
  }
}

TEST_F(LiteDealerTest, HoldsDoNotCarryOverToTheNextGame) {
  // Holding all five leaves every card of the first game flagged, so the second game shows whether
  // Reset cleared the flags on the way back to the pack.
  dealer.holdChooser = [](const std::array<int, 5>&, Paytable::Family) { return Pattern(31); };
  engine::Random::InitState(9);
  dealer.Deal(false);
  dealer.holdChooser = [](const std::array<int, 5>&, Paytable::Family) { return Pattern(0); };
  dealer.Deal(false);
  for (const auto& card : dealer.Hands.front().Cards) EXPECT_FALSE(card->Held);
}

TEST_F(LiteDealerTest, SortedMovesHeldCardsToTheFrontInDealtOrder) {
  // Sorting touches only the first hand, so one is enough.
  dealer.Initialise(1);
  std::array<int, 5> dealt{};
  dealer.holdChooser = [&](const std::array<int, 5>& cards, Paytable::Family) {
    // The chooser runs before the cards are sorted, so this keeps the dealt order to compare with.
    dealt = cards;
    return Pattern(0b01011);  // second, fourth and fifth
  };
  engine::Random::InitState(3);
  dealer.Deal(true);
  const auto& cards = dealer.Hands.front().Cards;
  const int expected[] = {dealt[1], dealt[3], dealt[4]};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cards[i]->Eval, expected[i]);
    EXPECT_TRUE(cards[i]->Held);
  }
  // The last two slots were drawn after the sort, and a drawn card comes without a hold.
  EXPECT_FALSE(cards[3]->Held);
  EXPECT_FALSE(cards[4]->Held);
}

TEST_F(LiteDealerTest, JokerSchedulesDealFromAPackWithTheJoker) {
  const auto joker = test_cards::FromSchedule(Paytable::F8SF0);
  dealer.paytable = joker.get();
  dealer.Initialise(2);
  for (const auto& hand : dealer.Hands) EXPECT_EQ(hand.pack.Cards().size(), 53u);
}

TEST_F(LiteDealerTest, WithoutAHookTheAdvisorChoosesTheHolds) {
  // Its chooser is left at the default, while the fixture's dealer gets one that records the deal
  // and holds nothing.
  Lite::PokerDealer advised;
  advised.paytable = paytable.get();
  std::array<int, 5> dealt{};
  dealer.holdChooser = [&dealt](const std::array<int, 5>& cards, Paytable::Family) {
    dealt = cards;
    return poker::HoldFlags{};
  };
  int held = 0;
  for (int game = 0; game < 30; ++game) {
    // Fresh packs and the same seed deal both dealers the same first five cards.
    for (Lite::PokerDealer* each : {&dealer, &advised}) {
      each->Initialise(2);
      // Seeding inside the loop is needed because the first dealer's game uses up random draws.
      // The first hand is reset before the others, so its shuffle comes first for both dealers.
      engine::Random::InitState(static_cast<std::uint64_t>(game));
      each->Deal(false);
    }
    const poker::HoldFlags advice = poker::PokerStoplight::GetBestHoldPattern(dealt, paytable->family);
    const auto& main = advised.Hands.front();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(main.Cards[i]->Held, advice[i]) << "game " << game << " card " << i;
      if (advice[i]) {
        // The game is unsorted, so a held card is still in the slot it was dealt to.
        EXPECT_EQ(main.Cards[i]->Eval, dealt[i]);
        ++held;
      }
    }
  }
  // Without a single held card the comparisons above would show little.
  EXPECT_GT(held, 0);
}

// Seeded games are data: scripts and recorded reports expect these exact deals, so the order of
// the random draws, the shuffled order and the advisor's holds must never drift.
TEST(LiteDealerGoldenTest, SeededGamesDealTheRecordedCards) {
  struct Case {
    Paytable::Family family;
    int hands;
    std::uint64_t seed;
    std::uint64_t digest;
  };
  // One schedule without the joker and one with it, so both kinds of pack are covered.
  const Case cases[] = {{Paytable::F0SF0, 3, 20261229, 8233352549456910554u},
                        {Paytable::F8SF0, 2, 77, 6576529194853082828u}};
  for (const Case& c : cases) {
    const auto paytable = test_cards::FromSchedule(c.family);
    Lite::PokerDealer dealer;
    dealer.paytable = paytable.get();
    dealer.Initialise(c.hands);
    engine::Random::InitState(c.seed);
    std::uint64_t digest = 14695981039346656037u;
    const auto mix = [&digest](std::int64_t value) {
      // Multiplying after each exclusive or makes the digest depend on the order of the values,
      // not only on which ones occur.
      digest = (digest ^ static_cast<std::uint64_t>(value)) * 1099511628211u;
    };
    for (int game = 0; game < 400; ++game) {
      // Odd games are sorted and even ones are not, so both card orders enter the digest.
      dealer.Deal(game % 2 == 1);
      for (const auto& hand : dealer.Hands) {
        for (const auto& card : hand.Cards) {
          mix(card->Eval);
          mix(card->Held);
        }
        mix(static_cast<int>(hand.Evaluation));
        mix(hand.Win);
      }
    }
    EXPECT_EQ(digest, c.digest) << Paytable::GetFamilyName(c.family);
  }
}

}  // namespace
