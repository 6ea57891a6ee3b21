/*
 * Runs the settings store through normal use, damaged files, storage that refuses writes and
 * killed sessions, then checks what a later open reads back. The store is reached through static
 * calls and so has one state per process: a test starts a new session by calling Close and then
 * OpenAt on the same file, and the fixture closes whatever is left open. Damage is raw bytes
 * written over the closed file or its .last-good copy, while failing disks are simulated by a
 * scoped fault on the test's folder. Tests that loop over kinds of damage or fault empty the
 * folder after each round, so files of one case cannot decide the result of the next.
 */
#include "engine/stored_settings.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <thread>

#include <gtest/gtest.h>

#include "engine/kill_while_writing.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "faulty_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder of its own, so the copies and moved-aside files that a store
// leaves beside its database stay out of other tests.
class StoredSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own
    // writable buffer; afterwards pattern holds the name of the folder that was created.
    std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Paths::SetRootForTests(dir_);
    file_ = dir_ / "settings.db";
  }
  // The order matters: closing may still write the database and its copy into dir_, so it has to
  // come before the path override is dropped and the folder is deleted.
  void TearDown() override {
    StoredSettings::Close();
    Paths::ResetForTests();
    fs::remove_all(dir_);
  }

  // Finds the files the store moved out of the way, recognised by ".corrupt-" in their names.
  // Directory order is unspecified, so the list is sorted; a database then comes before its "-wal"
  // companion, because a name sorts ahead of a longer one that begins with it.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  }

  // Replaces the whole content of an existing file. The stream is a temporary, so it is flushed
  // and closed by the end of the statement and the next open sees the bytes.
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as an empty string, the same as an empty file, so tests
  // that care about the difference check for existence separately.
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(StoredSettingsTest, ValuesSurviveClosingAndReopening) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt("PokerSpeed", 3);
  StoredSettings::SetFloat("volume", 0.25f);
  // The quotes would end an SQL literal early if the value were pasted into the statement text.
  StoredSettings::SetString("user", "name with 'quotes'");
  StoredSettings::Close();

  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::GetInt("PokerSpeed"), 3);
  EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.25f);
  EXPECT_EQ(StoredSettings::GetString("user"), "name with 'quotes'");
}

// Checks the count by difference from start, since CommitCount covers the whole process. Three
// lone writes make 3; the 51 writes under the outer transaction add a single commit, which makes
// 4.
TEST_F(StoredSettingsTest, EachLoneWriteCommitsAndATransactionCommitsOnceHoweverNested) {
  StoredSettings::OpenAt(file_);
  const std::int64_t start = StoredSettings::CommitCount();
  StoredSettings::SetInt("a", 1);
  StoredSettings::SetString("b", "x");
  StoredSettings::DeleteKey("a");
  EXPECT_EQ(StoredSettings::CommitCount() - start, 3);
  {
    StoredSettings::Transaction outer;
    for (int i = 0; i < 50; ++i) StoredSettings::SetInt("n" + std::to_string(i), i);
    {
      StoredSettings::Transaction nested;
      StoredSettings::SetInt("c", 2);
    }
    // The nested transaction has already ended here but the outer one is open, so the count must
    // still be 3.
    EXPECT_EQ(StoredSettings::CommitCount() - start, 3);
  }
  EXPECT_EQ(StoredSettings::CommitCount() - start, 4);
  // Reads commit nothing.
  EXPECT_EQ(StoredSettings::GetInt("n49"), 49);
  EXPECT_EQ(StoredSettings::CommitCount() - start, 4);
}

TEST_F(StoredSettingsTest, OpensLazilyInTheUserDataFolder) {
  // Makes sure no store is open, so the write below has to open the default file by itself. After
  // the second Close the read does the same, which shows that either kind of call can trigger the
  // opening.
  StoredSettings::Close();
  StoredSettings::SetInt("first", 1);
  EXPECT_TRUE(fs::exists(Paths::UserData() / "settings.db"));
  StoredSettings::Close();
  EXPECT_EQ(StoredSettings::GetInt("first"), 1);
}

