/*
 * Exercises the two-card bingo game through its class-wide state, without a running table: made-up
 * hands go to MarkHand, or JSON records go through Load, and the checks read the squares,
 * jackpots, credit balance, analytics events and save file that result. A square's state runs from
 * 0 (no card) to 1 (card A) to 2 (both cards), so the marks of both cards fit in one number.
 * Because that state is static and outlives a test, the fixture resets it around each one and
 * points the save path at a temporary directory.
 */
#include "lobby/bingo_manager.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "economy/economy_test_fixture.h"
#include "engine/paths.h"
#include "shell/save_system.h"

namespace Bellquist {
namespace {

namespace fs = std::filesystem;
using M = BellquistManager;

// Keeps the given order and checks nothing, so a hand may hold duplicates or cards that no deck
// would deal together.
std::vector<CardPtr> Hand(std::initializer_list<std::pair<Card::Ranks, Card::Suits>> cards) {
  std::vector<CardPtr> hand;
  for (auto [rank, suit] : cards) hand.push_back(std::make_shared<Card>(rank, suit));
  return hand;
}

// The kicker sits second, so the four matching cards are not adjacent. With the default kicker, a
// rank of Two gives five Twos with the Two of Clubs twice; MarkAll depends on that hand still
// marking its square.
std::vector<CardPtr> FourOf(Card::Ranks rank, Card::Ranks kicker = Card::Two) {
  return Hand({{rank, Card::Hearts}, {kicker, Card::Clubs}, {rank, Card::Clubs}, {rank, Card::Spades},
               {rank, Card::Diamonds}});
}

// Compares whole event names and adds the bool result, so it gives 0 for an event that was never
// recorded.
int Count(const std::string& event) {
  int count = 0;
  for (const auto& recorded : EconomyTest::Analytics()->events) count += recorded.name == event;
  return count;
}

class BellquistTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's save files.
    // Ids are reused, so leftovers are removed before the directory is taken as root.
    root_ = fs::temp_directory_path() / ("bellquist_" + std::to_string(getpid()));
    fs::remove_all(root_);
    engine::Paths::SetRootForTests(root_);
    engine::Log::SetConsoleEnabled(false);
    M::ResetForTests();
  }
  // Runs the steps of SetUp backwards: the manager is reset while the temporary root is still set,
  // and the directory goes once the paths no longer point to it.
  void TearDown() override {
    M::ResetForTests();
    engine::Paths::ResetForTests();
    fs::remove_all(root_);
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }

  // One pass plays thirteen hands, Two up to Ace, and raises each square by one card. From an
  // empty state one pass completes card A; a square already on card A moves on to card B instead.
  static void MarkAll(int times) {
    for (int i = 0; i < times; ++i)
      for (int rank = Card::Two; rank <= Card::Ace; ++rank) M::MarkHand(FourOf(static_cast<Card::Ranks>(rank)));
  }
  // Writes the field in coins per credit, so 0.25 dollars becomes 25. The play count stays as it
  // was and no change event is raised.
  static void SetDenomAverage(double dollars) {
    for (auto& jackpot : M::JackpotManager.jackpots) jackpot.denominationTracker.averageDenomination = dollars * 100;
  }
  static void WriteSave(const nlohmann::json& json) { SaveSystem::WriteString(M::SavePath(), json.dump()); }
  // Gives -1 for a rank that has no square, which equals none of the card states, so an empty
  // square list fails the checks instead of passing as Locked.
  static int State(Card::Ranks rank) {
    for (const auto& square : M::TargetHands)
      if (square.GetRank() == rank) return square.State;
    return -1;
  }

  fs::path root_;
};

