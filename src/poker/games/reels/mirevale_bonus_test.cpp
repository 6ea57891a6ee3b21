/*
 * Checks the map arithmetic, the trigger draw, the make-up of bonus decks and the loading of map
 * files. The base fixture resets the engine, seeds the random generator and clears the published
 * behaviour around each test, so that draws repeat and tests stay independent. Deck tests hand a
 * map straight to the behaviour. The load tests write real files to a temporary asset folder and
 * step frames until the read has ended, since its result arrives through a routine.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "poker/core/card.h"
#include "poker/core/pack.h"
#include "poker/games/reels/mirevale_bonus_behaviour.h"
#include "poker/games/reels/mirevale_map_interface.h"
#include "poker/games/reels/mirevale_paytable.h"

namespace {

namespace fs = std::filesystem;
using M = MirevaleMapInterface;

// A sound full map: each combination gets the lowest card that is none of its four.
std::vector<std::uint8_t> LowestFreeCardMap() {
  std::vector<std::uint8_t> map;
  map.reserve(M::kCombinationCount);
  // The loops visit the combinations in the order the map is indexed by, so push_back alone puts
  // each byte at its own index.
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d) {
          // Four cards can block at most 0 to 3, so the search ends by 4: the byte for 0, 1, 2, 3
          // is 4, and for 1, 2, 3, 4 it is 0.
          int card = 0;
          while (card == a || card == b || card == c || card == d) ++card;
          map.push_back(static_cast<std::uint8_t>(card));
        }
  return map;
}

class MirevaleBonusTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::Random::InitState(7);
    MirevaleBonusBehaviour::ResetForTests();
  }
  void TearDown() override {
    // The published pointer is static and not part of the engine's state, so it is cleared
    // separately from the engine reset.
    MirevaleBonusBehaviour::ResetForTests();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
  }
  MirevaleBonusBehaviour& NewBehaviour() {
    return engine::CreateObject("Bonus").AddComponent<MirevaleBonusBehaviour>();
  }
  static void Frame() { engine::Engine::Instance().Step(1.0f / 60.0f); }
};

TEST_F(MirevaleBonusTest, CombinationIndicesFollowTheLexicographicOrder) {
  struct Case {
    std::array<int, 4> cards;
    int index;
  };
  // With 0, 1, 2 fixed, the last card runs from 3 to 51 and fills indices 0 to 48, so 0, 1, 3, 4
  // comes at 49. The combinations containing card 0 number 51 * 50 * 49 / 6 = 20825, which is the
  // index of the first one without it. The last of the 270725 combinations has index 270724.
  for (const Case& c : {Case{{0, 1, 2, 3}, 0}, Case{{0, 1, 2, 4}, 1}, Case{{0, 1, 2, 51}, 48}, Case{{0, 1, 3, 4}, 49},
                        Case{{1, 2, 3, 4}, 20825}, Case{{48, 49, 50, 51}, 270724}})
    EXPECT_EQ(M::Get4CardHandIndex(c.cards), c.index) << c.cards[0] << "," << c.cards[1] << "," << c.cards[2] << "," << c.cards[3];

  // Every combination has its own index, in order, with none left out.
  int expected = 0;
  // One flag stands for all combinations, which keeps a failure to one message. The &= below does
  // not short-circuit, so expected goes on counting after a mismatch.
  bool allInOrder = true;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d) allInOrder &= M::Get4CardHandIndex({a, b, c, d}) == expected++;
  EXPECT_TRUE(allInOrder);
  EXPECT_EQ(expected, M::kCombinationCount);
  EXPECT_EQ(M::NChooseR(52, 4), M::kCombinationCount);
}

TEST_F(MirevaleBonusTest, TheDealOrderDoesNotChangeTheByteRead) {
  // All other bytes are 0, so a read at a wrong index cannot pass for the 7 or the 9.
  std::vector<std::uint8_t> map(M::kCombinationCount, 0);
  map[270724] = 7;
  map[0] = 9;
  std::array<int, 4> royal{51, 48, 50, 49};
  do {
    EXPECT_EQ(M::BonusCardIndexFor(map, royal), 7);
  } while (std::next_permutation(royal.begin(), royal.end()));
  EXPECT_EQ(M::BonusCardIndexFor(map, {3, 0, 2, 1}), 9);
  // A one-byte map answers with its byte for any four cards; index 270724 would lie far outside
  // it.
  EXPECT_EQ(M::BonusCardIndexFor(std::vector<std::uint8_t>{12}, {48, 49, 50, 51}), 12);
}

TEST_F(MirevaleBonusTest, CardIndicesAreRankPlusThirteenTimesSuit) {
  // Two counts as rank 0 and Ace as 12, so the Ace of Diamonds is 12 + 13 * 3 = 51 and the Five of
  // Hearts is 3 + 13 * 2 = 29.
  EXPECT_EQ(M::GetCardIndexForByteMap(Card(Card::Two, Card::Spades)), 0);
  EXPECT_EQ(M::GetCardIndexForByteMap(Card(Card::Ace, Card::Diamonds)), 51);
  EXPECT_EQ(M::GetCardIndexForByteMap(Card(Card::Five, Card::Hearts)), 29);
  // A joker has no place among the 52 indices and gives -1.
  EXPECT_EQ(M::GetCardIndexForByteMap(Card(Card::Joker, Card::Spades)), -1);
  for (int value = 0; value < 52; ++value) EXPECT_EQ(M::GetCardFromByteMapIndex(value)->Eval, value);
  engine::LogCapture log;
  // 52 is the first value past the last card: the lookup gives null and logs it. The capture has
  // to exist before this call to see the message.
  EXPECT_EQ(M::GetCardFromByteMapIndex(52), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Card not found 52"));
}

TEST_F(MirevaleBonusTest, OnlySoundMapsAreAccepted) {
  const std::vector<std::uint8_t> sound = LowestFreeCardMap();
  EXPECT_EQ(M::FindMapFault(sound), "");
  EXPECT_EQ(M::FindMapFault(std::vector<std::uint8_t>{51}), "");

  // One byte short of the 270725 a full map needs.
  std::vector<std::uint8_t> shortMap(sound.begin(), sound.end() - 1);
  std::vector<std::uint8_t> above51 = sound;
  above51[1000] = 52;
  // A byte can be in range and still be refused: here the bonus card would equal a card of its own
  // combination and appear twice in the deck.
  std::vector<std::uint8_t> ownCard = sound;
  ownCard[270724] = 50;  // one of 48..51
  for (const auto& bad : {shortMap, above51, ownCard, std::vector<std::uint8_t>{52}, std::vector<std::uint8_t>{}})
    EXPECT_NE(M::FindMapFault(bad), "") << bad.size() << " bytes";
}

TEST_F(MirevaleBonusTest, MapFilesAreNamedAfterTheFamilyWithoutItsFinalA) {
  EXPECT_EQ(M::MapPathForFamily(Paytable::F0SF0), "Mirevale/F0SF0.txt");
  EXPECT_EQ(M::MapPathForFamily(Paytable::F9SF4), "Mirevale/F9SF4.txt");
}

TEST_F(MirevaleBonusTest, TheTriggerTakesTheDrawAtTheWeightAndMissesAboveIt) {
  MirevalePaytable paytable;
  paytable.MirevaleTotals = 1000;
  for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
    engine::Random::InitState(seed);
    // Draws the number that MirevaleActive will draw, since the same seed is set again before each
    // call. If r is 412, weight 412 triggers and weight 411 does not.
    const int r = engine::Random::Range(0, 1000);
    paytable.MirevaleActiveWeight = r;
    engine::Random::InitState(seed);
    EXPECT_TRUE(paytable.MirevaleActive()) << "r " << r;
    paytable.MirevaleActiveWeight = r - 1;
    engine::Random::InitState(seed);
    EXPECT_FALSE(paytable.MirevaleActive()) << "r " << r;
  }
  // The range leaves out its upper bound, so 999 is the highest of the 1000 draws and this weight
  // triggers each time.
  paytable.MirevaleActiveWeight = 999;
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(paytable.MirevaleActive());
}

TEST_F(MirevaleBonusTest, BelowTheMaximumNothingTriggers) {
  MirevaleBonusBehaviour& bonus = NewBehaviour();
  EXPECT_FALSE(bonus.MirevaleEnabled());
  // The bonus starts out disabled, so ShallTrigger returns before it looks for a paytable.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(bonus.ShallTrigger());
  EXPECT_FALSE(bonus.MirevaleActive());
}

// The deck: four distinct random cards, the map's card for them, then the other 47 once each.
void ExpectBonusDeck(const Pack& pack, const std::vector<std::uint8_t>& map) {
  const auto cards = pack.Cards();
  // ASSERT leaves this helper at once, which keeps the fixed positions read below inside the pack.
  ASSERT_EQ(cards.size(), 52u);
  std::set<int> seen;
  for (const CardPtr& card : cards) seen.insert(card->Eval);
  // 52 cards with 52 different codes leave no room for a duplicate or a gap.
  EXPECT_EQ(seen.size(), 52u);
  std::array<int, 4> four{cards[0]->Eval, cards[1]->Eval, cards[2]->Eval, cards[3]->Eval};
  EXPECT_EQ(cards[4]->Eval, M::BonusCardIndexFor(map, four));
}

TEST_F(MirevaleBonusTest, ABonusDeckIsFourCardsTheirBonusCardAndTheRest) {
  MirevaleBonusBehaviour& bonus = NewBehaviour();
  const std::vector<std::uint8_t> full = LowestFreeCardMap();
  bonus.SetByteMapForTests(full);
  ASSERT_TRUE(bonus.Ready());
  // 200 decks drawn evenly from 52 cards should show about 51 different first cards, so the bound
  // of 30 leaves a wide margin.
  std::set<int> firstCards;
  for (int round = 0; round < 200; ++round) {
    const auto pack = bonus.CreateBonusPack();
    ExpectBonusDeck(*pack, full);
    firstCards.insert(pack->Cards()[0]->Eval);
  }
  EXPECT_GT(firstCards.size(), 30u);  // the four are random, not the pack's order

  // A one-byte map's card is never among the four.
  const std::vector<std::uint8_t> one{0};
  bonus.SetByteMapForTests(one);
  // If card 0 stayed in the pack, it would be among the four in about one deal of 13, so 200
  // rounds would very likely show it.
  for (int round = 0; round < 200; ++round) ExpectBonusDeck(*bonus.CreateBonusPack(), one);
}

TEST_F(MirevaleBonusTest, APreparedDeckIsUsedOnce) {
  MirevaleBonusBehaviour& bonus = NewBehaviour();
  // The last call below finds no prepared deck and builds one, which needs a map.
  bonus.SetByteMapForTests({5});
  std::vector<CardPtr> cards;
  // Five cards, a size that a built deck does not have, so the size tells which deck came back.
  for (int eval : {10, 11, 12, 13, 5}) cards.push_back(Pack::CreateCard(eval));
  bonus.BonusPack = std::make_unique<Pack>(std::move(cards));
  EXPECT_EQ(bonus.GetBonusPack()->Cards().size(), 5u);
  EXPECT_EQ(bonus.BonusPack, nullptr);
  EXPECT_EQ(bonus.GetBonusPack()->Cards().size(), 52u);
}

// A private asset folder for the map loads.
class MirevaleMapLoadTest : public MirevaleBonusTest {
protected:
  void SetUp() override {
    MirevaleBonusTest::SetUp();
    // The optional keeps a variable that was not set apart from one that was, so TearDown can
    // restore either state.
    if (const char* old = std::getenv("TRESMONTE_ASSET_DIR")) oldAssetDir_ = old;
    // The process id keeps test runs going on at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("mirevale_maps_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "Mirevale");
    setenv("TRESMONTE_ASSET_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (oldAssetDir_) setenv("TRESMONTE_ASSET_DIR", oldAssetDir_->c_str(), 1);
    else unsetenv("TRESMONTE_ASSET_DIR");
    fs::remove_all(folder_);
    MirevaleBonusTest::TearDown();
  }
  void WriteMap(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // Binary mode matters because card values such as 10 and 13 are also line-end codes, which a
    // text stream may translate.
    std::ofstream out(folder_ / "Mirevale" / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Frames until the map's load has ended, by the clock: the read runs on a worker thread, which a
  // loaded machine can hold up for seconds.
  static bool ReadyOnceLoaded(const MirevaleBonusBehaviour& bonus) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (bonus.Loading() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      // Sleeps only while the load is still running, which gives the worker thread time between
      // frames.
      if (bonus.Loading()) usleep(2000);
    }
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_FALSE(bonus.Loading()) << "the map's load never ended";
    return bonus.Ready();
  }

  fs::path folder_;
  std::optional<std::string> oldAssetDir_;
};

// The read may end before the change returns, so readiness is checked once each load has ended:
// a change to a family without a map must not stay ready on the previous family's map.
TEST_F(MirevaleMapLoadTest, APaytableChangeLoadsItsFamilysMap) {
  WriteMap("F0SF0.txt", LowestFreeCardMap());
  MirevaleBonusBehaviour& bonus = NewBehaviour();
  MirevalePaytable paytable;
  paytable.family = Paytable::F0SF0;
  bonus.OnPaytableChanged(&paytable);
  EXPECT_TRUE(ReadyOnceLoaded(bonus));
  EXPECT_EQ(bonus.CachedByteMap().size(), static_cast<std::size_t>(M::kCombinationCount));
  engine::LogCapture log;
  // The same paytable object is reused; LoadAndStore took the earlier family by value, so this
  // change cannot redirect that load.
  paytable.family = Paytable::F8SF5;
  bonus.OnPaytableChanged(&paytable);
  EXPECT_FALSE(ReadyOnceLoaded(bonus));
}

TEST_F(MirevaleMapLoadTest, AMissingOrFaultyMapLeavesTheBonusNotReady) {
  std::vector<std::uint8_t> shortMap = LowestFreeCardMap();
  shortMap.pop_back();
  WriteMap("F1SF0.txt", shortMap);
  // A single byte is a valid length, but 52 names no card.
  WriteMap("F1SF1.txt", {52});
  // F8SF5 has no map in either folder: no bonus-card map is built for joker schedules.
  for (Paytable::Family family : {Paytable::F1SF0, Paytable::F1SF1, Paytable::F8SF5}) {
    // A new capture for each family, so an error logged for an earlier one cannot satisfy this
    // check.
    engine::LogCapture log;
    MirevaleBonusBehaviour& bonus = NewBehaviour();
    MirevalePaytable paytable;
    paytable.family = family;
    bonus.OnPaytableChanged(&paytable);
    EXPECT_FALSE(ReadyOnceLoaded(bonus)) << Paytable::GetFamilyName(family);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading mirevale file: ")) << Paytable::GetFamilyName(family);
  }
}

}  // namespace