// Types are matched strictly, with no conversion even where one looks harmless: the int 7 is not
// read as 7.0, and the text "12" is not read as 12. The fallbacks differ from the stored values so
// that a conversion would show.
TEST_F(StoredSettingsTest, ReadingAsAnotherTypeAnswersTheFallback) {
  StoredSettings::UseInMemory();
  StoredSettings::SetFloat("f", 1.5f);
  StoredSettings::SetInt("i", 7);
  StoredSettings::SetString("s", "12");
  EXPECT_EQ(StoredSettings::GetInt("f", -1), -1);
  EXPECT_EQ(StoredSettings::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(StoredSettings::GetInt("s", -1), -1);
  EXPECT_EQ(StoredSettings::GetString("i", "none"), "none");
  EXPECT_EQ(StoredSettings::GetInt("missing", 42), 42);

  // A new write replaces the type too.
  StoredSettings::SetString("i", "text");
  EXPECT_EQ(StoredSettings::GetInt("i", -1), -1);
  EXPECT_EQ(StoredSettings::GetString("i"), "text");
}

TEST_F(StoredSettingsTest, SixtyFourBitValuesAreDecimalText) {
  StoredSettings::UseInMemory();
  // This is 2^53 + 1, the smallest positive integer a double cannot hold; a detour through
  // floating point would return a value ending in 992 instead of 993.
  StoredSettings::SetInt64("big", 9'007'199'254'740'993);
  EXPECT_EQ(StoredSettings::GetString("big"), "9007199254740993");
  EXPECT_EQ(StoredSettings::GetInt64("big"), 9'007'199'254'740'993);
  // The whole text has to be a number: the leading 12 does not count when an x follows.
  // TryGetInt64 tells this apart from a stored number, while GetInt64 hides it behind the
  // fallback.
  StoredSettings::SetString("bad", "12x");
  EXPECT_EQ(StoredSettings::TryGetInt64("bad"), std::nullopt);
  EXPECT_EQ(StoredSettings::GetInt64("bad", -1), -1);
  EXPECT_EQ(StoredSettings::GetInt64("missing", 7), 7);
}

// Read back in the session that wrote them and from the file at the next open.
TEST_F(StoredSettingsTest, KeysAndValuesAreStoredVerbatim) {
  StoredSettings::OpenAt(file_);
  const std::string hostileKey = "x'); DROP TABLE settings; --";
  // The explicit length keeps the zero byte and the b after it; built from the literal alone, the
  // string would stop at "a".
  const std::string binary("a\0b", 3);
  StoredSettings::SetString(hostileKey, binary);
  StoredSettings::SetInt("big", std::numeric_limits<int>::min());
  // SQLite turns a NaN bound as a real number into NULL, so this value is easily lost on the way
  // to the file. The 0.0f fallback used when reading it back is not NaN, so a lost value fails the
  // check.
  StoredSettings::SetFloat("nan", std::nanf(""));
  StoredSettings::SetString(std::string("k\0ey", 4), "v");
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened);
    if (reopened) {
      StoredSettings::Close();
      StoredSettings::OpenAt(file_);
    }
    EXPECT_EQ(StoredSettings::GetString(hostileKey), binary);
    EXPECT_EQ(StoredSettings::GetInt("big"), std::numeric_limits<int>::min());
    EXPECT_TRUE(std::isnan(StoredSettings::GetFloat("nan", 0.0f)));
    EXPECT_EQ(StoredSettings::GetString(std::string("k\0ey", 4)), "v");
    // A key cut at its zero byte would have been stored as "k", so this key must not exist.
    EXPECT_FALSE(StoredSettings::HasKey("k"));
  }
}

TEST_F(StoredSettingsTest, DeleteRemovesOneKeyAndDeleteAllEvery) {
  StoredSettings::UseInMemory();
  StoredSettings::SetInt("a", 1);
  StoredSettings::SetString("b", "2");
  StoredSettings::DeleteKey("a");
  EXPECT_FALSE(StoredSettings::HasKey("a"));
  EXPECT_TRUE(StoredSettings::HasKey("b"));
  StoredSettings::DeleteAll();
  EXPECT_FALSE(StoredSettings::HasKey("b"));
  StoredSettings::SetInt("a", 3);
  EXPECT_EQ(StoredSettings::GetInt("a"), 3);
}

TEST_F(StoredSettingsTest, FileThatIsNotADatabaseIsMovedAsideAndTheStoreStartsEmpty) {
  WriteFile(file_, std::string(8192, 'z'));
  // A leftover journal belongs to the damaged database and must leave together with it, or it
  // would sit beside the new file under the name SQLite looks for.
  WriteFile(fs::path(file_.string() + "-wal"), "stale journal");
  // Capturing starts before the open because the message about the damage is logged during it.
  LogCapture log;
  StoredSettings::OpenAt(file_);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings"));

  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(ReadFile(aside[0]), std::string(8192, 'z'));
  // The journal keeps its suffix after the new name of its database, so the pair can still be
  // matched by hand.
  EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");

  EXPECT_FALSE(StoredSettings::HasKey("anything"));
  StoredSettings::SetInt("after", 5);
  StoredSettings::Close();
  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::GetInt("after"), 5);
}

