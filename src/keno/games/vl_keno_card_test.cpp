/*
 * Checks the multiplier rules of a keno card from earning to paying to saving. Plays are simulated
 * by marking and drawing numbers on one card, so no game, board or animation runs. A value is
 * stored under the card's present bet, picks and denomination, and the tests move between those
 * keys to see where it is read. The later tests send both tables through the save file, first as
 * the game writes it and then with altered or malformed content. Refused content must leave the
 * tables exactly as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "economy/credit_manager.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/games/vl_keno_card.h"
#include "keno/games/vl_keno_game.h"
#include "shell/save_system.h"

namespace {

class VLKenoCardTest : public KenoTest {
protected:
  // The denomination is static state that some tests change to 25 or 3, so it is set to 100 again
  // for each test. The expected cell index 4 for the denomination rests on this.
  void SetUp() override {
    KenoTest::SetUp();
    MakeConfig(KenoPaytable::Key::KenoTable10);
    CreditManager::SetDenom(100);
  }

  // Marks spots 1..picks and draws 1..hits.
  static void Play(VLKenoCard& card, int bet, int picks, int hits) {
    // The old marks and the last game go first, so each call stands alone. Marks and draws both
    // start at number 1, so with hits no larger than picks the card has exactly that many hits:
    // picks 5 and hits 4 mark 1 to 5 and draw 1 to 4.
    card.ClearPicks();
    card.ClearLastGame();
    card.SetBet(bet, false);
    for (int n = 0; n < picks; ++n) card.Values[static_cast<std::size_t>(n)]->SetPicked(true, true);
    for (int n = 0; n < hits; ++n) card.Values[static_cast<std::size_t>(n)]->SetDrawn(true);
  }

  VLKenoCard card{0, nullptr, KenoGame::kBoardSize};
};

TEST(VLKenoAwardTable, PicksAndHitsEarnTheTablesMultiplierAndOneOutsideIt) {
  // Picks of 2 stay at 1 even when both hit. 7 picks with 8 hits lies inside the array but cannot
  // be played, so its cell is 1. 9 picks, 9 hits and the negative values fall just outside the
  // bounds.
  const struct {
    int picks, hits, multiplier;
  } cases[] = {{3, 1, 2}, {3, 0, 1}, {3, 3, 7}, {4, 4, 10}, {5, 4, 11}, {5, 5, 12}, {8, 8, 12}, {8, 4, 8},
               {2, 2, 1}, {2, 1, 1}, {7, 8, 1}, {9, 5, 1},  {10, 5, 1}, {-1, 0, 1}, {5, 9, 1}, {5, -1, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(VLKenoGame::GetMultiplier(c.picks, c.hits), c.multiplier) << c.picks << " picks, " << c.hits << " hits";
}

// The index is the last subscript of the multiplier tables, running from 0 to 15. An unknown
// denomination must give -1, which callers can tell from a real index.
TEST_F(VLKenoCardTest, DenominationsMapToTheirIndexAndOthersToNone) {
  EXPECT_EQ(VLKenoCard::GetIndexFromDenom(1), 0);
  EXPECT_EQ(VLKenoCard::GetIndexFromDenom(100), 4);
  EXPECT_EQ(VLKenoCard::GetIndexFromDenom(1000000), 15);
  engine::LogCapture log;
  EXPECT_EQ(VLKenoCard::GetIndexFromDenom(2), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Denom not accounted for in switch statement."));
}

// An 11X earned at bet 2, 5 spots and 100 a credit pays only there, once; bet 3 in between plays
// at 1x and leaves it waiting.
TEST_F(VLKenoCardTest, AMultiplierPaysOnceAndOnlyAtTheKeyItWasEarnedAt) {
  // 5 picks with 4 hits earn 11, stored in the next table under bet 2, 5 picks and denomination
  // index 4.
  Play(card, 2, 5, 4);
  card.SetMultiplierNext(VLKenoGame::GetMultiplier(card.Picked(), card.Hits()));
  ASSERT_EQ(card.MultiplierNext(), 11);

  // Does for one card what VLKenoGame::SetMultipliersCurrent does for a whole game. The next value
  // is copied before it is reset to 1; the other order would lose it.
  auto promote = [this] {
    if (card.HasNextMultiplier()) {
      card.SetMultiplierCurrent(card.MultiplierNext());
      card.SetMultiplierNext(1);
    } else {
      card.SetMultiplierNext(1);
      card.SetMultiplierCurrent(1);
    }
  };
  // Same picks and hits at bet 3, so only the bet differs from the key that holds the 11.
  // Promoting here writes ones at bet 3 and does not touch bet 2.
  Play(card, 3, 5, 4);
  promote();
  EXPECT_EQ(card.MultiplierCurrent(), 1);
  EXPECT_EQ(card.Winnings(), card.BaseWinnings());
  CreditManager::SetDenom(25);
  Play(card, 2, 5, 4);
  promote();
  EXPECT_EQ(card.MultiplierCurrent(), 1) << "another denomination is another key";

  // Back at the first key the 11 is still waiting and now becomes current.
  CreditManager::SetDenom(100);
  Play(card, 2, 5, 4);
  promote();
  EXPECT_EQ(card.MultiplierCurrent(), 11);
  // Without a positive base win the next check would compare 0 with 11 times 0 and prove nothing.
  ASSERT_GT(card.BaseWinnings(), 0);
  EXPECT_EQ(card.Winnings(), 11 * card.BaseWinnings());
  // The first promotion left 1 in the next table, so the second one takes the else branch and ends
  // the 11.
  promote();
  EXPECT_EQ(card.MultiplierCurrent(), 1) << "promoted twice";
}

TEST_F(VLKenoCardTest, OutsideTheTablesReadsOneAndWritesNothing) {
  engine::LogCapture log;
  // Bets run from 0 to 10 and picks from 0 to 8, so bet 11 and then 9 picks each miss the table by
  // one.
  Play(card, 11, 5, 0);
  card.SetMultiplierNext(9);
  EXPECT_EQ(card.MultiplierNext(), 1);
  Play(card, 2, 9, 0);
  card.SetMultiplierNext(9);
  EXPECT_EQ(card.MultiplierNext(), 1);

  CreditManager::SetDenom(3);
  Play(card, 2, 5, 0);
  card.SetMultiplierNext(9);
  EXPECT_EQ(card.MultiplierNext(), 1);
  EXPECT_EQ(card.MultiplierCurrent(), 1);
  const auto entries = log.Entries();
  // One write and two reads happen at the unknown denomination, yet a single log entry is
  // expected.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const engine::LogEntry& e) { return e.message.find("Denom not accounted") != std::string::npos; }),
            1);
  // Reading 1 could hide a write that landed in some other cell, so both tables are compared
  // whole.
  for (const auto& table : {card.MultipliersCurrentTable, card.MultipliersNextTable})
    EXPECT_EQ(table, VLKenoCard::TableOfOnes());
}

TEST_F(VLKenoCardTest, ASavedFileNamesEveryCellInOrderWithItsKeysInTheFilesOrder) {
  card.MultipliersNextTable[2][5][4] = 11;
  VLKenoMultiplierSaveFile file;
  file.cardIndex = 3;
  file.multipliersCurrentSave = VLKenoCard::GetInformation(card.MultipliersCurrentTable);
  file.multipliersNextSave = VLKenoCard::GetInformation(card.MultipliersNextTable);
  // 11 bets times 9 picks times 16 denominations make 1584 cells, and each is saved, including
  // those that hold 1.
  ASSERT_EQ(file.multipliersNextSave->size(), 1584u);
  const std::string text = file.OrderedJsonText();
  // rfind with position 0 can match only at the start of the text, so this tests a prefix. The
  // denomination is the innermost index: the entry after 0, 0, 0 is bet 0, pick 0, denom 1.
  EXPECT_EQ(text.rfind(R"({"cardIndex":3,"multipliersCurrentSave":[{"multiplier":1,"bet":0,"pick":0,"denom":0},)", 0), 0u);
  EXPECT_NE(text.find(R"({"multiplier":1,"bet":0,"pick":0,"denom":1})"), std::string::npos);
  EXPECT_NE(text.find(R"("multipliersNextSave":[)"), std::string::npos);
  EXPECT_NE(text.find(R"({"multiplier":11,"bet":2,"pick":5,"denom":4})"), std::string::npos);
  // The game saves through SaveFileText and the tests build the struct, so the two writers must
  // agree character for character.
  EXPECT_EQ(VLKenoCard::SaveFileText(3, card.MultipliersCurrentTable, card.MultipliersNextTable), text);
  {
    // Values a file can bring in are written back as they are.
    VLKenoCard::MultiplierTable odd = card.MultipliersNextTable;
    // Zero, a three-digit value in the last cell, a negative and both 32-bit limits try the number
    // formatting of the direct writer.
    odd[0][0][0] = 0;
    odd[10][8][15] = 100;
    odd[5][5][5] = -7;
    odd[5][5][6] = std::numeric_limits<std::int32_t>::min();
    odd[5][5][7] = std::numeric_limits<std::int32_t>::max();
    VLKenoMultiplierSaveFile oddFile;
    oddFile.cardIndex = -12;
    oddFile.multipliersCurrentSave = VLKenoCard::GetInformation(odd);
    oddFile.multipliersNextSave = VLKenoCard::GetInformation(card.MultipliersCurrentTable);
    EXPECT_EQ(VLKenoCard::SaveFileText(-12, odd, card.MultipliersCurrentTable), oddFile.OrderedJsonText());
  }

  const std::string path = (root / "saved").string();
  SaveSystem::WriteString(path, text);
  // The file names card 3 while this card is number 0, and its tables are still taken.
  VLKenoCard loaded{0, nullptr, KenoGame::kBoardSize};
  loaded.OnMultiplierSaveDataLoaded(SaveSystem::LoadClass<VLKenoMultiplierSaveFile>(path));
  EXPECT_EQ(loaded.MultipliersNextTable, card.MultipliersNextTable);
  EXPECT_EQ(loaded.MultipliersCurrentTable, VLKenoCard::TableOfOnes());
}

// A save file is outside input: an edit can neither raise a win beyond the award table's
// multipliers nor zero one, and an entry that does not fit leaves the table as it was.
TEST_F(VLKenoCardTest, AnEditedSaveFileCannotChangeAWin) {
  // 7 marks the cell as untouched. In the cases below a result of 7 means the file was refused, 12
  // that its value was taken and 1 that the cell was reset.
  card.MultipliersCurrentTable[2][5][4] = 7;
  const VLKenoCard::MultiplierTable before = card.MultipliersCurrentTable;
  using Entries = std::vector<VLKenoMultiplierInformation>;
  struct Case {
    const char* what;
    Entries entries;
    int expectAt2_5_4;
  };
  // One entry above the limit is enough for a refusal, although each entry alone is a default one.
  const Entries tooMany(VLKenoMultiplierSaveFile::kMaxEntries + 1, VLKenoMultiplierInformation{});
  // Entries read multiplier, bet, pick, denomination. A list that fits replaces the whole table,
  // so the short file turns the unnamed cell into 1. A multiplier outside 1 to 12 also becomes 1,
  // while a bad index refuses the list.
  const Case cases[] = {
      {"a short file", {{12, 0, 0, 0}}, 1},
      {"zero", {{0, 2, 5, 4}}, 1},
      {"negative", {{-5, 2, 5, 4}}, 1},
      {"huge", {{1000000, 2, 5, 4}}, 1},
      {"within the table", {{12, 2, 5, 4}}, 12},
      {"bet outside", {{5, 11, 5, 4}}, 7},
      {"picks outside", {{5, 2, 9, 4}}, 7},
      {"denomination outside", {{5, 2, 5, 16}}, 7},
      {"negative index", {{5, -1, 5, 4}}, 7},
      {"more entries than cells", tooMany, 7},
  };
  for (const Case& c : cases) {
    // Each case starts from the same table, so an accepted file cannot affect the next case.
    card.MultipliersCurrentTable = before;
    VLKenoMultiplierSaveFile file;
    file.multipliersCurrentSave = c.entries;
    engine::LogCapture log;
    card.OnMultiplierSaveDataLoaded(file);
    EXPECT_EQ(card.MultipliersCurrentTable[2][5][4], c.expectAt2_5_4) << c.what;
    if (c.expectAt2_5_4 == 7) {
      EXPECT_EQ(card.MultipliersCurrentTable, before) << c.what;
      EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "")) << c.what;
    }
    // Holds for accepted and refused files alike; 12 is the highest award.
    for (const auto& bets : card.MultipliersCurrentTable)
      for (const auto& picks : bets)
        for (const int m : picks) ASSERT_TRUE(m >= 1 && m <= 12) << c.what;
  }
  // Unreadable content is no record: nothing changes.
  const std::string path = (root / "broken").string();
  // This is well-formed JSON whose multiplier has the wrong type, so the failure comes from
  // reading the fields.
  SaveSystem::WriteString(path, R"({"cardIndex":0,"multipliersCurrentSave":[{"multiplier":"x"}]})");
  card.MultipliersCurrentTable = before;
  card.OnMultiplierSaveDataLoaded(SaveSystem::LoadClass<VLKenoMultiplierSaveFile>(path));
  EXPECT_EQ(card.MultipliersCurrentTable, before);
}

// The file's numbers are read as its picks are: whole JSON integers that fit, or the file is
// refused (logged) and the tables stay as they were. 4294967308 at bet 4294967298 must not read
// as 12x at bet 2.
TEST_F(VLKenoCardTest, ASaveFileNumberThatIsNotAWholeIntegerThatFitsRefusesTheFile) {
  card.MultipliersCurrentTable[2][5][4] = 7;
  const VLKenoCard::MultiplierTable before = card.MultipliersCurrentTable;
  // Cut to 32 bits, -4294967291 would become pick 5, and 11.9 would truncate to 11. 12.0 is
  // refused too, because JSON parsing keeps it as a floating-point number.
  const char* entries[] = {
      R"({"multiplier":4294967308,"bet":4294967298,"pick":5,"denom":4})",
      R"({"multiplier":11.9,"bet":2,"pick":5,"denom":4})",
      R"({"multiplier":1e300,"bet":2,"pick":5,"denom":4})",
      R"({"multiplier":12.0,"bet":2,"pick":5,"denom":4})",
      R"({"multiplier":12,"bet":2,"pick":-4294967291,"denom":4})",
      R"({"multiplier":"12","bet":2,"pick":5,"denom":4})",
  };
  const std::string path = (root / "numbers").string();
  for (const char* entry : entries) {
    // Each entry is the only one in its file, so a refusal can be traced to it.
    SaveSystem::WriteString(path, std::string(R"({"cardIndex":0,"multipliersCurrentSave":[)") + entry + "]}");
    card.MultipliersCurrentTable = before;
    engine::LogCapture log;
    card.OnMultiplierSaveDataLoaded(SaveSystem::LoadClass<VLKenoMultiplierSaveFile>(path));
    EXPECT_EQ(card.MultipliersCurrentTable, before) << entry;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "")) << entry;
  }
  // The list is empty here, so the card index alone causes the refusal.
  SaveSystem::WriteString(path, R"({"cardIndex":1e300,"multipliersCurrentSave":[]})");
  EXPECT_FALSE(SaveSystem::LoadClass<VLKenoMultiplierSaveFile>(path));
  // The whole integers the game writes still read.
  SaveSystem::WriteString(path, R"({"cardIndex":0,"multipliersCurrentSave":[{"multiplier":12,"bet":2,"pick":5,"denom":4}]})");
  // Shows that the refusals above come from the numbers and not from the layout of the text.
  card.OnMultiplierSaveDataLoaded(SaveSystem::LoadClass<VLKenoMultiplierSaveFile>(path));
  EXPECT_EQ(card.MultipliersCurrentTable[2][5][4], 12);
}

}  // namespace