// The second four Kings cannot mark card A again, so they go to card B; the third find both cards
// marked and change nothing.
TEST_F(BellquistTest, NaturalFoursMarkCardAThenCardBAndNothingAfter) {
  M::MarkHand(FourOf(Card::King));
  EXPECT_EQ(State(Card::King), M::CardOneUnlocked);
  EXPECT_TRUE(M::_cardAActive);
  EXPECT_FALSE(M::CardBActive);
  M::MarkHand(FourOf(Card::King));
  EXPECT_EQ(State(Card::King), M::CardTwoUnlocked);
  EXPECT_TRUE(M::CardBActive);
  M::MarkHand(FourOf(Card::King));
  EXPECT_EQ(State(Card::King), M::CardTwoUnlocked);
}

TEST_F(BellquistTest, OnlyAllFourNaturalCardsOfARankMarkItsSquare) {
  // Three Aces and a joker, and three Aces with a pair: neither holds four natural Aces.
  auto withJoker = Hand({{Card::Ace, Card::Hearts}, {Card::Ace, Card::Clubs}, {Card::Ace, Card::Spades},
                         {Card::Two, Card::Clubs}, {Card::Three, Card::Clubs}});
  withJoker[4]->CreateJoker();
  M::MarkHand(withJoker);
  M::MarkHand(Hand({{Card::Ace, Card::Hearts}, {Card::Ace, Card::Clubs}, {Card::Ace, Card::Spades},
                    {Card::Nine, Card::Clubs}, {Card::Nine, Card::Hearts}}));
  EXPECT_EQ(State(Card::Ace), M::Locked);
  EXPECT_FALSE(M::_cardAActive);
  // The Queen comes along as kicker and must stay locked: a square needs four of its rank, not
  // merely one card in a winning hand.
  M::MarkHand(FourOf(Card::Ace, Card::Queen));
  EXPECT_EQ(State(Card::Ace), M::CardOneUnlocked);
  EXPECT_EQ(State(Card::Queen), M::Locked);
}

// Worked through: 2000 games at no deduction leave 120000, the next 1000 at 40 give 80000, 3000 at
// 20 give 20000, and 1980 at 10 give 200, where it stays. The cases sit on both sides of the stage
// limits to catch an off-by-one.
TEST_F(BellquistTest, TheJackpotHoldsThenFallsInStagesToItsFloor) {
  struct Case {
    int games;
    std::int64_t credits;
  };
  BellquistJackpot jackpot;
  int played = 0;
  for (const Case& c : {Case{2000, 120000}, Case{2001, 119960}, Case{3000, 80000}, Case{6000, 20000},
                        Case{7979, 210}, Case{7980, 200}, Case{9000, 200}}) {
    // The count carries over from case to case on one jackpot, so the cases must be listed with
    // rising game numbers.
    while (played < c.games) {
      jackpot.OnHandEval(true);
      ++played;
    }
    EXPECT_EQ(jackpot.currentValue, JackpotValue::Credits(c.credits)) << c.games << " games";
  }
  // Not active: the value stays, the average still counts.
  BellquistJackpot idle;
  // Two games give a TotalPlays of 1, because the first one sets the average and is not counted.
  idle.OnHandEval(false);
  idle.OnHandEval(false);
  EXPECT_EQ(idle.currentValue, JackpotValue::Credits(120000));
  EXPECT_EQ(idle.denominationTracker.TotalPlays, 1);
}

TEST_F(BellquistTest, ACompleteCardAnnouncesOnceAndOffersTheCollect) {
  MarkAll(1);
  EXPECT_TRUE(M::IsCompleted(M::CardOneUnlocked));
  EXPECT_FALSE(M::IsCompleted(M::CardTwoUnlocked));
  EXPECT_EQ(Count("LogBellquistWin"), 1);
  // This Ace goes to card B while card A is still complete and uncollected, so a completion check
  // run again on every mark would announce card A twice.
  M::MarkHand(FourOf(Card::Ace));
  EXPECT_EQ(Count("LogBellquistWin"), 1);
}