TEST_F(StoredSettingsTest, DatabaseThatFailsItsCheckIsMovedAside) {
  StoredSettings::OpenAt(file_);
  // 300 values of 200 bytes are 60,000 bytes, about 15 pages of 4096, so the five pages
  // overwritten below all lie inside the file.
  for (int i = 0; i < 300; ++i) StoredSettings::SetString("key" + std::to_string(i), std::string(200, 'v'));
  StoredSettings::Close();
  // Close has just taken a copy; with it in place the open would restore the data rather than
  // start empty.
  fs::remove(file_.string() + ".last-good");
  // Scribble over the table's pages, past the header page.
  {
    // Opening for both reading and writing keeps the existing content; an output stream alone
    // would truncate the file.
    std::fstream bytes(file_, std::ios::in | std::ios::out | std::ios::binary);
    for (std::streamoff page = 1; page < 6; ++page) {
      // Page 1 starts at byte 4096, so the first write lands at 4104. Skipping 8 bytes passes the
      // header of a leaf page and hits the cell pointers behind it. The file header in page 0
      // stays intact, so the file still looks like a database and the damage has to be found by
      // the check.
      bytes.seekp(page * 4096 + 8);
      bytes << std::string(64, '\x7f');
    }
  }
  LogCapture log;
  StoredSettings::OpenAt(file_);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings"));
  EXPECT_EQ(AsideFiles().size(), 1u);
  EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::StartedEmpty);
  EXPECT_FALSE(StoredSettings::HasKey("key1"));
  StoredSettings::SetInt("usable", 1);
  EXPECT_EQ(StoredSettings::GetInt("usable"), 1);
}

