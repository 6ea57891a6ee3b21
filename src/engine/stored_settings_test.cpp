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
#include <string>
#include <utility>
#include <thread>

#include <gtest/gtest.h>

#include "engine/kill_while_writing.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoredSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Paths::SetRootForTests(dir_);
    file_ = dir_ / "settings.db";
  }
  void TearDown() override {
    StoredSettings::Close();
    Paths::ResetForTests();
    fs::remove_all(dir_);
  }

  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  }

  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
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
  StoredSettings::SetString("user", "name with 'quotes'");
  StoredSettings::Close();

  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::GetInt("PokerSpeed"), 3);
  EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.25f);
  EXPECT_EQ(StoredSettings::GetString("user"), "name with 'quotes'");
}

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
    EXPECT_EQ(StoredSettings::CommitCount() - start, 3);
  }
  EXPECT_EQ(StoredSettings::CommitCount() - start, 4);
  // Reads commit nothing.
  EXPECT_EQ(StoredSettings::GetInt("n49"), 49);
  EXPECT_EQ(StoredSettings::CommitCount() - start, 4);
}

TEST_F(StoredSettingsTest, OpensLazilyInTheUserDataFolder) {
  StoredSettings::Close();
  StoredSettings::SetInt("first", 1);
  EXPECT_TRUE(fs::exists(Paths::UserData() / "settings.db"));
  StoredSettings::Close();
  EXPECT_EQ(StoredSettings::GetInt("first"), 1);
}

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
  StoredSettings::SetInt64("big", 9'007'199'254'740'993);
  EXPECT_EQ(StoredSettings::GetString("big"), "9007199254740993");
  EXPECT_EQ(StoredSettings::GetInt64("big"), 9'007'199'254'740'993);
  StoredSettings::SetString("bad", "12x");
  EXPECT_EQ(StoredSettings::TryGetInt64("bad"), std::nullopt);
  EXPECT_EQ(StoredSettings::GetInt64("bad", -1), -1);
  EXPECT_EQ(StoredSettings::GetInt64("missing", 7), 7);
}

TEST_F(StoredSettingsTest, KeysAndValuesAreStoredVerbatim) {
  StoredSettings::UseInMemory();
  const std::string hostileKey = "x'); DROP TABLE settings; --";
  const std::string binary("a\0b", 3);
  StoredSettings::SetString(hostileKey, binary);
  StoredSettings::SetInt("big", std::numeric_limits<int>::min());
  StoredSettings::SetFloat("nan", std::nanf(""));
  EXPECT_EQ(StoredSettings::GetString(hostileKey), binary);
  EXPECT_EQ(StoredSettings::GetInt("big"), std::numeric_limits<int>::min());
  EXPECT_TRUE(std::isnan(StoredSettings::GetFloat("nan", 0.0f)));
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
  WriteFile(fs::path(file_.string() + "-wal"), "stale journal");
  LogCapture log;
  StoredSettings::OpenAt(file_);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings"));

  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(ReadFile(aside[0]), std::string(8192, 'z'));
  EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");

  EXPECT_FALSE(StoredSettings::HasKey("anything"));
  StoredSettings::SetInt("after", 5);
  StoredSettings::Close();
  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::GetInt("after"), 5);
}

TEST_F(StoredSettingsTest, DatabaseThatFailsItsCheckIsMovedAside) {
  StoredSettings::OpenAt(file_);
  for (int i = 0; i < 300; ++i) StoredSettings::SetString("key" + std::to_string(i), std::string(200, 'v'));
  StoredSettings::Close();
  // Scribble over the table's pages, past the header page.
  {
    std::fstream bytes(file_, std::ios::in | std::ios::out | std::ios::binary);
    for (std::streamoff page = 1; page < 6; ++page) {
      bytes.seekp(page * 4096 + 8);
      bytes << std::string(64, '\x7f');
    }
  }
  LogCapture log;
  StoredSettings::OpenAt(file_);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings"));
  EXPECT_EQ(AsideFiles().size(), 1u);
  EXPECT_FALSE(StoredSettings::HasKey("key1"));
  StoredSettings::SetInt("usable", 1);
  EXPECT_EQ(StoredSettings::GetInt("usable"), 1);
}

TEST_F(StoredSettingsTest, DamagedOrEmptiedFileComesBackFromTheLastGoodCopy) {
  const std::pair<const char*, std::string> damages[] = {
      {"not a database", std::string(8192, 'z')},
      {"emptied", std::string()},
  };
  for (const auto& [damage, bytes] : damages) {
    SCOPED_TRACE(damage);
    StoredSettings::OpenAt(file_);
    StoredSettings::SetInt64("credits", 1002);
    StoredSettings::Close();
    StoredSettings::OpenAt(file_);  // this start's check keeps the copy
    EXPECT_FALSE(StoredSettings::RecoveredFromLastGoodCopy());
    StoredSettings::SetInt64("credits", 1010);
    StoredSettings::Close();
    WriteFile(file_, bytes);

    LogCapture log;
    StoredSettings::OpenAt(file_);
    EXPECT_TRUE(StoredSettings::RecoveredFromLastGoodCopy());
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1002);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "restored"));
    EXPECT_TRUE(StoredSettings::CanSave());
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes);
    StoredSettings::SetInt64("credits", 1003);
    StoredSettings::Close();

    StoredSettings::OpenAt(file_);
    EXPECT_FALSE(StoredSettings::RecoveredFromLastGoodCopy());
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1003);
    StoredSettings::Close();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
  }
}

