/*
 * Runs ReadFileUpTo on real files in a temporary folder and checks its outcome, bytes and message
 * around a cap of 5 bytes.
 */
#include "engine/file_read.h"

#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class FileReadTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder_ = fs::temp_directory_path() / ("tresmonte-file-read-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder_ / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path folder_;
};

TEST_F(FileReadTest, AFileIsReadWholeUpToItsCapAndRefusedPastIt) {
  using Outcome = engine::FileRead::Outcome;
  // Five bytes just fit and six do not. The text with a zero byte shows that contents are not cut
  // at the first null.
  const struct {
    std::string bytes;
    engine::FileRead::Outcome outcome;
  } cases[] = {{"", Outcome::Read}, {"12345", Outcome::Read}, {"123456", Outcome::TooLarge},
               {std::string("a\0b", 3), Outcome::Read}};
  for (const auto& c : cases) {
    const engine::FileRead read = engine::ReadFileUpTo(Write("f", c.bytes), 5);
    EXPECT_EQ(read.outcome, c.outcome) << c.bytes;
    EXPECT_EQ(read.bytes, read.Ok() ? c.bytes : "");
  }
  EXPECT_EQ(engine::ReadFileUpTo(folder_ / "none", 5).outcome, Outcome::Missing);
  // A folder or a device (which reports no size and may never end) is no file of ours.
  EXPECT_EQ(engine::ReadFileUpTo(folder_, 5).outcome, Outcome::Unreadable);
  EXPECT_EQ(engine::ReadFileUpTo("/dev/zero", 5).outcome, Outcome::Unreadable);
  EXPECT_EQ(engine::ReadFileUpTo(Write("g", "123456"), 5).Why(5), "larger than 5 bytes");
}

}  // namespace