TEST_F(BellquistTest, CollectPaysACompleteCardOnceAndNeverAnOpenOne) {
  SetDenomAverage(0.25);
  M::MarkHand(FourOf(Card::King));
  const std::int64_t before = CreditManager::Credits();
  M::CollectWin(M::CardOneUnlocked);
  EXPECT_EQ(CreditManager::Credits(), before);
  EXPECT_EQ(Count("LogBellquistClaim"), 0);

  // King is already on card A, so this pass fills the other twelve squares there and puts King on
  // card B.
  MarkAll(1);
  // Card B holds King from the second four Kings.
  EXPECT_EQ(State(Card::King), M::CardTwoUnlocked);
  // 120000 credits at 0.25 dollars are 30000 dollars, or 3000000 coins at 100 to the dollar.
  EXPECT_EQ(M::GetWinCoins(M::CardOneUnlocked), 3000000);
  M::CollectWin(M::CardOneUnlocked);
  // The first collect has already shifted the cards, so card A now holds just the King and this
  // call finds no complete card to pay.
  M::CollectWin(M::CardOneUnlocked);
  EXPECT_EQ(CreditManager::Credits(), before + 3000000);
  EXPECT_EQ(Count("LogBellquistClaim"), 1);
  EXPECT_EQ(M::CardWin, M::CardOneUnlocked);
  // Card B's mark moved into card A's place; card B starts afresh.
  EXPECT_EQ(State(Card::King), M::CardOneUnlocked);
  EXPECT_EQ(State(Card::Ace), M::Locked);
  EXPECT_TRUE(M::_cardAActive);
  EXPECT_FALSE(M::CardBActive);
  EXPECT_FALSE(M::_cardAComplete);
}

TEST_F(BellquistTest, ACollectKilledBeforeItsFileIsWrittenIsPaidOnceAfterTheRestart) {
  // The jackpot value is left out and so keeps its starting 120000; with the 0.25 average the card
  // is worth 3000000 coins.
  WriteSave({{"unlocked", std::vector<int>(13, 1)},
             {"gamesPlayedAfterFirst4KCardOne", 5},
             {"averageDenominationOne", "0.25"}});
  M::Load();
  const std::int64_t before = CreditManager::Credits();
  // The file as the kill leaves it: the rename of the new save over it never happens.
  const std::string kept = M::SavePath() + ".kept";
  fs::rename(M::SavePath(), kept);
  // A directory with something in it now stands at the save path, and a file cannot be renamed
  // over it, so the save made during the collect cannot land.
  fs::create_directories(fs::path(M::SavePath()) / "blocks the rename");
  M::CollectWin(M::CardOneUnlocked);
  fs::remove_all(M::SavePath());
  fs::rename(kept, M::SavePath());
  // Stops here if nothing was paid, since the checks after the restart would then prove nothing
  // about paying once.
  ASSERT_EQ(CreditManager::Credits(), before + 3000000);

  // Drops the state in memory but not the credits. The restored file still shows a complete card,
  // so Load has to learn of the payment from somewhere other than that file.
  M::ResetForTests();
  M::Load();
  EXPECT_FALSE(M::IsCompleted(M::CardOneUnlocked));
  M::CollectWin(M::CardOneUnlocked);
  EXPECT_EQ(CreditManager::Credits(), before + 3000000);
  // The file must end up cleared as well, or the next start would offer the same card again.
  EXPECT_EQ(nlohmann::json::parse(*SaveSystem::ReadString(M::SavePath()))["unlocked"], std::vector<int>(13, 0));
}

// Nine is on both cards and Five on card A alone. The first reset moves card B down, so Nine goes
// from 2 to 1 and Five from 1 to 0; the second finds nothing on card B and clears the Nine.
TEST_F(BellquistTest, ResetShiftsWithCardBMarkedAndClearsWithout) {
  M::MarkHand(FourOf(Card::Nine));
  M::MarkHand(FourOf(Card::Nine));
  M::MarkHand(FourOf(Card::Five));
  BellquistManager manager;
  manager.OnEnable();
  M::ResetCardOne();
  manager.OnDisable();
  EXPECT_EQ(State(Card::Nine), M::CardOneUnlocked);
  EXPECT_EQ(State(Card::Five), M::Locked);
  M::ResetAll();
  EXPECT_EQ(State(Card::Nine), M::Locked);
  EXPECT_FALSE(M::_cardAActive);
  // Two resets ran, yet one event is expected.
  EXPECT_EQ(Count("LogBellquistReset"), 1);
}