TEST_F(StoredSettingsTest, WithoutAUsableCopyADamagedOrEmptiedFileStartsFresh) {
  struct Case {
    const char* name;
    std::string file;
    std::optional<std::string> copy;
  };
  const Case cases[] = {
      {"emptied, no copy", "", std::nullopt},
      {"damaged, no copy", std::string(8192, 'z'), std::nullopt},
      {"damaged, copy damaged too", std::string(8192, 'z'), std::string(8192, 'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(file_, c.file);
    if (c.copy) WriteFile(fs::path(file_.string() + ".last-good"), *c.copy);
    LogCapture log;
    StoredSettings::OpenAt(file_);
    EXPECT_FALSE(StoredSettings::RecoveredFromLastGoodCopy());
    EXPECT_FALSE(StoredSettings::HasKey("credits"));
    EXPECT_FALSE(log.Entries().empty());
    StoredSettings::SetInt64("credits", 1000);
    EXPECT_EQ(StoredSettings::GetInt64("credits"), 1000);
    StoredSettings::Close();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
  }
}

TEST_F(StoredSettingsTest, UnopenableLocationFallsBackToAnEmptyStoreInMemory) {
  LogCapture log;
  StoredSettings::OpenAt(dir_ / "missing-folder" / "settings.db");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings"));
  StoredSettings::SetInt("a", 1);
  EXPECT_EQ(StoredSettings::GetInt("a"), 1);
}

TEST_F(StoredSettingsTest, CallsFromAnotherThreadDoNotRace) {
  StoredSettings::OpenAt(file_);
  std::thread other([] {
    for (int i = 0; i < 100; ++i) StoredSettings::SetInt("other" + std::to_string(i), i);
  });
  for (int i = 0; i < 100; ++i) StoredSettings::SetInt("main" + std::to_string(i), i);
  other.join();
  EXPECT_EQ(StoredSettings::GetInt("other99"), 99);
  EXPECT_EQ(StoredSettings::GetInt("main99"), 99);
}

fs::path WithWal(const fs::path& file) {
  fs::path wal = file;
  wal += "-wal";
  return wal;
}

std::string Payload(int i) { return "value-" + std::to_string(i) + std::string(3000, 'p'); }

bool KillWhileWriting(const fs::path& file, const std::function<void(int)>& write) {
  return engine::KillWhileWriting(file, {}, write);
}

TEST_F(StoredSettingsTest, KilledWriterLeavesEveryValueOldOrNew) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt("counter", -1);
  StoredSettings::SetString("text", Payload(-1));
  StoredSettings::Close();
  ASSERT_TRUE(KillWhileWriting(file_, [](int i) {
    StoredSettings::SetInt("counter", i);
    StoredSettings::SetString("text", Payload(i));
  }));

  LogCapture log;
  StoredSettings::OpenAt(file_);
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
    StoredSettings::Transaction nested;
    StoredSettings::SetInt("round", i);
  }));

  StoredSettings::OpenAt(file_);
  const int balance = StoredSettings::GetInt("balance", -2);
  EXPECT_GE(balance, 0);
  EXPECT_EQ(StoredSettings::GetInt("round", -2), balance);
  EXPECT_EQ(StoredSettings::GetString("text"), Payload(balance));
}

TEST_F(StoredSettingsTest, ClosingFoldsTheWriteAheadLogIntoTheFile) {
  StoredSettings::OpenAt(file_);
  for (int i = 0; i < 200; ++i) StoredSettings::SetString("text" + std::to_string(i), Payload(i));
  StoredSettings::Close();
  std::error_code error;
  EXPECT_EQ(fs::exists(WithWal(file_)) ? fs::file_size(WithWal(file_), error) : 0u, 0u);
  StoredSettings::OpenAt(file_);
  EXPECT_EQ(StoredSettings::GetString("text199"), Payload(199));
}

// Runs check in a child process that cannot write the folder: as root, permissions do not bind,
// so the child gives up root first.
int RunWithoutWriteAccess(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StoredSettingsTest, ReadOnlyFolderIsReadIntoMemoryAndNeverClaimedMoved) {
  StoredSettings::OpenAt(file_);
  StoredSettings::SetInt64("credits", 1002);
  StoredSettings::Close();
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const int result = RunWithoutWriteAccess([this] {
    LogCapture log;
    StoredSettings::OpenAt(file_);
    bool ok = StoredSettings::GetInt64("credits") == 1002 && !StoredSettings::CanSave();
    StoredSettings::SetInt64("credits", 7);
    ok = ok && StoredSettings::GetInt64("credits") == 7;
    ok = ok && log.Contains(LogLevel::Error, "will not be saved") && !log.Contains(LogLevel::Error, "moved");
    StoredSettings::Close();
    return ok;
  });
  fs::permissions(dir_, fs::perms::owner_all);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(result, 0);
  EXPECT_TRUE(AsideFiles().empty());
  StoredSettings::OpenAt(file_);
  EXPECT_TRUE(StoredSettings::CanSave());
  EXPECT_EQ(StoredSettings::GetInt64("credits"), 1002);
}

}  // namespace
}  // namespace engine
