/*
 * Runs the file-backed store against real files in a temporary folder made afresh for each test.
 * One test follows secrets from one store to the next, the other feeds in damaged files.
 */
#include "platform/secure_store.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

class FileSecureStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("secure_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetConsoleEnabled(true);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path File() const { return folder / "secure.json"; }
  std::filesystem::path folder;
};

TEST_F(FileSecureStoreTest, SecretsOutliveTheStoreInAFileOnlyItsUserReads) {
  {
    // This store ends with the block, so the second one below can know the token only from the
    // file.
    platform::FileSecureStore store(File());
    store.Set("login_token", "t0k3n");
    store.Set("gone", "x");
    store.Delete("gone");
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before a flush";
    store.Flush();
  }
  struct stat info {};
  ASSERT_EQ(::stat(File().c_str(), &info), 0);
  // The mask drops the file-type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  platform::FileSecureStore again(File());
  EXPECT_EQ(again.Get("login_token"), "t0k3n");
  EXPECT_EQ(again.Get("gone"), std::nullopt);
}

TEST_F(FileSecureStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // The first text is valid JSON whose value is a number, so it fails on the type; the second
  // fails in the parser.
  for (const char* damaged : {"{\"login_token\": 5}", "not json"}) {
    std::ofstream(File()) << damaged;
    platform::FileSecureStore store(File());
    EXPECT_EQ(store.Get("login_token"), std::nullopt) << damaged;
    EXPECT_FALSE(std::filesystem::exists(File())) << damaged;
  }
  // Round two finds ".unreadable" taken by round one, hence the 1 on the second name.
  std::ifstream first(folder / "secure.json.unreadable"), second(folder / "secure.json.unreadable1");
  std::string text;
  std::getline(first, text);
  EXPECT_EQ(text, "{\"login_token\": 5}");
  std::getline(second, text);
  EXPECT_EQ(text, "not json");
}

}  // namespace