TEST_F(BellquistTest, TheSaveKeepsMarksJackpotsAndAverageThroughARestart) {
  M::MarkHand(FourOf(Card::Seven));
  M::MarkHand(FourOf(Card::Seven));
  M::MarkHand(FourOf(Card::Two));
  auto& one = M::JackpotManager.jackpots[0];
  // 2500 games lie between the 2000 and 3000 limits, in the stage that deducts 40. The half credit
  // in the value below shows that fractions survive the save.
  one.GamesPlayedAfterFirstWin = 2500;
  one.currentValue = JackpotValue::Parse("100000.5").value();
  one.denominationTracker.averageDenomination = 25;
  one.denominationTracker.TotalPlays = 2600;
  M::_firstOpen = false;
  M::Save();

  const nlohmann::json written = nlohmann::json::parse(*SaveSystem::ReadString(M::SavePath()));
  // Ten items, each written under both spellings of its name.
  EXPECT_EQ(written.size(), 20u);
  EXPECT_EQ(written["averageDenominationOne"], "0.25");
  EXPECT_EQ(written["AverageDenominationOne"], "0.25");
  EXPECT_EQ(written["jackpotOneValue"], "100000.5");
  EXPECT_EQ(written["jackpotTwoValue"], "120000");
  // Squares are stored Ace first, so Ace is 0, King 1 and Seven 7.
  EXPECT_EQ(written["unlocked"][7], 2);

  M::ResetForTests();
  M::Load();
  EXPECT_EQ(State(Card::Seven), M::CardTwoUnlocked);
  EXPECT_EQ(State(Card::Two), M::CardOneUnlocked);
  EXPECT_TRUE(M::_cardAActive);
  EXPECT_EQ(M::GetGamesPlayedAfterFirst4K(M::CardOneUnlocked), 2500);
  EXPECT_EQ(M::GetWinAmount(M::CardOneUnlocked).ToText(), "100000.5");
  EXPECT_DOUBLE_EQ(M::GetAverageDenom(M::CardOneUnlocked), 0.25);
  EXPECT_EQ(M::GetTotalPlays(M::CardOneUnlocked), 2600);
  // The deduction is not part of the record, so loading must work it out again from the 2500
  // games.
  EXPECT_EQ(M::JackpotManager.jackpots[0].ValueDeductionPerGame, JackpotValue::Credits(40));
  EXPECT_FALSE(M::_firstOpen);
}

// Covers both moments at which a win could be announced again: the load itself and the next four
// of a kind, which finds no square left to mark.
TEST_F(BellquistTest, ACardLoadedCompleteIsNotAnnouncedAgain) {
  WriteSave({{"unlocked", std::vector<int>(13, 2)}, {"gamesPlayedAfterFirst4KCardOne", 10}});
  M::Load();
  EXPECT_TRUE(M::IsCompleted(M::CardOneUnlocked));
  EXPECT_TRUE(M::IsCompleted(M::CardTwoUnlocked));
  M::MarkHand(FourOf(Card::Jack));
  EXPECT_EQ(Count("LogBellquistWin"), 0);
}

