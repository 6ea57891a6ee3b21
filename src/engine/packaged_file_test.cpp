/*
 * Tests packaged reads against a temporary asset folder that the fixture creates and names in the
 * environment. Reads go through ReadOnMainThread, which also checks that the continuation waits
 * for a frame and runs on the calling thread. The cases cover binary content, the reason given for
 * each kind of failure, and the folder order.
 */
#include "engine/packaged_file.h"

#include "engine/engine_test_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A private asset folder named by TRESMONTE_ASSET_DIR for the test's length.
class PackagedFileTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An unset variable leaves oldAssetDir_ empty, which lets TearDown tell "unset" from "set to
    // something" and restore either.
    if (const char* old = std::getenv("TRESMONTE_ASSET_DIR")) oldAssetDir_ = old;
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("packaged_file_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "Maps");
    setenv("TRESMONTE_ASSET_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (oldAssetDir_) setenv("TRESMONTE_ASSET_DIR", oldAssetDir_->c_str(), 1);
    else unsetenv("TRESMONTE_ASSET_DIR");
    fs::remove_all(folder_);
    EngineTest::TearDown();
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  // Reads through the continuation, as the game does, and answers what reached the main thread.
  PackagedFileRead ReadOnMainThread(const std::string& relative) {
    std::optional<PackagedFileRead> seen;
    std::thread::id ranOn;
    const Task<PackagedFileRead> task = ReadPackagedFileAsync(relative);
    // After Wait the result is ready, yet the continuation must not have run: only the Step below
    // may deliver it.
    task.Wait();
    task.ContinueWith([&](const Task<PackagedFileRead>& done) {
      seen = done.Result();
      ranOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(seen.has_value());
    Step();
    EXPECT_TRUE(seen.has_value());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // If nothing arrived, the expectation above has already failed; an empty result lets the test
    // go on without reading an empty optional.
    return seen.value_or(PackagedFileRead{});
  }

  fs::path folder_;
  std::optional<std::string> oldAssetDir_;
};

TEST_F(PackagedFileTest, ABinaryFileArrivesWholeOnTheMainThread) {
  // Built from a list of characters because a plain string literal would end at its first zero
  // byte. The zeros and line-end characters show that nothing is cut short or translated.
  const std::string bytes{'\0', '\x33', '\xff', '\n', '\r', '\0'};
  Write("Maps/F0SF0.txt", bytes);
  const PackagedFileRead read = ReadOnMainThread("Maps/F0SF0.txt");
  ASSERT_TRUE(read.Succeeded()) << read.error;
  EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), bytes);
  EXPECT_EQ(fs::path(read.path), folder_ / "Maps/F0SF0.txt");
}

TEST_F(PackagedFileTest, FailuresAreValuesWithTheirReason) {
  // This file really exists, so the climbing path below fails because of its "..", not because its
  // target is absent.
  Write("outside.txt", "x");
  struct Case {
    const char* path;
    const char* reason;
  };
  // "Maps" is an existing directory, which is reported as not found because only regular files
  // count.
  for (const Case& c : {Case{"Maps/missing.txt", "not found"}, Case{"Maps", "not found"},
                        Case{"Maps/../outside.txt", "not a packaged data path"},
                        Case{"/etc/hostname", "not a packaged data path"}, Case{"", "not a packaged data path"}}) {
    const PackagedFileRead read = ReadOnMainThread(c.path);
    EXPECT_FALSE(read.Succeeded()) << c.path;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.path << ": " << read.error;
    EXPECT_TRUE(read.bytes.empty()) << c.path;
  }
}

TEST_F(PackagedFileTest, TheAssetFolderIsSearchedFirst) {
  const auto folders = PackagedDataFolders();
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(fs::path(folders.front()), folder_);
  // The asset folder must not be listed a second time as the generated one.
  for (std::size_t i = 1; i < folders.size(); ++i) EXPECT_NE(folders[i], folders.front());
}

}  // namespace
}  // namespace engine