// A file that SQLite reports damaged, an emptied one, or one deleted while its copy exists comes
// back from the copy, which the last close took: nothing stored before it is lost.
TEST_F(StoredSettingsTest, DamagedEmptiedOrMissingFileComesBackFromTheLastGoodCopy) {
  // An empty string means a file of zero bytes, while nullopt means no file at all.
  const std::pair<const char*, std::optional<std::string>> damages[] = {
      {"not a database", std::string(8192, 'z')},
      {"emptied", std::string()},
      {"deleted", std::nullopt},
  };
  for (const auto& [damage, bytes] : damages) {
    SCOPED_TRACE(damage);
    StoredSettings::OpenAt(file_);
    StoredSettings::SetInt64("credits", 1002);
    StoredSettings::Close();
    StoredSettings::OpenAt(file_);
    EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::None);
    // Written in a second session so that the copy has to be renewed: one kept from the first
    // close would bring back 1002 instead of 1010.
    StoredSettings::SetInt64("credits", 1010);
    StoredSettings::Close();
    if (bytes)
      WriteFile(file_, *bytes);
    else
      fs::remove(file_);

    LogCapture log;
    StoredSettings::OpenAt(file_);
    EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::RestoredFromCopy);
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1010);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "restored"));
    EXPECT_TRUE(StoredSettings::CanSave());
    const auto aside = AsideFiles();
    // A deleted file leaves nothing to move aside; the other two cases keep their bad bytes, even
    // when there are none.
    ASSERT_EQ(aside.size(), bytes ? 1u : 0u);
    if (bytes) {
      EXPECT_EQ(ReadFile(aside[0]), *bytes);
    }
    // The restored file must take writes like any other, and the next open must find it healthy
    // and report no recovery.
    StoredSettings::SetInt64("credits", 1003);
    StoredSettings::Close();

    StoredSettings::OpenAt(file_);
    EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::None);
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1003);
    StoredSettings::Close();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
  }
}

// Runs body in a child process that ends without closing the store, as a killed app does.
void InAKilledSession(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    // Unlike exit, _exit runs no static destructors or exit handlers, so nothing gets a chance to
    // close the store in an orderly way.
    _exit(0);
  }
  int status = 0;
  // Waits for the child to be gone, so its writes are over and its file locks released before the
  // parent touches the files.
  waitpid(child, &status, 0);
}

// The copy is taken at the open, when asked (after each purchase) and at the close; a session
// killed later loses only what it changed after the last of them.
TEST_F(StoredSettingsTest, ARestoreKeepsWhatTheCopyWasLastRefreshedWith) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt64("credits", 1050);
  StoredSettings::Close();
  // Three amounts tell the possible copies apart: 1050 from the open, 101050 from the explicit
  // refresh and 101100 written after it. The restore must answer 101050, together with the booking
  // stored before the same refresh.
  InAKilledSession([this] {
    StoredSettings::OpenAt(file_);
    StoredSettings::SetInt64("credits", 101050);
    StoredSettings::SetInt("purchase_booked.t1", 1);
    StoredSettings::RefreshLastGoodCopy();
    StoredSettings::SetInt64("credits", 101100);
  });
  WriteFile(file_, std::string(8192, 'z'));
  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::RestoredFromCopy);
  EXPECT_EQ(StoredSettings::GetInt64("credits"), 101050);
  EXPECT_EQ(StoredSettings::GetInt("purchase_booked.t1"), 1);
}

TEST_F(StoredSettingsTest, TheCopyIsNeverTakenInsideATransactionNorFromAStoreThatIsNotSaving) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt64("credits", 5);
  EXPECT_TRUE(StoredSettings::RefreshLastGoodCopy());
  {
    StoredSettings::Transaction transaction;
    StoredSettings::SetInt64("credits", 6);
    LogCapture log;
    EXPECT_FALSE(StoredSettings::RefreshLastGoodCopy());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a transaction"));
  }
  StoredSettings::UseInMemory();
  EXPECT_TRUE(StoredSettings::RefreshLastGoodCopy()) << "a store in memory by design has nothing to lose";
  // Opens the copy itself as a store. It still holds the 5 of the successful refresh although 6
  // was committed to the main file when the block ended, so neither the refused refresh nor the
  // switch to memory changed it.
  StoredSettings::OpenAt(fs::path(file_.string() + ".last-good"));
  EXPECT_EQ(StoredSettings::GetInt64("credits"), 5);
}

