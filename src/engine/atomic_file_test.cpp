/*
 * Exercises WriteFileAtomically on a real folder under the system's temporary directory: first two
 * successful writes, then two failures that stop at different stages. Each test works below its
 * own root, which the fixture removes before and after.
 */
#include "engine/atomic_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AtomicFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("atomic_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name.
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(AtomicFileTest, CreatesTheFolderAndReplacesEarlierContentLeavingNoTemporary) {
  const fs::path file = root / "sub" / "picks.json";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "first and longer", error)) << error;
  // The second text is shorter than the first, so a leftover tail of the old content would show in
  // the comparison.
  ASSERT_TRUE(engine::WriteFileAtomically(file, "second", error)) << error;
  EXPECT_EQ(Read(file), "second");
  for (const auto& entry : fs::directory_iterator(root / "sub"))
    EXPECT_EQ(entry.path().filename(), "picks.json") << "a temporary file was left";
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFile) {
  const fs::path file = root / "picks.json";
  std::string error;
  // Puts the old content in place; it also serves as the obstacle for the next write.
  ASSERT_TRUE(engine::WriteFileAtomically(file, "kept", error));
  // A file where the folder would go makes the write fail.
  EXPECT_FALSE(engine::WriteFileAtomically(file / "below", "lost", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Read(file), "kept");
  // A folder that cannot be replaced by a file keeps its place, and no temporary file is left.
  fs::create_directories(root / "folder" / "x");
  // This failure comes later than the one above: the temporary file is already written when the
  // rename onto a non-empty folder fails, so the cleanup path runs.
  EXPECT_FALSE(engine::WriteFileAtomically(root / "folder", "lost", error));
  EXPECT_TRUE(fs::is_directory(root / "folder" / "x"));
  for (const auto& entry : fs::directory_iterator(root))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

}  // namespace