// The Ten marked beforehand is the witness: it must survive all the refusals, so no part of a bad
// record may be applied before the whole is checked. Among the values, 120000.001 is one
// thousandth above the start, and 9223372036854774 still fits 64 bits in thousandths, so an
// overflow check alone would let it through.
TEST_F(BellquistTest, ABadSaveIsRefusedWholeAndKeptAside) {
  M::MarkHand(FourOf(Card::Ten));
  const std::vector<nlohmann::json> bad = {
      {{"unlocked", {0, 1, 3}}},
      {{"unlocked", {0, -1}}},
      {{"totalGamesPlayedCardOne", -1}},
      {{"gamesPlayedAfterFirst4KCardTwo", -5}},
      {{"jackpotOneValue", "-10"}},
      {{"jackpotTwoValue", "1e5"}},
      {{"jackpotOneValue", "120000.001"}},
      {{"jackpotTwoValue", "9223372036854774"}},
  };
  for (const nlohmann::json& json : bad) {
    WriteSave(json);
    engine::LogCapture log;
    M::Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bellquist save refused")) << json.dump();
    EXPECT_EQ(State(Card::Ten), M::CardOneUnlocked) << json.dump();
    EXPECT_EQ(M::GetWinAmount(M::CardOneUnlocked), JackpotValue::Credits(120000));
    EXPECT_TRUE(fs::exists(M::SavePath() + ".refused"));
  }
}

// An average no denomination gives (1e300, the 64-bit limit) is refused like one that does not
// parse: logged, counted as nothing, and a complete card's collect pays no made-up amount.
TEST_F(BellquistTest, AnAverageThatDoesNotParseOrFitCountsAsNothing) {
  for (const char* average : {"0,25", "1e300", "9223372036854775807", "21474837", "-1", "nan", "inf"}) {
    // Without this, an average or mark left by the previous text could pass for the result of the
    // current one.
    M::ResetForTests();
    WriteSave({{"unlocked", std::vector<int>(13, 1)},
               {"gamesPlayedAfterFirst4KCardOne", 5},
               {"averageDenominationOne", average},
               {"averageDenominationTwo", "0.5"}});
    engine::LogCapture log;
    M::Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception,
                             std::string("Bellquist SaveData failed to parse denom one. String: ") + average))
        << average;
    EXPECT_EQ(M::GetAverageDenom(M::CardOneUnlocked), 0) << average;
    // A bad average costs just its own value; the rest of the record, card two's average included,
    // is still applied.
    EXPECT_DOUBLE_EQ(M::GetAverageDenom(M::CardTwoUnlocked), 0.5) << average;
    const std::int64_t before = CreditManager::Credits();
    M::CollectWin(M::CardOneUnlocked);
    EXPECT_EQ(CreditManager::Credits(), before) << average;
  }
  // The largest denomination still reads.
  WriteSave({{"averageDenominationOne", "21474836.47"}});
  // 21474836.47 dollars are 2147483647 coins, the largest 32-bit int, while the 21474837 refused
  // above would be 2147483700.
  M::Load();
  EXPECT_DOUBLE_EQ(M::GetAverageDenom(M::CardOneUnlocked), 21474836.47);
}

TEST_F(BellquistTest, TheLegacyFileIsNeitherReadNorRemoved) {
  const std::string legacy = (engine::Paths::UserData() / M::LegacySaveFileName).string();
  {
    // The inner scope closes the stream, so the bytes are on disk before Load runs.
    std::ofstream file(legacy, std::ios::binary);
    file << '\0' << '\1' << "binary record";
  }
  M::Load();
  EXPECT_EQ(State(Card::Ace), M::Locked);
  EXPECT_TRUE(fs::exists(legacy));
  M::Save();
  EXPECT_TRUE(fs::exists(M::SavePath()));
  EXPECT_TRUE(fs::exists(legacy));
}

// Thousandths are written without trailing zeros, so 0.5 is held as 500 and comes back as "0.5". A
// negative value parses here although the load refuses it as a jackpot: the range is checked
// there, not in Parse.
TEST_F(BellquistTest, JackpotTextRoundTripsExactly) {
  for (const char* text : {"0", "120000", "80000", "200.125", "0.5", "-3.25"})
    EXPECT_EQ(JackpotValue::Parse(text).value().ToText(), text);
  for (const char* text : {"", "-", "1.", ".5", "1.2345", "12a", "1,000", " 1"})
    EXPECT_FALSE(JackpotValue::Parse(text).has_value()) << text;
}

}  // namespace
}  // namespace Bellquist