TEST_F(StoredSettingsTest, WithoutAUsableCopyTheStoreStartsEmptyAndSaysSoUnlessNothingWasLost) {
  struct Case {
    const char* name;
    // For both fields nullopt leaves the file absent, while an empty string creates it with zero
    // bytes.
    std::optional<std::string> file;  // none: deleted
    std::optional<std::string> copy;
    StoredSettings::Recovery recovery;
  };
  using R = StoredSettings::Recovery;
  const std::string junk(8192, 'z');
  const Case cases[] = {
      // A first start killed before its first write leaves an empty file and no copy.
      {"emptied, no copy", "", std::nullopt, R::None},
      {"damaged, no copy", junk, std::nullopt, R::StartedEmpty},
      {"damaged, copy damaged too", junk, std::string(8192, 'y'), R::StartedEmpty},
      {"emptied, copy damaged", "", std::string(8192, 'y'), R::StartedEmpty},
      {"deleted, copy damaged", std::nullopt, std::string(8192, 'y'), R::StartedEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file) WriteFile(file_, *c.file);
    if (c.copy) WriteFile(fs::path(file_.string() + ".last-good"), *c.copy);
    LogCapture log;
    StoredSettings::OpenAt(file_);
    EXPECT_EQ(StoredSettings::StartRecovery(), c.recovery);
    EXPECT_FALSE(StoredSettings::HasKey("credits"));
    // A start that finds its file unusable leaves some trace in the log, even where the recovery
    // is None.
    EXPECT_FALSE(log.Entries().empty());
    // The damaged copy is kept aside, not replaced by this start's copy.
    if (c.copy) {
      // With a damaged copy the file is moved aside as well if it exists, even an empty one, which
      // makes two; in the deleted case the copy is the only one.
      EXPECT_EQ(AsideFiles().size(), c.file ? 2u : 1u);
    }
    StoredSettings::SetInt64("credits", 1000);
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1000);
    StoredSettings::Close();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
  }
}

TEST_F(StoredSettingsTest, UnopenableLocationFallsBackToAnEmptyStoreInMemory) {
  LogCapture log;
  // SQLite creates a missing file but not a missing folder, so this open cannot succeed.
  StoredSettings::OpenAt(dir_ / "missing-folder" / "settings.db");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings"));
  StoredSettings::SetInt("a", 1);
  EXPECT_EQ(StoredSettings::GetInt("a"), 1);
}

TEST_F(StoredSettingsTest, CallsFromAnotherThreadDoNotRace) {
  // Opened before the thread starts, so the two threads do not also compete for the first opening.
  // They write separate keys, which makes the result independent of how their calls interleave.
  StoredSettings::OpenAt(file_);
  std::thread other([] {
    for (int i = 0; i < 100; ++i) StoredSettings::SetInt("other" + std::to_string(i), i);
  });
  for (int i = 0; i < 100; ++i) StoredSettings::SetInt("main" + std::to_string(i), i);
  // The reads below rely on the other thread's writes being finished.
  other.join();
  EXPECT_EQ(StoredSettings::GetInt("other99"), 99);
  EXPECT_EQ(StoredSettings::GetInt("main99"), 99);
}

fs::path WithWal(const fs::path& file) {
  fs::path wal = file;
  // Appends to the file name itself; the / operator would have made "-wal" an entry inside a
  // folder.
  wal += "-wal";
  return wal;
}

// The index at the front tells which write a stored text came from, and the 3000 characters behind
// it make each write large.
std::string Payload(int i) { return "value-" + std::to_string(i) + std::string(3000, 'p'); }

// Short form for the tests below. The write they pass receives an index and stores it, so whatever
// survives the kill can be checked against that index.
bool KillWhileWriting(const fs::path& file, const std::function<void(int)>& write) {
  return engine::KillWhileWriting(file, {}, write);
}

