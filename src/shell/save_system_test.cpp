/*
 * Checks the save format byte by byte, the answers for missing and damaged files, and the handover
 * between a staged save and its file. Each test works on one path in a temporary folder, with the
 * stored settings held in memory. Some tests go through the typed calls, while others write raw
 * bytes to build files that a normal save would not produce. Log captures tell the silent empty
 * results from the reported ones.
 */
#include "shell/save_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/stored_settings.h"

namespace {

namespace fs = std::filesystem;

struct Record {
  std::string name;
  int level = 0;
  std::vector<int> tiers;
  bool operator==(const Record&) const = default;
};
// Supplies the JSON conversions that SaveClass and LoadClass need; reading throws when a key is
// missing or the JSON is not an object.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, name, level, tiers)

class SaveSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::StoredSettings::UseInMemory();
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("save_system_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    path = (folder / "record.sav").string();
  }
  void TearDown() override {
    fs::remove_all(folder);
    engine::Log::SetConsoleEnabled(true);
  }
  // Reads in binary mode, so that the prefix and the text are compared exactly as stored.
  std::string Bytes() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteBytes(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

  fs::path folder;
  std::string path;
};

TEST_F(SaveSystemTest, ASavedObjectLoadsBackAsCompactJsonAfterItsLength) {
  const Record record{"gold", 3, {1, 2}};
  SaveSystem::SaveClass(record, path);
  // The library's default object type sorts its keys, so level comes before name despite the order
  // in Record. The text is 39 bytes long, which fits a prefix of one byte.
  const std::string json = R"({"level":3,"name":"gold","tiers":[1,2]})";
  EXPECT_EQ(Bytes(), std::string(1, static_cast<char>(json.size())) + json);
  EXPECT_EQ(SaveSystem::LoadClass<Record>(path), record);
}

TEST_F(SaveSystemTest, LengthPrefixesUseSevenBitGroups) {
  // The values sit around the points where the prefix grows: 127 is the last to fit one byte, 128
  // needs two and 16384 (2 to the 14th) needs three. 0 must still produce a byte.
  const std::vector<std::pair<std::size_t, std::string>> cases{{0, std::string(1, '\0')},
                                                                {127, "\x7F"},
                                                                {128, "\x80\x01"},
                                                                {300, "\xAC\x02"},
                                                                {16384, "\x80\x80\x01"}};
  for (const auto& [length, prefix] : cases) {
    EXPECT_EQ(SaveSystem::EncodeLength(length), prefix) << length;
    SaveSystem::WriteString(path, std::string(length, 'x'));
    EXPECT_EQ(SaveSystem::ReadString(path), std::string(length, 'x')) << length;
  }
  // Looks at the file itself; the round trips above would also pass if writer and reader shared
  // another prefix form.
  SaveSystem::WriteString(path, std::string(128, 'y'));
  EXPECT_EQ(Bytes().substr(0, 2), "\x80\x01");
}

TEST_F(SaveSystemTest, BytesBehindTheTextAreIgnored) {
  WriteBytes(std::string("\x04{\"a\"") + "stale bytes of an older, longer save");
  // The prefix says 2, so reading stops after the braces and the rest must not count as damage.
  WriteBytes(std::string("\x02{}") + "stale bytes of an older, longer save");
  engine::LogCapture log;
  EXPECT_EQ(SaveSystem::ReadString(path), "{}");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveSystemTest, MissingEmptyAndBrokenFilesLoadAsNone) {
  engine::LogCapture log;
  EXPECT_FALSE(SaveSystem::LoadClass<Record>(path));
  WriteBytes("");
  EXPECT_FALSE(SaveSystem::LoadClass<Record>(path));
  // A complete text holding JSON null loads as none without a log entry, just like an empty file.
  WriteBytes(std::string("\x04null"));
  EXPECT_FALSE(SaveSystem::LoadClass<Record>(path));
  EXPECT_TRUE(log.Entries().empty());

  const std::string record = R"({"level":3,"name":"gold","tiers":[1,2]})";
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // In order: a prefix claiming 127 bytes where 2 follow, text that is not JSON, an array where an
  // object is needed, a prefix that still continues after five groups, a file over the size limit,
  // and extreme nesting. The nested text has 200,000 bytes, which is under the limit, so it gets
  // past the file read and has to fail in parsing.
  for (const std::string& broken : {std::string("\x7F{}"), std::string("\x05nope!"), std::string("\x02[]"),
                                    std::string("\xFF\xFF\xFF\xFF\xFF\xFF"),
                                    // A whole save followed by more than any save holds: not read.
                                    SaveSystem::EncodeLength(record.size()) + record +
                                        std::string(SaveSystem::kMaxFileBytes, ' '),
                                    SaveSystem::EncodeLength(deep.size()) + deep}) {
    WriteBytes(broken);
    // A new capture per case, so an entry logged for an earlier file cannot satisfy this one.
    engine::LogCapture failure;
    EXPECT_FALSE(SaveSystem::LoadClass<Record>(path));
    EXPECT_TRUE(failure.Contains(engine::LogLevel::Exception, "Error in save system"));
  }
}

TEST_F(SaveSystemTest, ASaveKilledMidWriteLeavesAWholeSave) {
  const Record small{"small", 1, {}};
  SaveSystem::SaveClass(small, path);
  const Record big{std::string(4 << 20, 'b'), 2, {}};
  for (int attempt = 0; attempt < 5; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) SaveSystem::SaveClass(big, path);
    }
    ::usleep(static_cast<useconds_t>(2000 + attempt * 3000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto loaded = SaveSystem::LoadClass<Record>(path);
    ASSERT_TRUE(loaded) << "attempt " << attempt;
    EXPECT_TRUE(*loaded == small || *loaded == big);
  }
}

TEST_F(SaveSystemTest, AStagedSaveIsReadUntilTheFileIsWrittenAndLeavesWithIt) {
  const Record old{"old", 1, {}};
  const Record staged{"staged", 2, {}};
  SaveSystem::SaveClass(old, path);
  {
    // Rolled back with its transaction in a killed process; here it commits.
    const engine::StoredSettings::Transaction transaction;
    SaveSystem::StageClass(staged, path);
  }
  EXPECT_NE(Bytes().find("\"old\""), std::string::npos) << "the file is not written yet";
  EXPECT_EQ(SaveSystem::LoadClass<Record>(path), staged);
  EXPECT_NE(Bytes().find("\"staged\""), std::string::npos) << "the read wrote it over the file";
  // The key is built from the file name alone, without the folder.
  EXPECT_FALSE(engine::StoredSettings::HasKey("staged_save_record.sav"));

  // This time the file is written while a staged text exists. Were that text not dropped, the load
  // below would answer old instead of newer.
  SaveSystem::StageClass(old, path);
  const Record newer{"newer", 3, {}};
  SaveSystem::SaveClass(newer, path);
  EXPECT_EQ(SaveSystem::LoadClass<Record>(path), newer) << "a later save replaces the staged one";

  // File and staged text both exist here, and deleting only one of them would let the load find
  // the other.
  SaveSystem::StageClass(old, path);
  SaveSystem::Delete(path);
  EXPECT_FALSE(SaveSystem::LoadClass<Record>(path)) << "a deleted save takes its staged text along";
}

TEST_F(SaveSystemTest, DeletingAMissingFileIsLoggedNotThrown) {
  SaveSystem::SaveClass(Record{}, path);
  SaveSystem::Delete(path);
  EXPECT_FALSE(fs::exists(path));
  // Starts after the first, successful delete, so the entry must come from the second one.
  engine::LogCapture log;
  EXPECT_NO_THROW(SaveSystem::Delete(path));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "File does not exist at " + path + ". Can not delete."));
}

}  // namespace