// The two writes of a round are separate commits, counter first. A kill between them leaves, say,
// counter 7 beside the text of round 6, so the text may be one round behind but never ahead and
// never a mix.
TEST_F(StoredSettingsTest, KilledWriterLeavesEveryValueOldOrNew) {
  StoredSettings::OpenAt(file_);
  // Seeding with -1 separates three outcomes: 0 or more means the killed session stored something,
  // -1 that it stored nothing, and the fallback -2 that the key was lost. The text is seeded too,
  // as counter 0 may stand beside the text of round -1.
  StoredSettings::SetInt("counter", -1);
  StoredSettings::SetString("text", Payload(-1));
  StoredSettings::Close();
  ASSERT_TRUE(KillWhileWriting(file_, [](int i) {
    StoredSettings::SetInt("counter", i);
    StoredSettings::SetString("text", Payload(i));
  }));

  LogCapture log;
  StoredSettings::OpenAt(file_);
  // Writes cut off by a kill are recovered as a matter of course; they are not damage, so nothing
  // is logged or moved aside.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_TRUE(AsideFiles().empty());
  const int counter = StoredSettings::GetInt("counter", -2);
  EXPECT_GE(counter, 0);
  const std::string text = StoredSettings::GetString("text");
  EXPECT_TRUE(text == Payload(counter) || text == Payload(counter - 1)) << text.substr(0, 20);
}

TEST_F(StoredSettingsTest, KilledTransactionLeavesAllOfItsWritesOrNone) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt("balance", -1);
  StoredSettings::SetInt("round", -1);
  StoredSettings::Close();
  ASSERT_TRUE(KillWhileWriting(file_, [](int i) {
    StoredSettings::Transaction transaction;
    StoredSettings::SetInt("balance", i);
    StoredSettings::SetString("text", Payload(i));
    // Declared after the outer transaction in the same scope, so it is destroyed first and the
    // outer one commits last, with the nested write included.
    StoredSettings::Transaction nested;
    StoredSettings::SetInt("round", i);
  }));

  StoredSettings::OpenAt(file_);
  const int balance = StoredSettings::GetInt("balance", -2);
  EXPECT_GE(balance, 0);
  // All three values must carry the same index; a difference would mean that part of a transaction
  // reached the file.
  EXPECT_EQ(StoredSettings::GetInt("round", -2), balance);
  EXPECT_EQ(StoredSettings::GetString("text"), Payload(balance));
}

TEST_F(StoredSettingsTest, ClosingFoldsTheWriteAheadLogIntoTheFile) {
  StoredSettings::OpenAt(file_);
  for (int i = 0; i < 200; ++i) StoredSettings::SetString("text" + std::to_string(i), Payload(i));
  StoredSettings::Close();
  std::error_code error;
  // The journal may be gone or left behind with zero length; either way no data remains outside
  // the main file.
  EXPECT_EQ(fs::exists(WithWal(file_)) ? fs::file_size(WithWal(file_), error) : 0u, 0u);
  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::GetString("text199"), Payload(199));
}

// Storage that cannot take writes is no damage: the file stays as it is, the session plays on
// from what it holds, and nothing claims a move that did not happen.
TEST_F(StoredSettingsTest, ReadOnlyOrFullStorageKeepsTheFileAndSaysProgressIsNotSaved) {
  using F = StoredSettings::SaveFault;
  const std::pair<faulty_disk::Fault, F> faults[] = {
      {faulty_disk::Fault::ReadOnly, F::ReadOnly},
      {faulty_disk::Fault::Full, F::DiskFull},
  };
  for (const auto& [fault, expected] : faults) {
    SCOPED_TRACE(static_cast<int>(expected));
    StoredSettings::OpenAt(file_);
    StoredSettings::SetInt64("credits", 1050);
    StoredSettings::Close();
    // The bytes of the database and its copy are kept for comparison, because reading the same
    // values back would not reveal a rewritten file.
    const std::string stored = ReadFile(file_);
    const std::string copy = ReadFile(fs::path(file_.string() + ".last-good"));
    {
      // The fault lasts for this block. The store is also closed inside it, so the attempts to
      // write at closing meet the same failing disk.
      const faulty_disk::Scoped disk(fault, dir_);
      LogCapture log;
      StoredSettings::OpenAt(file_);
      EXPECT_EQ(StoredSettings::Fault(), expected);
      // Storage that refuses writes must not be taken for damage, so no recovery is reported even
      // though the session runs from memory.
      EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::None);
      EXPECT_EQ(StoredSettings::GetInt64("credits"), 1050);
      StoredSettings::SetInt64("credits", 7);
      EXPECT_EQ(StoredSettings::GetInt64("credits"), 7) << "the session plays on in memory";
      EXPECT_FALSE(StoredSettings::RefreshLastGoodCopy());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "progress will not be saved"));
      EXPECT_FALSE(log.Contains(LogLevel::Error, "moved"));
      EXPECT_FALSE(log.Contains(LogLevel::Warning, "restored"));
      StoredSettings::Close();
    }
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(ReadFile(file_), stored);
    EXPECT_EQ(ReadFile(fs::path(file_.string() + ".last-good")), copy);
    StoredSettings::OpenAt(file_);
    EXPECT_TRUE(StoredSettings::CanSave());
    // The 7 set during the faulty session lived in memory only, so the stored 1050 is back once
    // the disk works again.
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1050);
    StoredSettings::Close();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
  }

  // Unwritable and deleted: the session reads the copy, which stays for a start that can write.
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt64("credits", 1050);
  StoredSettings::Close();
  fs::remove(file_);
  {
    const faulty_disk::Scoped disk(faulty_disk::Fault::ReadOnly, dir_);
    StoredSettings::OpenAt(file_);
    EXPECT_EQ(StoredSettings::Fault(), StoredSettings::SaveFault::ReadOnly);
    EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::RestoredFromCopy);
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1050);
    StoredSettings::Close();
  }
  // The read-only start could not put the file back, so it is still missing and this start has to
  // restore it from the same copy.
  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::StartRecovery(), StoredSettings::Recovery::RestoredFromCopy);
  EXPECT_EQ(StoredSettings::GetInt64("credits"), 1050);
}

// A disk that fills during the session: the transaction that meets it rolls back whole, and
// says so, so a payment and its record are stored together or not at all.
TEST_F(StoredSettingsTest, AWriteThatFailsRollsItsTransactionBackAndEndsTheSaving) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt64("credits", 1050);
  {
    // Declared before the transaction and so destroyed after it: the transaction is completely
    // over before the disk recovers.
    const faulty_disk::Scoped disk(faulty_disk::Fault::Full, dir_);
    StoredSettings::Transaction transaction;
    StoredSettings::SetInt64("credits", 101050);
    StoredSettings::SetInt("purchase_booked.t1", 1);
    // The caller learns of the failure here, and the rollback covers the session's reads too:
    // below, credits is 1050 again and not 101050.
    EXPECT_FALSE(transaction.Commit());
    EXPECT_EQ(StoredSettings::Fault(), StoredSettings::SaveFault::DiskFull);
  }
  // The disk works again at this point, yet the fault stays until the store is opened anew.
  EXPECT_FALSE(StoredSettings::CanSave()) << "for the rest of the session";
  EXPECT_EQ(StoredSettings::GetInt64("credits"), 1050);
  EXPECT_FALSE(StoredSettings::HasKey("purchase_booked.t1"));
  StoredSettings::Close();
  StoredSettings::OpenAt(file_);
  EXPECT_TRUE(StoredSettings::CanSave());
  EXPECT_EQ(StoredSettings::GetInt64("credits"), 1050);
  EXPECT_FALSE(StoredSettings::HasKey("purchase_booked.t1"));

  // A lone write that fails ends the saving the same way.
  {
    // No transaction is open here, so the failing write has no Commit to report through; the fault
    // and the log are how it shows.
    const faulty_disk::Scoped disk(faulty_disk::Fault::Full, dir_);
    LogCapture log;
    StoredSettings::SetInt64("credits", 2000);
    EXPECT_EQ(StoredSettings::Fault(), StoredSettings::SaveFault::DiskFull);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "progress will not be saved"));
  }
}

// What the file holds after the commit is what the session read at its end, however often a
// key changed inside it.
TEST_F(StoredSettingsTest, ACommittedTransactionStoresEachKeyAsItsLastWriteLeftIt) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetString("gone", "x");
  StoredSettings::SetString("kept", "y");
  {
    StoredSettings::Transaction transaction;
    for (int i = 1; i <= 100; ++i) StoredSettings::SetInt("games", i);
    // This key is never in the file before the transaction, so its write and its delete must
    // cancel out and leave no row.
    StoredSettings::SetInt("added then deleted", 1);
    StoredSettings::DeleteKey("added then deleted");
    // Also clears what this transaction wrote itself: games drops from 100 to missing and is then
    // set to 101, and "kept" returns with its new value, while "gone" stays deleted.
    StoredSettings::DeleteAll();
    StoredSettings::SetString("kept", "z");
    {
      StoredSettings::Transaction nested;
      StoredSettings::SetFloat("volume", 0.5f);
      // The nested commit answers only that nothing has failed so far; its write reaches the file
      // with the outer commit.
      EXPECT_TRUE(nested.Commit());
    }
    StoredSettings::SetInt("games", 101);
    EXPECT_TRUE(transaction.Commit());
  }
  StoredSettings::Close();
  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::GetInt("games"), 101);
  EXPECT_EQ(StoredSettings::GetString("kept"), "z");
  EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.5f);
  EXPECT_FALSE(StoredSettings::HasKey("gone"));
  EXPECT_FALSE(StoredSettings::HasKey("added then deleted"));
}

// The session's reads come back to what they were before the transaction, in the order its
// writes undo: an overwrite, a delete, a new key and a delete of everything.
TEST_F(StoredSettingsTest, ARolledBackTransactionPutsBackEveryValueItChanged) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt64("credits", 1050);
  StoredSettings::SetString("name", "Ana");
  StoredSettings::SetFloat("volume", 0.5f);
  try {
    StoredSettings::Transaction transaction;
    StoredSettings::SetInt64("credits", 2000);
    // The second overwrite makes the order of undoing visible: backwards it runs 3000, 2000, 1050,
    // while putting old values back in the order of writing would end at 2000.
    StoredSettings::SetInt64("credits", 3000);
    StoredSettings::DeleteKey("name");
    StoredSettings::SetInt("new", 1);
    StoredSettings::DeleteAll();
    // By now this key has been deleted, cleared with the rest and written again, and the rollback
    // must still arrive at "Ana".
    StoredSettings::SetString("name", "Bo");
    // Unwinding destroys the transaction before the handler is entered, so the rollback is
    // complete by the time the reads below run.
    throw std::runtime_error("mid-grant");
  } catch (const std::runtime_error&) {
  }
  // The first round checks what the running session reads, the second what the file holds; a
  // rollback that reached just one of them would fail in one round.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened);
    if (reopened) {
      StoredSettings::Close();
      StoredSettings::OpenAt(file_);
    }
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1050);
    EXPECT_EQ(StoredSettings::GetString("name"), "Ana");
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(StoredSettings::HasKey("new"));
  }
}

TEST_F(StoredSettingsTest, ATransactionLeftByAnExceptionRollsBackAndACommittedOneSaysSaved) {
  StoredSettings::OpenAt(file_);
  try {
    StoredSettings::Transaction transaction;
    StoredSettings::SetInt("half", 1);
    throw std::runtime_error("mid-grant");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(StoredSettings::HasKey("half"));
  // Rolling back because of an exception is not a storage error, so the store goes on saving.
  EXPECT_TRUE(StoredSettings::CanSave());
  StoredSettings::Transaction transaction;
  StoredSettings::SetInt("whole", 1);
  {
    StoredSettings::Transaction nested;
    EXPECT_TRUE(nested.Commit()) << "nothing failed so far";
  }
  EXPECT_TRUE(transaction.Commit());
  // The result is remembered, so a second Commit writes nothing and repeats the first answer.
  EXPECT_TRUE(transaction.Commit()) << "asked again, the same answer";
  EXPECT_EQ(StoredSettings::GetInt("whole"), 1);
}

}  // namespace
}  // namespace engine
